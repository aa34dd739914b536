#pragma once

#include <memory>

#include "world/game_behaviour.h"

namespace Vornhold {

class CDamageEnemyHandler;

/// The HUD button that offers health for a rewarded video. Its object is active while health is low.
class CAdHealthController : public CGameBehaviour {
public:
    /// Takes the player's present handler.
    void Init();
    /// Shows the button if health is below 50, and hides it otherwise.
    void ShowButton();
    void HideButton() { object->SetActive(false); }

private:
    std::shared_ptr<CDamageEnemyHandler> playerDamageHandler;
};

}  // namespace Vornhold
