#pragma once

#include "world/game_behaviour.h"

namespace Vornhold {

/// The back key in the game scene: it closes whatever is open, and otherwise opens the pause menu.
class CInputController : public CGameBehaviour {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool isInEditorMode = false;
};

}  // namespace Vornhold
