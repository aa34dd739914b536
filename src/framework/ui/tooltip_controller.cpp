/*
 * Shows queued messages through a cycle that `isShowing` guards: the frame update takes the next
 * message, a coroutine sizes and fades in the strip, a timer starts the fade-out, and the end of
 * that clears the flag for the next.
 */
#include "framework/ui/tooltip_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "framework/core/debug.h"
#include "framework/core/timer.h"

namespace KorvoEngine {

using namespace Engine;

void CTooltipController::Blank() {
    tooltipText->SetAlpha(0);
    tooltipBg->SetAlpha(0);
    isShowing = false;
}

void CTooltipController::OnDisable() {
    // Deactivation has ended the timer that would hide this message and let the next one come.
    if (object->IsActive() || !isShowing) return;
    // The fades must go first, or they would write over the zero alphas set by `Blank`. The
    // interrupted message has left the queue and does not return; those still waiting do.
    Tween::CancelAll(*tooltipText->object);
    Tween::CancelAll(*tooltipBg->object);
    Blank();
}

void CTooltipController::SetParams(float textAlpha, float backgroundAlpha, float tweenTime) {
    if (tweenTime <= 0) return CDebug::Log("Tooltip ma nulovy cas");
    alphaText = Clamp01(textAlpha);
    alphaBg = Clamp01(backgroundAlpha);
    fadeTime = tweenTime;
}

void CTooltipController::OnUpdate() {
    if (isShowing || waitingList.empty()) return;
    isShowing = true;
    STooltipData next = std::move(waitingList.front());
    waitingList.pop_front();
    StartRoutine(Show(std::move(next)));
}

Routine CTooltipController::Show(STooltipData tooltip) {
    tooltipText->SetText(tooltip.text);
    co_await NextFrame();
    if (OnTooltipShowAction) OnTooltipShowAction();
    const Vector2 tooltipSize = tooltipText->PreferredSize();
    RectTransform::Of(*object).SetSize(tooltipSize + borderSize);
    UiTween::Alpha(tooltipText, alphaText, fadeTime);
    UiTween::Alpha(tooltipBg, alphaBg, fadeTime);
    const auto hide = [this] { HideTooltip(); };
    // With a time of 2 and a `fadeTime` of 0.25, the message is at full strength from 0.25 s to 2
    // s and gone at 2.25 s.
    CTimerExtensionsForComponent::Timer(*this, hide, tooltip.time, true);
}

void CTooltipController::HideTooltip() {
    UiTween::Alpha(tooltipText, 0, fadeTime);
    UiTween::Alpha(tooltipBg, 0, fadeTime).OnComplete([self = Ref(this)] {
        if (self) self->isShowing = false;
    });
}

}  // namespace KorvoEngine
