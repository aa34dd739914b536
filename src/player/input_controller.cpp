/*
 * Gives each press of the back key one effect, by priority: nothing while loading, then closing a
 * menu of menuManager, then toggling the open chest or cross menu, and last opening the pause
 * menu.
 */
#include "player/input_controller.h"

#include "engine/input/input.h"
#include "player/inventory/chest_menu_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"
#include "tables/config_debug.h"

namespace Vornhold {

void CInputController::OnStart() {
    const EGameMode mode = CConfigDebug::Instance().gameMode;
    isInEditorMode = mode == EGameMode::EditorMap || mode == EGameMode::EditorPoi;
}

void CInputController::OnUpdate() {
    if (!Engine::Input::WasPressed(Engine::Key::Back)) return;
    CGameController& game = Game();
    if (game.IsLoading()) return;
    if (game.menuManager->IsInAnyMenu()) return game.menuManager->CloseCurrentMenu();
    // Tested after the open menus, so in the editor modes the key still closes a menu but opens
    // none.
    if (isInEditorMode) return;

    switch (game.NonPauseMenuManager->GetActualMenuId()) {
        case ENonpauseMenu::None: game.menuManager->OpenMenu(EGameMenuId::InGame_Pause, true); break;
        case ENonpauseMenu::ChestMenu: game.chestMenu->ToogleMenu(); break;
        default: game.crossMenu->ToogleMenu();
    }
}

}  // namespace Vornhold
