#include "framework/ui/tooltip_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/debug.h"
#include "framework/core/timer.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

Tween Fade(SceneObject& owner, Ref<Graphic> graphic, float alpha, float seconds) {
    return Tween::To(
        owner, alpha, seconds, [graphic] { return graphic->Alpha(); },
        [graphic](float value) { graphic->SetAlpha(value); });
}

}  // namespace

void CTooltipController::Blank() {
    tooltipText->SetAlpha(0);
    tooltipBg->SetAlpha(0);
    isShowing = false;
}

void CTooltipController::OnDisable() {
    // Deactivation has ended the timer that would hide this message and let the next one come.
    if (object->IsActive() || !isShowing) return;
    Tween::CancelAll(*object);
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
    RectTransform::Of(*object).SetSize(tooltipText->PreferredSize() + borderSize);
    Fade(*object, tooltipText, alphaText, fadeTime);
    Fade(*object, tooltipBg, alphaBg, fadeTime);
    const auto hide = [this] { HideTooltip(); };
    CTimerExtensionsForComponent::Timer(*this, hide, tooltip.time, true);
}

void CTooltipController::HideTooltip() {
    Fade(*object, tooltipText, 0, fadeTime);
    Fade(*object, tooltipBg, 0, fadeTime).OnComplete([this] { isShowing = false; });
}

}  // namespace KorvoEngine
