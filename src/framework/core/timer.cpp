/*
 * Measures real time between frames, and runs delayed or repeated actions as a coroutine that
 * wakes once a frame.
 */
#include "framework/core/timer.h"

namespace KorvoEngine {

using namespace Engine;

void CTimer::OnUpdate() {
    const double now = Time::Realtime();
    // The first frame has no earlier reading to subtract, so it reports 0.
    deltaTime = std::exchange(isFirstFrame, false) ? 0 : static_cast<float>(now - timeAtLastFrame) * timeScale;
    timeAtLastFrame = now;
}

RoutineHandle CTimerExtensionsForComponent::Timer(Behaviour& component, Action action, float delay, bool useTimeScale) {
    return component.StartRoutine(Invoker(std::move(action), delay, 1, 0, useTimeScale, false));
}

RoutineHandle CTimerExtensionsForComponent::Timer(Behaviour& component, Action action, float delay, float pause,
                                                  bool useTimeScale) {
    return component.StartRoutine(Invoker(std::move(action), delay, 0, pause, useTimeScale, true));
}

// Parameters are taken by value because the coroutine outlives the call that started it.
Routine CTimerExtensionsForComponent::Invoker(Action action, float delay, int count, float pause, bool useTimeScale,
                                              bool infinite) {
    // Summed as floats, the frames of a countdown of some hours would be off by minutes.
    double currentTimer = 0;
    // With a delay of 0.5 and frames of 0.2, the sum reaches 0.6 in the third frame, and the
    // action runs in the fourth.
    while (currentTimer < delay) {
        currentTimer += GetDeltaTime(useTimeScale);
        co_await NextFrame();
    }
    action();
    currentTimer = 0;
    --count;

    while (count > 0 || infinite) {
        if (currentTimer < pause) {
            currentTimer += GetDeltaTime(useTimeScale);
        } else {
            if (count > 0) --count;
            // Time beyond `pause` is dropped, not carried into the next wait.
            currentTimer = 0;
            action();
        }
        // Both branches yield here, so a pause of 0 cannot trap the frame in an endless loop.
        co_await NextFrame();
    }
}

}  // namespace KorvoEngine
