#include "world/meshing/torch_light.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/render_settings.h"
#include "world/blocks/position.h"

namespace Vornhold {
namespace {

constexpr float kNightRed = 0.1f;
constexpr float CONVERT_RATIO = 1.4285715f;  ///< Full daylight is 0.7 redder than the night.
constexpr float kReachSlack = 1.f;           ///< Metres beyond a trigger's sphere, to be on the safe side.

}  // namespace

void CTorchLight::OnEnable() {
    trigger = object->GetComponent<Engine::SphereCollider>();
    hasOtherCollider = object->GetComponents<Engine::Collider>().size() > (trigger ? 1u : 0u);
    enabledLights->push_back(this);
    StartRoutine(FollowDaylight());
}

void CTorchLight::OnDisable() {
    std::erase(*enabledLights, this);
}

bool CTorchLight::AnyMayReach(Engine::Vector3 center, float radius) {
    for (const CTorchLight* light : *enabledLights) {
        if (light->hasOtherCollider) return true;
        if (!light->trigger) continue;
        // A sphere stays within its radius and offset, grown by the largest scale, whichever way it is turned.
        const Engine::Vector3 scale = glm::abs(light->transform->WorldScale());
        const float reach = (light->trigger->Radius() + Engine::Length(light->trigger->Center())) *
                            std::max({scale.x, scale.y, scale.z});
        if (Engine::Distance(light->transform->Position(), center) <= radius + reach + kReachSlack) return true;
    }
    return false;
}

Engine::Routine CTorchLight::FollowDaylight() {
    for (;;) {
        TimerUpdate();
        co_await Engine::Wait(UPDATE_TIME);
    }
}

void CTorchLight::TimerUpdate() {
    const float daylight = (Engine::RenderSettings::Current().ambient.r - kNightRed) * CONVERT_RATIO;
    baseLight->intensity = intensity * (1.f - daylight);
}

std::string CTorchLight::ToString() const {
    return "Light " + CPosition3(transform->Position(), false).ToString();
}

}  // namespace Vornhold
