#pragma once

#include "engine/scene/behaviour.h"

namespace Vornhold {

/// A creature's body turns and jumps in an instant. This, on its model one object below, lets the picture catch up.
class CNpcModelLag : public Engine::Behaviour {
public:
    float turnSpeed = 540.f;  ///< Degrees a second.
    float riseSpeed = 8.f;    ///< Metres a second.

    void OnEnable() override { hasPose = false; }
    void OnLateUpdate() override;

private:
    bool hasPose = false;
    bool isLagging = false;
    Engine::Quaternion rotation = Engine::noRotation;
    float height = 0.f;
};

}  // namespace Vornhold
