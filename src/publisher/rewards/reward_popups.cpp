#include "publisher/rewards/reward_popups.h"

#include "engine/core/log.h"
#include "publisher/bridge/constant.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"

namespace Rewards {
namespace {

constexpr int offerShownState = 15;
constexpr int backToPlayState = 5;

}  // namespace

void RewardPopup::ShowDialog(Action yes, Action no) {
    Constant::Instance()->changeState(offerShownState);
    Action_Yes = std::move(yes);
    Action_No = std::move(no);
    ShowOffer();
    Vornhold::Game().menuManager->OpenPopup(Id);
}

void RewardPopup::OnClickYes() {
    // While it fades out its buttons can still be hit, and a second tap must not pay twice.
    if (!IsActive()) return;
    Constant::Instance()->openVideo([self = Engine::Ref(this)] {
        if (self) self->Finish(self->Action_Yes);
    });
}

void RewardPopup::OnClickNo() {
    if (!IsActive()) return;
    Constant::Instance()->changeState(backToPlayState);
    Finish(Action_No);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, so that the outcome may replace the popup's actions.
void RewardPopup::Finish(Action outcome) {
    if (outcome) outcome();
    // A video may be confirmed after the popup has gone, when the current menu is some other one.
    if (IsActive()) manager->CloseCurrentMenu();
}

void ArmorRewardPopup::OnClickYes() {
    Engine::Log::Info("ttttt");
    RewardPopup::OnClickYes();
}

void ResourceRewardPopup::ShowDialog(ResourceType type, Action yes, Action no) {
    Type = type;
    RewardPopup::ShowDialog(std::move(yes), std::move(no));
}

void ResourceRewardPopup::ShowOffer() {
    BedReward->SetActive(Type == ResourceType::Bed);
    MeatReward->SetActive(Type == ResourceType::Meat);
    DiamoneReward->SetActive(Type == ResourceType::Diamond);
    StoneReward->SetActive(Type == ResourceType::Stone);
}

}  // namespace Rewards
