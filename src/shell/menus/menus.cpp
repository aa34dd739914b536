/*
 * Turns menu ids into names and passes the screens' requests on to the framework's manager. The
 * manager works with plain integers, so the typed ids are cast on the way in and out. The cross
 * menu also drives the HUD: it hides it on opening and restores the recorded state on closing.
 */
#include "shell/menus/menus.h"

#include "framework/ui/menu_manager.h"
#include "shell/menus/ui_hud.h"
#include "shell/root/game_controller.h"

namespace Vornhold {

std::string ToString(EGameMenuId id) {
    switch (id) {
        case EGameMenuId::None: return "None";
        case EGameMenuId::Options: return "Options";
        case EGameMenuId::ConfirmDialog: return "ConfirmDialog";
        case EGameMenuId::RateUs: return "RateUs";
        case EGameMenuId::MainMenu_BaseMenu: return "MainMenu_BaseMenu";
        case EGameMenuId::MainMenu_NewGame: return "MainMenu_NewGame";
        case EGameMenuId::MainMenu_Multiplayer: return "MainMenu_Multiplayer";
        case EGameMenuId::InGame_Pause: return "InGame_Pause";
        case EGameMenuId::Promo: return "Promo";
        case EGameMenuId::Reward: return "Reward";
        case EGameMenuId::InGame_Cross: return "InGame_Cross";
        case EGameMenuId::InGame_Death: return "InGame_Death";
        case EGameMenuId::InGame_StartHelp: return "InGame_StartHelp";
        case EGameMenuId::InGame_Quest: return "InGame_Quest";
        case EGameMenuId::InGame_SaveRename: return "InGame_SaveRename";
        case EGameMenuId::InGame_Promo: return "InGame_Promo";
        case EGameMenuId::InGame_Rate: return "InGame_Rate";
        case EGameMenuId::InGame_InGameMenu: return "InGame_InGameMenu";
        case EGameMenuId::InGame_Chest: return "InGame_Chest";
        case EGameMenuId::InGame_Loading: return "InGame_Loading";
        case EGameMenuId::EditorMenu: return "EditorMenu";
        case EGameMenuId::LoadGame: return "LoadGame";
        case EGameMenuId::Popup_Rate: return "Popup_Rate";
        case EGameMenuId::Popup_Health: return "Popup_Health";
        case EGameMenuId::Popup_HelpPack: return "Popup_HelpPack";
        case EGameMenuId::Popup_Weapon: return "Popup_Weapon";
        case EGameMenuId::Popup_Armor: return "Popup_Armor";
        case EGameMenuId::Popup_Resource: return "Popup_Resource";
    }
    // Reached by a value without an enumerator: 9 gives "9". The switch has no default label, so a
    // compiler can warn when a new id lacks a name.
    return std::to_string(static_cast<int>(id));
}

std::string ToString(ENonpauseMenu id) {
    // Indexed by the enumerator's value, so the order must match ENonpauseMenu. The index is not
    // checked.
    constexpr const char* names[] = {"None", "Crossmenu", "ChestMenu"};
    return names[static_cast<int>(id)];
}

void CMenuBaseVH::CloseCurrentMenu() {
    manager->CloseCurrentMenu();
}

// The result can be null or another kind of menu, so callers that need a certain type have to test
// it.
KorvoEngine::CMenuBase* CMenuBaseVH::OpenOther(EGameMenuId other, bool closeCurrent) {
    return manager->OpenMenu(static_cast<int>(other), closeCurrent, true);
}

EGameMenuId CMenuBaseVH::BaseMenuId() const {
    return static_cast<EGameMenuId>(manager->GetBaseMenuId());
}

void CMenuCrossmenuVH::OnOpen() {
    // Hiding records what was visible first, which is what OnClose later brings back.
    Game().hudMenu->HideHud();
    CNonPauseMenuBaseVH::OnOpen();
}

void CMenuCrossmenuVH::OnClose(bool closeInterupted) {
    // Objects that are locked get their recorded state too, and those without a state are shown.
    Game().hudMenu->LoadHudState(true);
    CNonPauseMenuBaseVH::OnClose(closeInterupted);
}

}  // namespace Vornhold
