/*
 * Counts down unpaused play, then hands the world, player and NPC records to storage on successive
 * frames. StartTimer arms the cycle with a full interval, and StopTimer breaks it off, dropping
 * whatever is left of a round. The countdown is refilled as a round begins but runs again only
 * after the NPCs' turn.
 */
#include "shell/root/autosave_controller.h"

#include "creatures/npc_manager.h"
#include "player/fps_controller.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "shell/saves/storage.h"
#include "world/chunks/world.h"

namespace Vornhold {

void CAutosaveController::StartTimer() {
    if (Game().gameMode() == EGameMode::EditorPoi || Game().gameMode() == EGameMode::EditorMap) return;
    timer = autoSaveTimer;
    savingState = ESavingState::Waiting;
    SetEnabled(true);
}

void CAutosaveController::StopTimer() {
    timer = 0;
    savingState = ESavingState::None;
    SetEnabled(false);
}

void CAutosaveController::OnUpdate() {
    CGameController& game = Game();
    const std::string& name = game.world->worldName;
    const bool isSave = !game.world->editorLoadMap;

    switch (savingState) {
        case ESavingState::None: break;
        case ESavingState::Waiting:
            // A pause holds only the countdown; a round already begun goes on through its
            // remaining records.
            if (game.paused()) break;
            timer -= Engine::Time::Delta();
            if (timer > 0) break;
            timer = autoSaveTimer;
            savingState = ESavingState::World;
            break;
        case ESavingState::World:
            // The state moves on before the save, so a save that throws is not repeated on the
            // next frame.
            savingState = ESavingState::Player;
            game.world->RetryFailedSaves();
            game.storage->SaveWorld(game.WorldRecord(), name, isSave, true);
            break;
        case ESavingState::Player:
            savingState = ESavingState::NPCs;
            // A survivor is not saved in mid-fall.
            if (game.gameMode() != EGameMode::SurvivalMode || game.firstPersonController->IsGrounded())
                game.storage->SavePlayer(game.playerManager->Save(), name, isSave, true);
            break;
        case ESavingState::NPCs:
            savingState = ESavingState::Waiting;
            game.storage->SaveNPCs(game.npcManager->Save(), name, isSave, true);
            break;
    }
}

}  // namespace Vornhold
