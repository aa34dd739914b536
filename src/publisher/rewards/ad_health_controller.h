#pragma once

#include <memory>

#include "world/game_behaviour.h"

namespace Rewards {
class HealthRewardPopup;
}

namespace Vornhold {

class CDamageEnemyHandler;

/// The HUD button that offers health for a rewarded video. Its object is active while health is low.
class CAdHealthController : public CGameBehaviour {
public:
    static constexpr int healthReward = 50;

    bool usePopup = true;  ///< It asks before the video starts.
    Engine::Ref<Rewards::HealthRewardPopup> healthPopup;
    Engine::Ref<Engine::Text> healthText;

    /// Takes the player's present handler.
    void Init();
    /// Shows the button if health is below 50, and hides it otherwise.
    void ShowButton();
    void HideButton() { object->SetActive(false); }
    /// Whether the last grant was more than 20 seconds ago.
    bool CanShow() const;

    void ButtonShowAdAction();

private:
    void GrantHealth();

    std::shared_ptr<CDamageEnemyHandler> playerDamageHandler;
    float delayAdHealthButton = 0;  ///< Engine time of the last grant.
};

}  // namespace Vornhold
