/*
 * Advances the game clock and derives from it the sky, the sun, the dial, the day count, the night
 * fog and the bed button. `SleepSystem` works on that same clock: it raises `speed` for a while
 * and uses `isSleeping` to bar another sleep. In each frame the sky is checked against the
 * previous and the present time before the clock moves on.
 */
#include "raft/world/day_night_cycle.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "raft/player/player_vitals.h"
#include "raft/world/weather_controller.h"

namespace Raft {

using namespace Engine;

namespace {

// Game seconds into the day.
constexpr float dawn = 25'000, sunrise = 27'000, noon = 43'200, dusk = 72'000;

constexpr int sleepSpeedUp = 17;

}  // namespace

void DayNightCycle::OnCreate() {
    instance = this;
    // With its default of 0, a start at 30,000 would look like a crossing of dawn at 25,000.
    earlierTime = time;
}

void DayNightCycle::SetDays(int day) {
    days = day;
    curDay->SetText(fmt::format("Day: {}", days));
}

void DayNightCycle::OnUpdate() {
    SwitchSkyAt(dusk, nightSky);
    SwitchSkyAt(dawn, daySky);
    // Must follow both sky checks, which still need the older value.
    earlierTime = time;
    AdvanceClock();

    // The old flag tells whether the murk is new, so the night's fog is not set again in every
    // frame.
    const bool wasMurky = std::exchange(WeatherController::instance->isWater, IsNight());
    if (!IsNight()) return;
    if (!wasMurky) Fog::Set(Fog::sea, PlayerVitals::instance->inWater ? Fog::nearEnd : Fog::farEnd);
    if (IsEveryNthFrame(5)) OfferBed();
}

void DayNightCycle::SwitchSkyAt(float mark, const std::shared_ptr<Sky>& sky) {
    constexpr float window = 100;
    // The second test catches a frame that leaps over the window: asleep, the clock runs 3,400 a
    // second, so a 0.05 s frame may go from 71,950 to 72,120, past 72,100.
    const bool reached = time >= mark && (time <= mark + window || earlierTime < mark);
    if (!reached || !musicChange || (mark == dawn && IsNight())) return;
    RenderSettings::Current().sky = sky;
    Log::Info("Change");
    // At the usual speed the window lasts half a second, many frames long. The 10 s lock makes
    // them count as one switch.
    musicChange = false;
    Invoke(10, [this] { musicChange = true; });
}

void DayNightCycle::AdvanceClock() {
    time += Time::Delta() * static_cast<float>(speed);
    if (time > dayLength) {
        StartRoutine(ChangeDay());
        time = 0;
    }
    // The sun is level at 27,000 and overhead at 48,600, where 21,600 / 86,400 * 360 = 90 degrees.
    // Its intensity peaks at 43,200 instead and falls to 0 at midnight.
    sunTransform->SetEulerAngles({(time - sunrise) / dayLength * 360, -25, 0});
    dayNightUI->SetLocalEulerAngles({0, 0, time / dayLength * 360});
    sun->intensity = 1 - std::abs(time - noon) / noon;
}

void DayNightCycle::OfferBed() {
    const auto hit = LookRay(*mainCamera, lookReach);
    sleepButton->SetActive(isSleeping && hit && hit->object->tag == "Bed");
}

Routine DayNightCycle::ChangeDay() {
    SetDays(days + 1);
    // The absolute value takes the label from opaque to clear and back within one second.
    for (float blink = -1; blink < 1; blink += 2 * Time::Delta()) {
        curDay->SetColor(Color::white.WithAlpha(std::abs(blink)));
        co_await NextFrame();
    }
    curDay->SetColor(Color::white);
}

void SleepSystem::OnStart() {
    awakeText = textSleep->GetText();
}

void SleepSystem::Sleep() {
    DayNightCycle& clock = *DayNightCycle::instance;
    clock.sleepButton->SetActive(false);
    // `OfferBed` runs only at night, so the conditions are tested again at the press.
    if (clock.IsNight() && clock.isSleeping) StartRoutine(SleepRoutine());
}

Routine SleepSystem::SleepRoutine() {
    const Ref<DayNightCycle> clock = DayNightCycle::instance;
    camSec->transform->SetPositionAndRotation(mainCamera->transform->Position() + Vector3(0, 2.8f, -12),
                                              Euler(17, 0, 0));
    clock->isSleeping = false;
    SetAsleep(true);
    // Six seconds at 200 * 17 pass 20,400 game seconds. Dividing by the same factor afterwards
    // restores the whole number exactly.
    clock->speed *= sleepSpeedUp;

    for (int second = 0; second < 6; ++second) {
        textSleep->SetText(textSleep->GetText() + ".");
        co_await Wait(1);
    }

    clock->speed /= sleepSpeedUp;
    SetAsleep(false);
    PlayerVitals::instance->Nourish(1, 1);
    PlayerVitals::instance->oxygenSlider->SetFillAmount(1);

    co_await Wait(10);
    textSleep->SetText(awakeText);
    clock->isSleeping = true;
}

void SleepSystem::SetAsleep(bool asleep) {
    player->SetActive(!asleep);
    mainCanvas->SetActive(!asleep);
    camSec->SetActive(asleep);
    secCanvas->SetActive(asleep);
}

}  // namespace Raft
