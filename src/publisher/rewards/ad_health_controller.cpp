/*
 * Offers health for a rewarded video, through a popup or straight through the bridge. Both ways
 * end in GrantHealth, which adds the health, restarts the wait that CanShow measures and hides the
 * button.
 */
#include "publisher/rewards/ad_health_controller.h"

#include "engine/ui/text.h"
#include "framework/ui/tooltip_controller.h"
#include "player/player_manager.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/reward_popups.h"
#include "shell/root/game_controller.h"

namespace Vornhold {
namespace {

constexpr int offerBelow = 50;
constexpr float grantPause = 20;  ///< Seconds.
constexpr float tooltipTime = 2;  ///< Seconds.

}  // namespace

void CAdHealthController::Init() {
    // Dates the last grant 20 seconds before time zero, so that CanShow holds as soon as the clock
    // passes 0: -20 + 20 < now.
    delayAdHealthButton = -grantPause;
    healthText->SetText("+" + std::to_string(healthReward));
    playerDamageHandler = Game().playerManager->damageHandler;
}

void CAdHealthController::ShowButton() {
    object->SetActive(playerDamageHandler && playerDamageHandler->Health() < offerBelow);
}

bool CAdHealthController::CanShow() const {
    return delayAdHealthButton + grantPause < Engine::Time::Now();
}

void CAdHealthController::ButtonShowAdAction() {
    // The answer may come after this object is gone; the Ref then reads null and nothing is
    // granted.
    const auto grant = [self = Engine::Ref(this)] {
        if (self) self->GrantHealth();
    };
    usePopup ? healthPopup->ShowDialog(grant) : Constant::Instance()->openVideo(grant);
}

void CAdHealthController::GrantHealth() {
    Game().playerManager->UpdateHealth(healthReward, true);
    delayAdHealthButton = Engine::Time::Now();
    HideButton();
    Game().tooltipController->AddTooltip("你已成功领取奖励", tooltipTime);
}

}  // namespace Vornhold
