#pragma once

#include "engine/math/math.h"
#include "world/game_behaviour.h"

namespace Engine {
class Light;
}

namespace Vornhold {

/// Circles the player once a cycle, starting from where the scene has put it.
class CSun : public CGameBehaviour {
public:
    Engine::Ref<Engine::Light> sunLight;
    float intensity = 1;  ///< Of the light at full day.
    float height = 0;     ///< Of the point that it circles, in metres.

    /// `delta` runs from 0, full day, to 1, full night.
    void SetIntensity(float delta);

    void OnStart() override;
    void OnLateUpdate() override;

private:
    Engine::Vector3 CircledPoint() const { return Engine::WithY(targetTransform->Position(), height); }

    float speed = 0;  ///< Degrees a second.
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Vector3 relativeDistance{};
};

}  // namespace Vornhold
