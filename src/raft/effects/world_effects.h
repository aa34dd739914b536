#pragma once

#include "raft/common.h"

namespace Raft {

/// Bobs its object.
class UpAndDown : public Behaviour {
public:
    float speed = 2;      ///< Radians a second.
    float height = .02f;  ///< Four times the longest step of a frame, in metres.

    void OnUpdate() override;

private:
    float timer = 0;
};

/// Scrolls the texture of its renderer's shared material.
class WaterScroller : public Behaviour {
public:
    float scrollSpeed = .1f;  ///< Texture heights a second.

    void OnUpdate() override;
};

/// Repeats the texture of its renderer's shared material by the object's scale.
class FixedTiling : public Behaviour {
public:
    float tileScale = .1f;

    void OnStart() override;
};

/// Stays upright and faces the player.
class LightLook : public Behaviour {
public:
    void OnUpdate() override;
};

/// Follows the player at sea level.
class MoveToPlayer : public Behaviour {
public:
    void OnUpdate() override;
};

/// Keeps looking at a target.
class MoveCamera : public Behaviour {
public:
    Ref<Transform> target;

    void OnUpdate() override { transform->LookAt(target->Position()); }
};

class TorchFlicker : public Behaviour {
public:
    Ref<Light> TorchLight;
    Ref<ParticleSystem> MainFlame;
    float MaxLightIntensity = 3;
    float IntensityLight = 1;

    void OnStart() override;
    void OnUpdate() override;
};

/// Lets a gun lag behind the axes "Mouse X" and "Mouse Y", and shows a hint on reloading.
class GunSway : public Behaviour {
public:
    float moveAmount = 1, moveSpeed = 2;
    Ref<Transform> gun;
    Vector3 defaultPosition{};

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Raft
