#include "publisher/rewards/ad_health_controller.h"

#include "player/player_manager.h"
#include "shell/root/game_controller.h"

namespace Vornhold {
namespace {

constexpr int offerBelow = 50;

}  // namespace

void CAdHealthController::Init() { playerDamageHandler = Game().playerManager->damageHandler; }

void CAdHealthController::ShowButton() { object->SetActive(playerDamageHandler && playerDamageHandler->Health() < offerBelow); }

}  // namespace Vornhold
