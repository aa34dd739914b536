#pragma once

#include <string>

#include "framework/ui/menu_base.h"

/// The game's menu ids, and the framework's kinds of menu with such an id.
namespace Vornhold {

/// Up to `LoadGame` they are menus, the rest popups. Some are reserved and have no screen.
enum class EGameMenuId {
    None = 0,
    Options = 1,
    ConfirmDialog = 2,
    RateUs = 3,
    MainMenu_BaseMenu = 4,
    MainMenu_NewGame = 5,
    MainMenu_Multiplayer = 6,
    InGame_Pause = 7,
    Promo = 8,
    Reward = 12,
    InGame_Cross = 13,
    InGame_Death = 14,
    InGame_StartHelp = 15,
    InGame_Quest = 16,
    InGame_SaveRename = 17,
    InGame_Promo = 18,
    InGame_Rate = 19,
    InGame_InGameMenu = 20,
    InGame_Chest = 21,
    InGame_Loading = 22,
    EditorMenu = 23,
    LoadGame = 25,
    Popup_Rate = 26,
    Popup_Health = 30,
    Popup_HelpPack = 31,
    Popup_Weapon = 32,
    Popup_Armor = 33,
    Popup_Resource = 34,
};

/// The menus under which the game goes on.
enum class ENonpauseMenu { None, Crossmenu, ChestMenu };

std::string ToString(EGameMenuId id);
std::string ToString(ENonpauseMenu id);

class CMenuBaseVH : public KorvoEngine::CMenuBase {
public:
    EGameMenuId id = EGameMenuId::None;
    EGameMenuId menuOnClose = EGameMenuId::None;  ///< The menu that some screens bring back when they close.

    int GetMenuId() const override { return static_cast<int>(id); }
    std::string GetMenuString() const override { return ToString(id); }

    void buton_CloseActualMenu() { CloseThisMenu(); }
    void CloseCurrentMenu();

protected:
    /// Animated, through this menu's manager.
    KorvoEngine::CMenuBase* OpenOther(EGameMenuId other, bool closeCurrent);

    /// `None` in the game scene, where menus open on top of each other.
    EGameMenuId BaseMenuId() const;
};

class CMenuPopupVH : public KorvoEngine::CMenuPopup {
public:
    EGameMenuId Id = EGameMenuId::None;

    int GetMenuId() const override { return static_cast<int>(Id); }
    std::string GetMenuString() const override { return ToString(Id); }
};

class CMenuConfirmDialogVH : public KorvoEngine::CMenuConfirmDialog {
public:
    EGameMenuId id = EGameMenuId::ConfirmDialog;

    int GetMenuId() const override { return static_cast<int>(id); }
    std::string GetMenuString() const override { return ToString(id); }
};

class CNonPauseMenuBaseVH : public KorvoEngine::CMenuBase {
public:
    ENonpauseMenu id = ENonpauseMenu::None;
    ENonpauseMenu menuOnClose = ENonpauseMenu::None;

    int GetMenuId() const override { return static_cast<int>(id); }
    std::string GetMenuString() const override { return ToString(id); }

    void buton_CloseActualMenu() { CloseThisMenu(); }
};

/// The cross menu, which hides the HUD while it is open.
class CMenuCrossmenuVH : public CNonPauseMenuBaseVH {
public:
    void OnOpen() override;
    void OnClose(bool closeInterupted) override;
};

}  // namespace Vornhold
