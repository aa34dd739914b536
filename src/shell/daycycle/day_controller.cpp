/*
 * Runs the game clock and makes the world follow it. While the clock runs, each unpaused update
 * advances the real seconds of the cycle, starts night or day when a threshold is passed, runs the
 * planned actions that are due, and then blends weather and twilight into fog, ambient light,
 * materials, sky and sun. All game times are derived from the same seconds and midnight count, so
 * OnCreate has to set the cycle length before Init or any conversion. Music depends on the biome
 * and the coming weather, and night brings its own track.
 */
#include "shell/daycycle/day_controller.h"

#include "creatures/npc_manager.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/daycycle/sun.h"
#include "shell/menus/fade_components.h"
#include "shell/root/vornhold.h"
#include "tables/config_debug.h"

namespace Vornhold {
namespace {

using namespace Engine;
using EDayAction = CGameController::EDayAction;
using GameSeconds = std::chrono::duration<double>;

constexpr float gameSecondsPerCycle = 86400;
constexpr int dayStartHour = 7;
constexpr int nightStartHour = 21;
// Length of dawn and of dusk, each of which ends at its start hour: dawn runs from 05:00 to 07:00,
// dusk from 19:00 to 21:00.
constexpr int twilightMinutes = 120;
constexpr float nightBannerSeconds = 3;

bool IsClockFrozen() {
    const CConfigDebug::DayNight& debug = CConfigDebug::Instance().dayNight;
    return debug.enabled && (debug.nonstopDay || debug.nonstopNight);
}

// None means silence, as in the tundra, so it stops the music instead of being played as a track.
void PlayOrStopMusic(EMusic music) {
    CSoundManager& sounds = Sounds();
    music == EMusic::None ? sounds.StopMusic() : sounds.PlayMusic(music);
}

void PlayAmbient(EAmbientSound sound) {
    Game().playerManager->audioHandle->PlaySound(sound, false, true);
}

}  // namespace

// Game time runs at one rate all through the cycle, so the night's share follows from the day's:
// 14 hours in 600 s leave 10 hours in about 429 s. The cycle is then about 1029 s, with 07:00 at
// 300 s and 21:00 at 900 s.
void CDayController::OnCreate() {
    const CConfigDebug::DayNight& debug = CConfigDebug::Instance().dayNight;
    const float dayRealSecondsDuration = debug.enabled && debug.quickDay ? 10 : 600;
    const float nightRealSecondsDuration = dayRealSecondsDuration * 10 / 14;
    totalSeconds = dayRealSecondsDuration + nightRealSecondsDuration;
    dayStartSeconds = totalSeconds * dayStartHour / 24;
    nightStartSeconds = totalSeconds * nightStartHour / 24;
}

void CDayController::OnStart() {
    const CConfigDebug::DayNight& debug = CConfigDebug::Instance().dayNight;
    const int firstDay = debug.enabled ? debug.dayCount : 1;
    // A frozen clock stands at the middle of the day, (300 + 900) / 2 = 600 s or 14:00, or else at
    // midnight. If both debug switches are set, day wins.
    if (!IsClockFrozen())
        Init(dayStartSeconds, true, firstDay, std::nullopt);
    else if (debug.nonstopDay)
        Init((dayStartSeconds + nightStartSeconds) / 2, true, firstDay, std::nullopt);
    else
        Init(0, false, firstDay, std::nullopt);
    // Time stands still after the setup until StartTimer is called.
    SetEnabled(false);
}

void CDayController::Init(float pSeconds, bool pIsDay, int pDayCount,
                          const std::optional<std::vector<SDayAction>>& pPlannedActions) {
    seconds = pSeconds;
    isDay = pIsDay;
    dayCount = pDayCount;
    // The day number rises at 07:00 but midnights are counted at 00:00, so the two differ in the
    // small hours. At 20:00 on day 1 no midnight has passed; at 02:00 the day is still 1 but one
    // midnight has, which makes the total game time 26 hours.
    const bool pastMidnight = !isDay && seconds < nightStartSeconds;
    midnightPassed = pastMidnight ? dayCount : dayCount - 1;

    plannedActions = pPlannedActions.value_or(std::vector<SDayAction>());
    if (!pPlannedActions && CVornhold::Instance()->gameMode == EGameMode::SurvivalMode) {
        // This needs the seconds and the midnight count set above. The help pack is first due at
        // 09:00 on day 1 and then once a game day; the other two are due at once and then every 40
        // and 10 game minutes.
        const auto now = static_cast<float>(GameSeconds(timeSpanAll()).count());
        AddAction({32400, gameSecondsPerCycle, EDayAction::ShowHelpPack});
        AddAction({now, 2400, EDayAction::DecreaseFoodHealth});
        AddAction({now, 600, EDayAction::RegenerationHealth});
    }
    // The callbacks are found again from the action types, so a list passed in need not carry
    // them. AddAction does not do this: an action added later must bring its own callback.
    for (SDayAction& action : plannedActions) action.OnTimeAction = Game().GetDayAction(action.Actiontype);

    SetEnvironmentValues(isDay ? 0 : 1, Transition::Unknown);
    PlayOrStopMusic(isDay ? GetMusic(actualBiome) : EMusic::Night);
    UpdateClockText();
}

void CDayController::StartTimer() {
    // A frozen clock never enables the updates, so planned actions and weather blending rest as
    // well.
    if (IsClockFrozen()) return;
    SetEnabled(true);
    sun->object->SetActive(true);
}

void CDayController::StopTimer() {
    SetEnabled(false);
    sun->object->SetActive(false);
}

// The clock moves first so that the later steps see the new time. Both blends write the same
// environment values, and twilight comes last so that its result stands.
void CDayController::OnUpdate() {
    if (Game().paused()) return;
    TimeLoop();
    RunDayActions();
    BlendWeather();
    BlendDawnAndDusk();
    // A game minute lasts about 0.7 real seconds at the usual speed, so most frames leave the text
    // alone.
    if (MinuteOfDay() != lastUiMinute) UpdateClockText();
}

// The clock

std::chrono::milliseconds CDayController::ToGameTime(double realSeconds) const {
    // For example, 300 s in a cycle of about 1029 s give 25200 game seconds, which is 07:00. The
    // cycle length must not be zero.
    return std::chrono::round<std::chrono::milliseconds>(GameSeconds(realSeconds * gameSecondsPerCycle / totalSeconds));
}

int CDayController::MinuteOfDay() const {
    // The remainder turns 24:00 into 00:00. That value can occur just before the wrap, through
    // rounding to milliseconds or when the seconds equal the cycle length.
    return static_cast<int>(std::chrono::floor<std::chrono::minutes>(timeSpan()).count() % (24 * 60));
}

void CDayController::TimeLoop() {
    seconds += Time::Delta();
    if (isDay) {
        if (seconds > nightStartSeconds) OnNightStart();
        return;
    }
    if (seconds > totalSeconds) {
        // Subtracting, rather than setting zero, keeps the part of the frame that ran past
        // midnight.
        seconds -= totalSeconds;
        ++midnightPassed;
    }
    // The upper bound tells morning from evening: 22:00 is about 943 s, which is also past the day
    // start of 300 s, but it belongs to the night that has just begun.
    if (seconds > dayStartSeconds && seconds < nightStartSeconds) OnDayStart();
}

void CDayController::RunDayActions() {
    const double now = GameSeconds(timeSpanAll()).count();
    // The count is taken beforehand, so an action added by a callback waits for the next frame.
    // Each action runs at most once a frame; one that is several periods late catches up over as
    // many frames.
    for (size_t i = 0, count = plannedActions.size(); i < count; ++i) {
        if (now <= plannedActions[i].ActionTimeTotalSeconds) continue;
        plannedActions[i].OnTimeAction();
        plannedActions[i].ActionTimeTotalSeconds += plannedActions[i].NextTimeSeconds;
    }
}

void CDayController::UpdateClockText() {
    lastUiMinute = MinuteOfDay();
    uiText->SetText(fmt::format("{:02}:{:02} 第{}天", lastUiMinute / 60, lastUiMinute % 60, dayCount));
}

void CDayController::OnNightStart() {
    isDay = false;
    KorvoEngine::CDebug::Log("Night started");
    Game().npcManager->OnNightStart();
    PlayOrStopMusic(EMusic::Night);
    PlayAmbient(EAmbientSound::NightStart);
    StartRoutine(ShowNightBanner());
}

void CDayController::OnDayStart() {
    isDay = true;
    ++dayCount;
    KorvoEngine::CDebug::Log("Day started");
    // The day number is part of the text, and a check of the minute alone would not notice that it
    // has changed.
    UpdateClockText();
    Game().npcManager->OnDayStart();
    PlayOrStopMusic(GetMusic(actualBiome));
    PlayAmbient(EAmbientSound::DayStart);
}

Routine CDayController::ShowNightBanner() {
    nightBeginsFadeComponent->ShowFade();
    // The wait covers the fade-in as well, so the banner stays fully visible for three seconds
    // before it fades out.
    co_await Wait(nightBeginsFadeComponent->fadeDuration + nightBannerSeconds);
    nightBeginsFadeComponent->HideFade();
}

// Music

EMusic CDayController::GetMusic(EBiomeType biome) {
    // Every choice is also stored in actualMusic, which SetBiome compares with. Rain counts from
    // the moment it is announced, not when the sky has finished darkening.
    switch (biome) {
        case EBiomeType::Desert: return actualMusic = EMusic::Desert;
        case EBiomeType::Tundra: return actualMusic = EMusic::None;
        case EBiomeType::Field: return actualMusic = nextWeather == EWeatherType::Rain ? EMusic::Rain : EMusic::Forest;
        default: return actualMusic = EMusic::Forest;
    }
}

void CDayController::SetBiome(EBiomeType pType) {
    // GetMusic overwrites actualMusic, so the old track is kept first. The test passes for an
    // unchanged biome too when the track differs, as when rain begins in a field and Forest gives
    // way to Rain.
    const EMusic previous = actualMusic;
    if (GetMusic(pType) == previous && pType == actualBiome) return;
    PlayOrStopMusic(actualMusic);
    actualBiome = pType;
}

// Light and weather

void CDayController::SetWeather(EWeatherType pType) {
    // Only the goal is set here; BlendWeather moves towards it frame by frame. Rain darkens the
    // day most, and snow not at all.
    nextWeather = pType;
    switch (pType) {
        case EWeatherType::Nothing: blendDeltaTarget = .1f; break;
        case EWeatherType::Rain: blendDeltaTarget = .4f; break;
        case EWeatherType::Snow: blendDeltaTarget = 0; break;
    }
}

void CDayController::BlendWeather() {
    // A change of weather that comes at night waits here until day.
    if (actualWeather == nextWeather || !isDay) return;
    const float gap = blendDeltaTarget - blendDeltaActual;
    // The tolerance is ten steps wide, so the fixed step cannot swing back and forth around the
    // goal. Going from .1 to .4 takes about 290 frames.
    if (std::abs(gap) <= .01f) {
        actualWeather = nextWeather;
        return;
    }
    blendDeltaActual += .001f * Sign(gap);
    SetEnvironmentValues(blendDeltaActual, Transition::Unknown);
}

void CDayController::BlendDawnAndDusk() {
    const auto blend = [this](int minutesOfDarkness, Transition transition) {
        // At 06:00 dawn has 60 of 120 minutes left, a darkness of .5, and at 20:00 dusk has
        // reached the same. Values outside 0 to 1 mean that this twilight is not on. The maximum
        // keeps a rainy day from growing brighter than its weather allows.
        const float darkness = static_cast<float>(minutesOfDarkness) / twilightMinutes;
        if (darkness >= 0 && darkness <= 1) SetEnvironmentValues(std::max(darkness, blendDeltaActual), transition);
    };
    blend(dayStartHour * 60 - MinuteOfDay(), Transition::NightToDay);
    blend(MinuteOfDay() - (nightStartHour * 60 - twilightMinutes), Transition::DayToNight);
}

void CDayController::SetEnvironmentValues(float pDelta, Transition pTransition) {
    RenderSettings& air = RenderSettings::Current();
    air.fogColor = Lerp(FogColorDay, FogColorNight, pDelta);

    const float light = Lerp(ambientDayIntensity, ambientNightIntensity, pDelta);
    air.ambient = {light, light, light};
    // Dawn adds blue, while dusk takes away green and blue and so leaves red. With the default
    // intensities, half darkness gives a light of .5 and a dawn blue of .65. At full day the cap
    // of .8 equals the light itself, so the dawn tint is gone.
    if (pTransition == Transition::NightToDay) air.ambient.b = std::min(light * 1.3f, .8f);
    if (pTransition == Transition::DayToNight) air.ambient.g = air.ambient.b = std::max(light / 1.3f, .1f);

    SetMaterials(pDelta);
    sun->SetIntensity(pDelta);
}

// The light map offset goes from -.5 by day to 0 by night. OnDestroy passes 0 to put the shared
// materials back to day. The overcast value is 0 at a weather darkening of .12, half at .25 and 1
// at .38, so the .1 of dry weather does not cloud the sky.
void CDayController::SetMaterials(float delta) {
    for (const auto& material : {chunkMaterial, chunkTransparentMaterial})
        material->SetTextureOffset("_LightMap", {(delta - 1) * .5f, 0});
    skybox->blend = delta;
    // Rain darkens the day as dusk does, but no stars come out for it.
    skybox->overcast = nextWeather == EWeatherType::Rain || isDay ? InverseLerp(.12f, .38f, blendDeltaActual) : 0;
}

}  // namespace Vornhold
