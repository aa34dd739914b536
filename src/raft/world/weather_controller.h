#pragma once

#include <array>

#include "raft/common.h"

namespace Raft {

/// The scene's fog. Weather, night and diving each set it on their own transitions.
namespace Fog {
inline constexpr Color sea{0, .5f, .5f, 1};
inline constexpr float nearEnd = 30, farEnd = 500;  ///< Metres.

void Set(Color color, float end);
}  // namespace Fog

/// Swaps in the sea's fog while its object is under water, and puts back afterwards what was there. It must update
/// before the vitals, which then draw the fog in.
class DrawTerrain : public Behaviour {
public:
    bool isReady = false;  ///< Above water.
    float dist = 0;        ///< The end of the fog above water.
    Color oldColor;        ///< Its colour.

    void OnStart() override { SaveFog(); }
    void OnUpdate() override;

private:
    void SaveFog();
};

enum class WeatherType : int32_t { CLEAN, STORM, RAIN, FOG };

/// Draws a new weather every `delay` seconds.
class WeatherController : public Behaviour {
public:
    static inline Ref<WeatherController> instance;

    WeatherType type = WeatherType::CLEAN;
    float delay = 90;  ///< Seconds. A storm's rain takes 80.
    float timer = 80;  ///< Seconds to the next change.
    std::array<Template, 3> lightTemplates;
    Ref<ParticleSystem> rain;
    Ref<DrawTerrain> diver;

    bool isReady = true;   ///< The current weather has yet to begin.
    bool isWater = false;  ///< Night or under water: no fog weather.

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    void Begin();
    Routine RainRoutine(float target);
    Routine FogRoutine();
    Routine Lightning();

    float timerLightning = 0;
};

}  // namespace Raft
