/*
 * Measures countdowns against the wall clock and stored timestamps, so time spent with the app
 * closed counts. CEventController turns the saved start of an interval into a delay for one timer;
 * CRateController builds on it and limits how often its prompt appears. CRealTimeCounter stores
 * the end instead and polls it from a routine. Their OnCreate methods load the saved times and
 * have to run before the remaining time means anything.
 */
#include "framework/core/countdowns.h"

#include "engine/core/log.h"
#include "framework/core/debug.h"
#include "framework/core/preferences.h"
#include "framework/core/timer.h"

namespace KorvoEngine {

using namespace Engine;

void CEventController::OnCreate() {
    // A start ahead of now was not written by this clock, and would hold the event back for as long.
    eventStartTime = std::min(ReadTimestamp(eventTimeData, WallClockNow()), WallClockNow());
}

std::int64_t CEventController::GetRemainingTime() const {
    // The cast drops fractions: with 10800 seconds between events and a start 4000.5 seconds ago,
    // the result is 6799. During its last second an interval therefore already counts as due.
    const Ticks remaining = eventStartTime + std::chrono::seconds(timeBetweenEvent) - WallClockNow();
    return std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
}

void CEventController::StartEventTimer(Action onDue, bool resetTime) {
    StopEventTimer();
    if (resetTime) ResetEventTime(false);
    const auto fire = [this, onDue = std::move(onDue)] {
        // Emptied before the call, so that onDue may start the timer again without its new handle
        // being wiped afterwards.
        eventTimer = {};
        if (onDue) onDue();
    };
    const auto delay = static_cast<float>(GetRemainingTime());
    KeepIfRunning(eventTimer, CTimerExtensionsForComponent::Timer(*this, fire, delay, false));
}

void CEventController::StopEventTimer() {
    std::exchange(eventTimer, {}).Stop();
}

void CEventController::ResetEventTime(bool resetAlways) {
    if (resetAlways || GetRemainingTime() <= 0) eventStartTime = WallClockNow();
}

void CEventController::OnAppPause(bool paused) {
    if (paused) SaveEventTime();
}

void CRateController::OnCreate() {
    // The base reads the start time under this key, so the key must be replaced first.
    eventTimeData = rateTimeDataX;
    CEventController::OnCreate();
    waitForMenuActionEnd = false;
}

bool CRateController::StartTimer(Action showMenu, Action userCallback) {
    // With a maximum of 7, stored counts 0 to 5 pass and 6 is refused, which makes six prompts.
    // The count goes up in Prompt, not here.
    if (IsPaused || CPreferences::GetInt(menuShownStringX, 0) >= MaxMenuShow - 1) return false;
    menuAction = std::move(showMenu);
    userAction = std::move(userCallback);
    StartEventTimer([this] { Prompt(); }, true);
    return true;
}

void CRateController::RestartTimer() {
    if (menuAction && !IsRunning() && !waitForMenuActionEnd) StartTimer(menuAction, userAction);
}

void CRateController::OnMenuAction() {
    waitForMenuActionEnd = false;
    RestartTimer();
}

void CRateController::Prompt() {
    CPreferences::SetInt(menuShownStringX, CPreferences::GetInt(menuShownStringX, 0) + 1);
    // The actions run as copies, because they may restart the timer and so replace themselves.
    if (const Action showMenu = menuAction) {
        // Set before the menu is shown, because a menu that closes at once calls OnMenuAction,
        // which must find the flag to clear it.
        waitForMenuActionEnd = true;
        showMenu();
    } else {
        CDebug::LogWarning("Nebyla nastavena zadna reakce menuManageru!");
    }
    if (const Action userCallback = userAction) userCallback();
}

void CRealTimeCounter::OnCreate() {
    timerEndTimestamp = SavedEnd();
    StartCheck();
}

void CRealTimeCounter::ResetTimer() {
    timerEndTimestamp = FreshEnd();
    WriteTimestamp(key, timerEndTimestamp);
    StartCheck();
}

void CRealTimeCounter::StartCheck() {
    // A running check needs no restart after a reset, since it reads the end time afresh on each
    // pass.
    if (!check.IsRunning()) KeepIfRunning(check, StartRoutine(CheckRoutine()));
}

Routine CRealTimeCounter::CheckRoutine() {
    while (!CountdownFinished()) co_await Wait(1);
    // Cleared first, so that an override of OnCountdownFinished can call ResetTimer and get a new
    // check started.
    check = {};
    OnCountdownFinished();
}

void CRealTimeCounter::OnCountdownFinished() {
    Log::Info("countdown finished");
}

void CRealTimeCounter::OnAppPause(bool paused) {
    if (paused) {
        WriteTimestamp(key, timerEndTimestamp);
    } else {
        // Reading the end again also limits it anew: with a countdown of 60 seconds, a saved end
        // 500 seconds ahead becomes 60, while one 20 seconds ahead stays.
        timerEndTimestamp = SavedEnd();
    }
}

void CRealTimeCounter::OnAppQuit() {
    WriteTimestamp(key, timerEndTimestamp);
    CExtendedBehaviour::OnAppQuit();
}

}  // namespace KorvoEngine
