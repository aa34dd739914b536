#pragma once

#include <string>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/render/light.h"
#include "world/game_behaviour.h"

namespace Engine {
class SphereCollider;
}

namespace Vornhold {

/// The pooled light of a torch cell, which fades as the day grows bright. The same object carries the collider on the
/// layer "Light" by which meshing finds the torch.
class CTorchLight : public CGameBehaviour {
public:
    static constexpr float UPDATE_TIME = 0.5f;  ///< Seconds of game time between two updates.

    Engine::Ref<Engine::Light> baseLight;
    float intensity = 0.f;  ///< At night.

    void OnEnable() override;
    void OnDisable() override;

    /// Whether the collider of an enabled torch light may reach into a sphere, in world metres. When not, a search of
    /// the layer "Light" there finds nothing: no other collider is on it.
    static bool AnyMayReach(Engine::Vector3 center, float radius);

    float Range() const { return baseLight->range; }
    void SetRange(float range) { baseLight->range = range; }
    bool IsActive() const { return object->IsActiveSelf(); }
    void SetActive(bool active) { object->SetActive(active); }

    /// Sets the brightness from the red of the ambient light: full at 0.1, none at 0.8.
    void TimerUpdate();
    std::string ToString() const;

private:
    static inline Engine::RunLocal<std::vector<const CTorchLight*>> enabledLights;

    Engine::Routine FollowDaylight();

    const Engine::SphereCollider* trigger = nullptr;  ///< On the same object; none for the light in the hand.
    bool hasOtherCollider = false;
};

}  // namespace Vornhold
