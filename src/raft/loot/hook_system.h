#pragma once

#include "raft/common.h"

namespace Engine {
class LineRenderer;
}

namespace Raft {

class BoxItems;
class PlayerAttack;

/// The rope: a line between its object's first two children.
class LineScript : public Behaviour {
public:
    void Show(bool shown);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Ref<Transform> startPoint, endPoint;
    Ref<Engine::LineRenderer> line;
};

/// Throws the grappling hook and reels it in again, with the first box that it has met.
class HookSystem : public Behaviour {
public:
    static inline Ref<HookSystem> instance;

    Ref<Transform> hook, handPoint, cam;
    Ref<Transform> startPoint, endPoint;  ///< The ends of the rope.
    Ref<LineScript> line;
    Ref<PlayerAttack> pAttack;
    Ref<Animator> handAnim;
    float speed = 8;  ///< m/s as it leaves the hand. It flies for a second.

    bool isSelected = false;  ///< The hook is in use, from the press of the button on.
    bool isThrow = false;     ///< It has left the hand.

    void ThrowHook();

    void OnCreate() override { instance = this; }
    void OnLateUpdate() override;

private:
    Routine Throw();
    void MoveHook(Vector3 position);
    BoxItems* Catch();
};

}  // namespace Raft
