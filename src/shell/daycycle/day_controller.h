#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "shell/audio/sound_ids.h"
#include "shell/daycycle/weather_controller.h"
#include "shell/root/game_controller.h"
#include "world/game_behaviour.h"

namespace Engine {
struct Material;
struct Sky;
}  // namespace Engine

namespace Vornhold {

class CFadeImageComponent;
class CSun;

/// The clock of day and night. It counts the days, runs the planned day actions, and sets the light, the sky and the
/// music by the hour and the weather. Day lasts from 07:00 to 21:00.
class CDayController : public CGameBehaviour {
public:
    using EWeatherType = CWeatherController::EWeatherType;

    enum class Transition { Unknown, NightToDay, DayToNight };

    /// Something that happens again and again. Times are seconds of the game clock.
    struct SDayAction {
        float ActionTimeTotalSeconds = 0;  ///< It runs next after this time, counted from the midnight before day 1.
        float NextTimeSeconds = 0;         ///< Its period.
        CGameController::EDayAction Actiontype{};
        std::function<void()> OnTimeAction;
    };

    std::shared_ptr<Engine::Sky> skybox;
    std::shared_ptr<Engine::Material> chunkMaterial;
    std::shared_ptr<Engine::Material> chunkTransparentMaterial;
    Engine::Ref<Engine::Text> uiText;
    Engine::Ref<CFadeImageComponent> nightBeginsFadeComponent;
    Engine::Ref<CSun> sun;
    Engine::Color FogColorDay = Engine::Color::Hex(0xB2CDD7);
    Engine::Color FogColorNight = Engine::Color::Hex(0x090711);
    float ambientDayIntensity = .8f;
    float ambientNightIntensity = .2f;

    // For others to read.
    std::vector<SDayAction> plannedActions;
    EWeatherType nextWeather = EWeatherType::Nothing;
    bool isDay = true;
    float totalSeconds = 0;  ///< Real seconds of one whole cycle.
    float seconds = 0;       ///< Real seconds since midnight.
    int dayCount = 1;        ///< Rises when a day starts, not at midnight.

    bool isNight() const { return !isDay; }

    /// The time of day on the game clock.
    std::chrono::milliseconds timeSpan() const { return ToGameTime(seconds); }

    /// Game time since the midnight before day 1.
    std::chrono::milliseconds timeSpanAll() const {
        return ToGameTime(seconds + double{totalSeconds} * midnightPassed);
    }

    /// Sets the clock. Without a list of actions, a survival world gets the usual ones.
    void Init(float pSeconds, bool pIsDay, int pDayCount,
              const std::optional<std::vector<SDayAction>>& pPlannedActions);
    void StartTimer();
    void StopTimer();
    void AddAction(SDayAction pAction) { plannedActions.push_back(std::move(pAction)); }

    /// Chooses the music for the biome that the player is in.
    void SetBiome(EBiomeType pType);
    void SetWeather(EWeatherType pType);

    /// `pDelta` runs from 0, full day, to 1, full night. A transition tints the ambient light.
    void SetEnvironmentValues(float pDelta, Transition pTransition);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { SetMaterials(0); }

private:
    std::chrono::milliseconds ToGameTime(double realSeconds) const;
    int MinuteOfDay() const;

    void TimeLoop();
    void RunDayActions();
    void UpdateClockText();
    void OnNightStart();
    void OnDayStart();
    Engine::Routine ShowNightBanner();
    EMusic GetMusic(EBiomeType biome);

    void BlendWeather();
    void BlendDawnAndDusk();
    void SetMaterials(float delta);

    float dayStartSeconds = 0;
    float nightStartSeconds = 0;
    int midnightPassed = 0;
    int lastUiMinute = -1;
    EWeatherType actualWeather = EWeatherType::Nothing;
    float blendDeltaActual = 0;  ///< How far the weather has darkened the day.
    float blendDeltaTarget = .1f;
    EBiomeType actualBiome = EBiomeType::None;
    EMusic actualMusic = EMusic::None;
};

}  // namespace Vornhold
