/*
 * Changes the scene's weather and fog. `WeatherController` draws a type, begins it on the next
 * update and leaves rain, fog and lightning to routines. `DrawTerrain` swaps the fog when its
 * object crosses the surface. The two meet in `isWater` and in the diver's saved fog, which a fog
 * weather rewrites when it ends.
 */
#include "raft/world/weather_controller.h"

#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"

namespace Raft {

using namespace Engine;

void Fog::Set(Color color, float end) {
    RenderSettings::Current().fogColor = color;
    RenderSettings::Current().fogEnd = end;
}

void DrawTerrain::SaveFog() {
    oldColor = RenderSettings::Current().fogColor;
    dist = RenderSettings::Current().fogEnd;
}

void DrawTerrain::OnUpdate() {
    const bool above = transform->Position().y > -1;
    // Acts on crossings only. `isReady` starts false, so a start above water counts as one and
    // puts back the fog saved in `OnStart`.
    if (above == isReady) return;
    isReady = above;
    WeatherController::instance->isWater = !above;
    if (above) return Fog::Set(oldColor, dist);
    // Must come before the sea's fog is set, or that would be saved as the fog above water.
    SaveFog();
    Fog::Set(Fog::sea, Fog::farEnd);
    RenderSettings::Current().fogStart = 0;
}

void WeatherController::OnUpdate() {
    if (std::exchange(isReady, false)) Begin();
    if (type == WeatherType::STORM && CountDown(timerLightning)) {
        StartRoutine(Lightning());
        timerLightning = 3;
    }
    if (CountDown(timer)) {
        isReady = true;
        // The upper end is excluded, so this gives 0 to 3, one of the four types, and may repeat
        // the last.
        type = static_cast<WeatherType>(Random::Range(0, 4));
        timer = delay;
    }
}

void WeatherController::Begin() {
    if (type == WeatherType::STORM) StartRoutine(RainRoutine(1));
    if (type == WeatherType::RAIN) StartRoutine(RainRoutine(.5f));
    if (type == WeatherType::FOG) StartRoutine(FogRoutine());
}

Routine WeatherController::RainRoutine(float target) {
    // A storm rises for 20 s, holds for 50 and fades for 10, which makes 80; rain at .5 takes 10 +
    // 50 + 5 = 65. Both end within the default `delay` of 90, so two rains do not fight over the
    // intensity.
    for (float strength = 0; strength <= target; strength += Time::Delta() / 20) {
        rain->intensity = strength;
        co_await NextFrame();
    }
    co_await Wait(50);
    for (float strength = target; strength >= 0; strength -= Time::Delta() / 10) {
        rain->intensity = strength;
        co_await NextFrame();
    }
    // The last step of the loop may leave a little above zero.
    rain->intensity = 0;
}

Routine WeatherController::FogRoutine() {
    co_await NextFrame();
    // By day the clock clears `isWater` in every frame, so the diver has to be asked too.
    if (isWater || !diver->isReady) co_return;
    Fog::Set(Color::white, Fog::nearEnd);
    co_await Wait(delay - 10);
    // Someone who dived during the fog has white saved. Replacing it here makes them surface into
    // clear air.
    diver->oldColor = Fog::sea;
    diver->dist = Fog::farEnd;
    if (diver->isReady) Fog::Set(Fog::sea, Fog::farEnd);
}

Routine WeatherController::Lightning() {
    const Template& shape = lightTemplates[Random::Range(0, 3)];
    const Vector3 position{Random::Range(-35.f, 35.f), 7, Random::Range(-35.f, 35.f)};
    const Ref<Renderer> flash = Instantiate(shape, position, PlayerTransform().Rotation()).Require<Renderer>();
    // The flash brightens in about 0.2 s and fades in about 0.14 s, well before the next one 3 s
    // later.
    for (float alpha = 0; alpha < 1; alpha += 5 * Time::Delta()) {
        flash->OwnMaterial().SetColor("_TintColor", Color::white.WithAlpha(alpha));
        co_await NextFrame();
    }
    for (float alpha = 1; alpha >= 0; alpha -= 7 * Time::Delta()) {
        flash->OwnMaterial().SetColor("_TintColor", Color::white.WithAlpha(alpha));
        co_await NextFrame();
    }
    flash->object->Destroy();
}

}  // namespace Raft
