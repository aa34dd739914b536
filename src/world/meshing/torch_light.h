#pragma once

#include <string>

#include "engine/render/light.h"
#include "world/game_behaviour.h"

namespace Vornhold {

/// The pooled light of a torch cell, which fades as the day grows bright. The same object carries the collider on the
/// layer "Light" by which meshing finds the torch.
class CTorchLight : public CGameBehaviour {
public:
    static constexpr float UPDATE_TIME = 0.5f;  ///< Seconds of game time between two updates.

    Engine::Ref<Engine::Light> baseLight;
    float intensity = 0.f;  ///< At night.

    void OnEnable() override;

    float Range() const { return baseLight->range; }
    void SetRange(float range) { baseLight->range = range; }
    bool IsActive() const { return object->IsActiveSelf(); }
    void SetActive(bool active) { object->SetActive(active); }

    /// Sets the brightness from the red of the ambient light: full at 0.1, none at 0.8.
    void TimerUpdate();
    std::string ToString() const;

private:
    Engine::Routine FollowDaylight();
};

}  // namespace Vornhold
