#include "world/meshing/torch_light.h"

#include "engine/render/render_settings.h"
#include "world/blocks/position.h"

namespace Vornhold {
namespace {

constexpr float kNightRed = 0.1f;
constexpr float CONVERT_RATIO = 1.4285715f;  ///< Full daylight is 0.7 redder than the night.

}  // namespace

void CTorchLight::OnEnable() {
    StartRoutine(FollowDaylight());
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
