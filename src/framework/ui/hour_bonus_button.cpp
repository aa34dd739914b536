/*
 * Runs the countdown to a bonus and switches its button between waiting and claimable. Enabling
 * the object either makes the bonus claimable or starts the timer, and a routine rewrites the
 * label once a second. A click closes the circle by starting the next countdown.
 */
#include "framework/ui/hour_bonus_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace KorvoEngine {

using namespace Engine;

void CHourBonusButton::OnCreate() {
    if (eventTimeData.empty()) eventTimeData = "hourButton";
    CEventController::OnCreate();
    CTranslation::Instance()->OnLanguageChanged.Add(this, &CHourBonusButton::OnLanguageChanged);
}

void CHourBonusButton::OnEnable() {
    if (!scaleAnimation) scaleAnimation = object->GetComponent<CScaleAnimationComponent>();
    SetClaimable(false);
    // Must come before the text is first written below, because UpdateText shows the cached
    // finalText once no time is left.
    OnLanguageChanged(*CTranslation::Instance());
    if (GetRemainingTime() <= 0) {
        OnCountdownFinished();
    } else {
        StartCountdown();
    }
    if (!textRoutine.IsRunning()) textRoutine = StartRoutine(TextRoutine());
}

void CHourBonusButton::StartCountdown() {
    StartEventTimer([this] { OnCountdownFinished(); }, true);
}

void CHourBonusButton::SetClaimable(bool claimable) {
    claimable ? StartAnimation() : StopAnimation();
    thisButton->SetInteractable(claimable);
}

void CHourBonusButton::OnCountdownFinished() {
    SetClaimable(true);
    UpdateText();
}

void CHourBonusButton::ResetClickAction() {
    SetClaimable(false);
    StartCountdown();
    // Shows the new time at once; the routine might not get to it for up to a second.
    UpdateText();
}

Routine CHourBonusButton::TextRoutine() {
    while (true) {
        UpdateText();
        co_await Wait(1);
    }
}

void CHourBonusButton::UpdateText() {
    const std::int64_t seconds = GetRemainingTime();
    if (seconds <= 0) return timeText->SetText(finalText);

    std::string text;
    // Each part wraps at its own unit and days are not shown: 90061 seconds, a day, an hour, a
    // minute and a second, gives "01:01:01".
    if (showHours) text += fmt::format("{:02}{}", seconds / 3600 % 24, showMinutes ? ":" : "");
    if (showMinutes) text += fmt::format("{:02}{}", seconds / 60 % 60, showSeconds ? ":" : "");
    if (showSeconds) text += fmt::format("{:02}", seconds % 60);
    timeText->SetText(text);
}

void CHourBonusButton::OnLanguageChanged(CTranslation& translation) {
    finalText = translation.GetText(finalTextId).value_or("");
}

void CHourBonusButton::StartAnimation() {
    if (scaleAnimation) scaleAnimation->StartPulse();
}

void CHourBonusButton::StopAnimation() {
    if (scaleAnimation) scaleAnimation->StopPulse();
}

}  // namespace KorvoEngine
