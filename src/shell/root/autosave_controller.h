#pragma once

#include "world/game_behaviour.h"

namespace Vornhold {

/// Saves the played world after every interval of unpaused play, one record a frame.
class CAutosaveController : public CGameBehaviour {
public:
    enum class ESavingState { None, Waiting, World, Player, NPCs };

    float autoSaveTimer = 30;  ///< Seconds between saves.

    /// Does nothing in the editor modes.
    void StartTimer();
    void StopTimer();

    void OnUpdate() override;

private:
    float timer = 0;
    ESavingState savingState = ESavingState::None;
};

}  // namespace Vornhold
