/*
 * Plays the ending as one timed routine and, separately, keeps the compass arrow on its target.
 */
#include "raft/progress/rescue.h"

#include "engine/ui/image.h"

namespace Raft {

using namespace Engine;

void Rescue::RescueOn() {
    if (isReady) StartRoutine(Ending());
}

Routine Rescue::Ending() {
    isReady = false;
    co_await Wait(3);
    panelFade->object->SetActive(true);
    // Alpha grows by the frame time, so the fade takes about a second; the loop may stop short of
    // 1, hence the full black set after it.
    for (float alpha = 0; alpha <= 1; alpha += Time::Delta()) {
        panelFade->SetColor(Color::black.WithAlpha(alpha));
        co_await NextFrame();
    }
    panelFade->SetColor(Color::black);
    co_await Wait(4);
    for (float alpha = 1; alpha >= 0; alpha -= Time::Delta()) {
        panelFade->SetColor(Color::black.WithAlpha(alpha));
        co_await NextFrame();
    }
    panelFade->SetColor(Color::clear);
    panelFade->object->SetActive(false);
    panelMenu->SetActive(true);
    co_await Wait(20);
    isReady = true;
}

void ArrowIndicator::OnUpdate() {
    if (!IsEveryNthFrame(5)) return;
    // Stops replacing the target at the first one that still exists.
    for (const Ref<Transform>& later : laterTargets)
        if (!target) target = later;
    if (!target) return;

    const Vector3 northDirection(0, 0, player->EulerAngles().y);
    // Looks from the target to the player, because the arrow's picture points down.
    const Quaternion away = LookRotation(transform->Position() - target->Position());
    const Quaternion missionDirection(away.w, 0, 0, -away.y);
    missionLayer->SetLocalRotation(missionDirection * Euler(northDirection));
}

}  // namespace Raft
