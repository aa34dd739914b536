#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

/// One of the publisher's general reward panels. It brings in its close button each time it is shown.
class RewardPanel : public Engine::Behaviour {
public:
    int panelState = 1;
    bool isChangeState = true;                  ///< Closing reports `panelState`.
    Engine::Ref<Engine::SceneObject> closeBtn;  ///< The child "CloseBtn" unless it is set.
    float delayTime = 3;                        ///< Seconds of real time without the close button.

    void OnEnable() override { StartRoutine(RevealCloseButton()); }

private:
    Engine::Routine RevealCloseButton();
};

/// Shows the publisher's general reward panels over a shared backdrop, its child "RewardPanel". Their videos grant
/// nothing; the game's own offers are those of `Rewards::RewardController`.
class RewardCanvas : public Engine::Behaviour {
public:
    /// Leaving the list out is an error.
    std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> rewardPanels;

    /// Pops in the panels of that name, and hides the others.
    void ShowThisRewardPanel(std::string_view name);

    void OnCloseBtnClick(RewardPanel& panel);
    void OnGetRewardBtnClick(RewardPanel& panel) { CloseAndPlayVideo(panel, "领取奖励"); }
    void OnDoubleRewardBtnClick(RewardPanel& panel) { CloseAndPlayVideo(panel, "领取双倍奖励"); }

    void OnStart() override;

private:
    Engine::Routine PopIn(Engine::Ref<Engine::SceneObject> panel);
    void CloseAndPlayVideo(RewardPanel& panel, const char* logLine);

    Engine::Ref<Engine::SceneObject> rewardPanel;
};
