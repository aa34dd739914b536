#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "world/world_types.h"

namespace Engine {
class ParticleSystem;
}

namespace Vornhold {

/// Lets showers come and go: rain in the fields, snow in the tundra, nothing in the desert. It goes by the wall clock.
class CWeatherController : public Engine::Behaviour {
public:
    enum class EWeatherType { Nothing, Rain, Snow };

    // Seconds.
    int timeBetweenWeather = 0;
    int weatherDurationMin = 0;
    int weatherDurationMax = 0;

    Engine::Ref<Engine::ParticleSystem> rainParticles;
    Engine::Ref<Engine::ParticleSystem> snowParticles;

    /// Called about once a second with the biome that the player is in.
    void CheckWeatherParticles(EBiomeType pActualBiome);

    /// Ends the shower and starts the pause before the next.
    void HideWeather();

    void OnCreate() override;

private:
    void Switch(EWeatherType type, Engine::ParticleSystem* particles);

    EWeatherType actualWeatherType = EWeatherType::Nothing;
    Engine::Ref<Engine::ParticleSystem> actualWeather;
    std::int64_t weatherStarted = 0;   ///< Unix time at which the present shower or pause began.
    std::int64_t weatherDuration = 0;  ///< Its length in seconds.
    EBiomeType lastBiomeType = EBiomeType::None;
    bool isWeatherOn = false;
};

}  // namespace Vornhold
