#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "framework/core/extended_behaviour.h"
#include "framework/core/timestamp.h"

/// Countdowns in real time that go on while the app is closed, because their times are kept in the preference store.
namespace KorvoEngine {

/// A recurring event that is due a fixed time after the saved start of its interval.
class CEventController : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    std::int64_t timeBetweenEvent = 10800;                    ///< Seconds.
    std::string eventTimeData = "CEventControllerEventTime";  ///< Preference key of the interval's start.

    /// Whole seconds; 0 or less means that the event is due.
    std::int64_t GetRemainingTime() const;
    bool IsRunning() const { return eventTimer.IsRunning(); }

    /// Calls `onDue` when the event is due, which may be inside this call. With `resetTime`, an interval that is over
    /// is begun anew first.
    void StartEventTimer(Action onDue, bool resetTime);
    void StopEventTimer();
    /// Begins a new interval now, if the present one is over or `resetAlways` is set.
    void ResetEventTime(bool resetAlways);
    void SaveEventTime() { WriteTimestamp(eventTimeData, eventStartTime); }

    /// Continues the saved interval. One that would begin later than now starts now.
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveEventTime(); }
    void OnDestroy() override { SaveEventTime(); }

private:
    Timestamp eventStartTime;
    Engine::RoutineHandle eventTimer;
};

/// Schedules the prompt that asks the player to rate the app.
class CRateController : public CEventController {
public:
    std::string menuShownStringX = "CRateControllerRateMenuShown";  ///< Preference key of the number of prompts.
    std::string rateTimeDataX = "CRateControllerRateTime";
    bool IsPaused = false;  ///< No new countdown starts while this is set.
    int MaxMenuShow = 7;    ///< One more than the prompts that are ever shown.

    std::int64_t RateMenuTime() const { return timeBetweenEvent; }
    void SetRateMenuTime(std::int64_t seconds) { timeBetweenEvent = seconds; }

    /// Counts down to the next prompt, which `showMenu` shows. False while paused and once the limit is reached.
    bool StartTimer(Action showMenu, Action userCallback = nullptr);
    /// Starts again with the same actions, unless a countdown is running or the prompt is still up.
    void RestartTimer();
    /// To be called when the prompt closes.
    void OnMenuAction();

    void OnCreate() override;
    void OnDestroy() override { waitForMenuActionEnd = false; }

private:
    void Prompt();

    Action menuAction;
    Action userAction;
    bool waitForMenuActionEnd = false;
};

/// Counts down once to a saved end time, which it checks every second.
class CRealTimeCounter : public CExtendedBehaviour {
public:
    std::string key;          ///< Preference key of the end time.
    int timeToCountdown = 0;  ///< Seconds.

    void ResetTimer();
    bool CountdownFinished() const { return GetTimeRemaining() < Ticks::zero(); }
    Ticks GetTimeRemaining() const { return timerEndTimestamp - WallClockNow(); }
    virtual void OnCountdownFinished();

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    Timestamp FreshEnd() const { return WallClockNow() + std::chrono::seconds(timeToCountdown); }
    /// The saved end, but no later than a countdown begun now would end.
    Timestamp SavedEnd() const { return std::min(ReadTimestamp(key, FreshEnd()), FreshEnd()); }
    void StartCheck();
    Engine::Routine CheckRoutine();

    Timestamp timerEndTimestamp;
    Engine::RoutineHandle check;
};

}  // namespace KorvoEngine
