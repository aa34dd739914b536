#pragma once

#include "raft/common.h"

namespace Raft {

/// The happy ending: the screen fades to black and back, and the end panel shows.
class Rescue : public Behaviour {
public:
    static inline Ref<Rescue> instance;

    Ref<Image> panelFade;
    Ref<SceneObject> panelMenu;
    bool isReady = true;  ///< No ending is running.

    void RescueOn();

    void OnCreate() override { instance = this; }

private:
    Routine Ending();
};

/// Turns the compass arrow, whose picture points down, towards the mission's target. It sits on the player.
class ArrowIndicator : public Behaviour {
public:
    Ref<Transform> target;
    std::vector<Ref<Transform>> laterTargets;  ///< Each takes over when those before it are gone.
    Ref<Transform> player;
    Ref<Transform> missionLayer;  ///< The arrow.

    void OnUpdate() override;
};

}  // namespace Raft
