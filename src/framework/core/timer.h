#pragma once

#include <functional>

#include "framework/core/singleton.h"

namespace KorvoEngine {

/// Stores the handle of a routine that has just been started, unless that has already ended: its last step may have
/// started a successor, whose handle must stay.
inline void KeepIfRunning(Engine::RoutineHandle& slot, const Engine::RoutineHandle& started) {
    if (started.IsRunning()) slot = started;
}

/// The real time between frames, whatever the game's time scale.
class CTimer : public CSingleton<CTimer> {
public:
    static CSingletonAttribute Attribute() { return {.persistant = true}; }

    float timeScale = 1;

    /// Seconds; 0 until the clock's second update.
    float DeltaTime() const { return deltaTime; }

    void Init() override { isFirstFrame = true; }
    void OnUpdate() override;

private:
    float deltaTime = 0;
    double timeAtLastFrame = 0;
    bool isFirstFrame = true;
};

/// Delayed and repeated calls that live as routines of a component: they end when its object is deactivated.
/// Times are seconds of game time with `useTimeScale`, else of unscaled time, and include the frame of the call.
struct CTimerExtensionsForComponent {
    using Action = std::function<void()>;

    /// Calls `action` once; inside this call when `delay` is not above 0.
    static Engine::RoutineHandle Timer(Engine::Behaviour& component, Action action, float delay, bool useTimeScale);
    /// Calls `action` after `delay`, and again after every `pause`.
    static Engine::RoutineHandle Timer(Engine::Behaviour& component, Action action, float delay, float pause,
                                       bool useTimeScale);
    /// Harmless when the timer has ended.
    static void StopTimer(Engine::Behaviour&, const Engine::RoutineHandle& timer) { timer.Stop(); }

    static float GetDeltaTime(bool useTimeScale) {
        return useTimeScale ? Engine::Time::Delta() : Engine::Time::UnscaledDelta();
    }
    static Engine::Routine Invoker(Action action, float delay, int count, float pause, bool useTimeScale,
                                   bool infinite);
};

}  // namespace KorvoEngine
