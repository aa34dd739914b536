/*
 * Decides from the biome and the wall clock when a shower starts, changes or ends. Showers and
 * pauses share one start time and one duration, and each change goes through Switch, which swaps
 * the particles and tells the day controller, so that light and music follow.
 */
#include "shell/daycycle/weather_controller.h"

#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "shell/daycycle/day_controller.h"

namespace Vornhold {
namespace {

std::int64_t UnixNow() {
    return static_cast<std::int64_t>(Engine::Time::WallClock());
}

}  // namespace

void CWeatherController::OnCreate() {
    weatherStarted = UnixNow();
}

void CWeatherController::CheckWeatherParticles(EBiomeType pActualBiome) {
    const bool due = UnixNow() > weatherStarted + weatherDuration;
    // The exchange stores the new biome while testing it, so a border crossing is noticed once.
    // Within one biome nothing happens until the time is up, and particles still playing then mean
    // that a shower ends.
    if (std::exchange(lastBiomeType, pActualBiome) == pActualBiome) {
        if (!due) return;
        if (actualWeather) return HideWeather();
    }
    if (pActualBiome == EBiomeType::None || pActualBiome == EBiomeType::Desert)
        return Switch(EWeatherType::Nothing, nullptr);

    EWeatherType type = EWeatherType::Nothing;
    if (pActualBiome == EBiomeType::Field) type = EWeatherType::Rain;
    if (pActualBiome == EBiomeType::Tundra) type = EWeatherType::Snow;
    Engine::ParticleSystem* particles = type == EWeatherType::Snow ? snowParticles : rainParticles;

    // A shower follows the player into another biome, and ends when it would have.
    if (type != actualWeatherType && isWeatherOn) return Switch(type, particles);
    if (!due) return;

    // Only a new shower draws a new length; a switch between biomes keeps the running time.
    weatherStarted = UnixNow();
    weatherDuration = Engine::Random::Range(weatherDurationMin, weatherDurationMax);
    isWeatherOn = true;
    Switch(type, particles);
}

void CWeatherController::HideWeather() {
    weatherStarted = UnixNow();
    if (actualWeatherType == EWeatherType::Nothing) return;
    Switch(EWeatherType::Nothing, nullptr);
    isWeatherOn = false;
    weatherDuration = timeBetweenWeather;
}

void CWeatherController::Switch(EWeatherType type, Engine::ParticleSystem* particles) {
    // The old particles stop before the pointer to them is replaced.
    if (actualWeather) actualWeather->Stop();
    actualWeather = particles;
    if (actualWeather) actualWeather->Play();
    actualWeatherType = type;
    Game().dayController->SetWeather(type);
}

}  // namespace Vornhold
