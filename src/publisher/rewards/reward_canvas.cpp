/*
 * Shows general reward panels over a shared backdrop and brings in their close buttons.
 * ShowThisRewardPanel starts a pop-in that activates the panel, and a RewardPanel's OnEnable then
 * reveals its button on a routine of its own. Both read their animation settings from
 * RewardController, which must exist by then. Closing hides panel and backdrop and may report a
 * state to the bridge.
 */
#include "publisher/rewards/reward_canvas.h"

#include "engine/core/log.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/reward_controller.h"

using namespace Engine;
using Rewards::RewardController;

namespace {

constexpr Vector3 tiny{.1f, .1f, 1};

/// Adds `step` to the x and y scale every `interval` seconds of real time, until it has reached or passed `goal`.
Routine Resize(Ref<SceneObject> target, float step, float goal, float interval) {
    // Multiplying by the step makes one test serve both directions: the product is positive while
    // the goal still lies ahead, whether growing or shrinking.
    while ((goal - target->transform->LocalScale().x) * step > 0) {
        target->transform->SetLocalScale(target->transform->LocalScale() + Vector3(step, step, 0));
        co_await WaitRealtime(interval);
    }
}

SceneObject* ChildOf(const Transform& parent, std::string_view name) {
    const Transform* child = parent.Find(name);
    return child ? child->object : nullptr;
}

}  // namespace

Routine RewardPanel::RevealCloseButton() {
    if (!closeBtn) closeBtn = ChildOf(*transform, "CloseBtn");
    if (!closeBtn) {
        Log::Error("未找到指定对象，请添加后再试");
        co_return;
    }
    closeBtn->SetActive(false);
    // The wait counts real time, so it ends even if the game's own time is paused.
    if (RewardController::Instance()->isDelayShows) co_await WaitRealtime(delayTime);
    closeBtn->SetActive(true);
    if (!RewardController::Instance()->isShowAni) co_return;
    closeBtn->transform->SetLocalScale(tiny);
    co_await Resize(closeBtn, .1f, 1, .005f);
}

void RewardCanvas::OnStart() {
    rewardPanel = ChildOf(*transform, "RewardPanel");
    if (rewardPanel) rewardPanel->SetActive(false);
    if (!rewardPanel || !rewardPanels) Log::Error("未找到指定对象，无法初始化");
    if (!rewardPanels) return;
    for (const Ref<SceneObject>& panel : *rewardPanels) panel->SetActive(false);
}

void RewardCanvas::ShowThisRewardPanel(std::string_view name) {
    if (!rewardPanels) return Log::Error("未找到指定对象，请添加后再试");
    // Two pop-ins at once would pull one panel's scale both ways.
    StopAllRoutines();
    for (const Ref<SceneObject>& panel : *rewardPanels) {
        if (panel->name == name)
            StartRoutine(PopIn(panel));
        else
            panel->SetActive(false);
    }
}

Routine RewardCanvas::PopIn(Ref<SceneObject> panel) {
    rewardPanel->SetActive(true);
    panel->SetActive(true);
    if (!RewardController::Instance()->isShowAni) co_return;
    // Starting from tiny again discards whatever scale a pop-in that was cut short left behind.
    panel->transform->SetLocalScale(tiny);
    co_await Resize(panel, .075f, 1.2f, .01f);
    // The growth overshoots and this settles it: from .1 in 15 steps of .075 to 1.225, then in 5
    // steps of .05 down to .975, the first value not above 1.
    co_await Resize(panel, -.05f, 1, .01f);
}

void RewardCanvas::OnCloseBtnClick(RewardPanel& panel) {
    panel.object->SetActive(false);
    rewardPanel->SetActive(false);
    if (panel.isChangeState) Constant::Instance()->changeState(panel.panelState);
}

// Closing first means that any state report goes out before the video is requested. The callback
// copies the state and doesn't touch the panel, but it keeps logLine as a bare pointer, so pass
// string literals, as both callers do.
void RewardCanvas::CloseAndPlayVideo(RewardPanel& panel, const char* logLine) {
    OnCloseBtnClick(panel);
    Constant::Instance()->openVideo([logLine, state = panel.panelState] {
        Log::Info("{}", logLine);
        if (state == 1) Log::Info("111");
        if (state == 2) Log::Info("222");
    });
}
