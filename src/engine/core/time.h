#pragma once

#include <cstdint>

namespace Engine {

/// The clock of the frame loop. All values are in seconds. Scaled ones follow `Scale()`.
class Time {
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr float longestFrame = 0.1f;  ///< A frame that took longer counts as this long in game time.

    /// Scaled length of this frame, at most `longestFrame` times the scale; inside a physics step, the step.
    static float Delta() { return state.inPhysicsStep ? physicsStep : state.delta; }
    static float UnscaledDelta() { return state.inPhysicsStep ? physicsStep : state.unscaledDelta; }

    /// Scaled time from the start of the app to this frame; inside a physics step, to that step.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return state.inPhysicsStep ? state.physicsNow : state.now; }
    static float UnscaledNow() { return static_cast<float>(state.unscaledNow); }
    static double PreciseUnscaledNow() { return state.unscaledNow; }
    static float SinceSceneLoad() { return static_cast<float>(state.now - state.sceneLoadedAt); }

    /// Real time from the start of the app to this frame, long frames counted in full.
    static double Realtime() { return state.realtime; }

    /// Seconds since 1970 in UTC: the device's clock at the start plus `Realtime()`, so setting that clock has no
    /// effect.
    static double WallClock() { return state.wallClockAtStart + state.realtime; }

    /// How far this frame lies past the last physics step, from 0 to 1 step.
    static float PhysicsBlend() { return static_cast<float>((state.now - state.physicsNow) / physicsStep); }

    static int64_t FrameCount() { return state.frameCount; }
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class App;

    struct State {
        double now = 0, unscaledNow = 0, physicsNow = 0, realtime = 0, sceneLoadedAt = 0, wallClockAtStart = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        int64_t frameCount = 0;
        bool inPhysicsStep = false;
    };

    static State state;
};

inline constinit Time::State Time::state;

}  // namespace Engine
