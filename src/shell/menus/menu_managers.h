#pragma once

#include "framework/core/debug.h"
#include "framework/ui/menu_manager.h"
#include "shell/menus/menus.h"

namespace Vornhold {

/// A menu manager that speaks in one of the game's id enumerations.
template <class MenuId>
class CTypedMenuManager : public KorvoEngine::CMenuManager {
public:
    static constexpr std::string_view notInitedWarning =
        "Metoda GetActualMenuId() zde jeste neni funkcni, protoze neprobehl init";

    MenuId baseMenuId = MenuId::None;  ///< The screen that the others bring back when they close.

    int GetBaseMenuId() const override { return static_cast<int>(baseMenuId); }

    /// The topmost open menu; popups do not count.
    MenuId GetActualMenuId() const {
        if (!isInited) KorvoEngine::CDebug::LogWarning(notInitedWarning);
        return GetActualMenu() ? static_cast<MenuId>(GetActualMenu()->GetMenuId()) : MenuId::None;
    }

    using CMenuManager::CloseMenu;
    using CMenuManager::OpenMenu;
    using CMenuManager::OpenPopup;

    KorvoEngine::CMenuBase* OpenMenu(MenuId id, bool closeCurrent, bool playAnim = true) {
        return OpenMenu(static_cast<int>(id), closeCurrent, playAnim);
    }
    KorvoEngine::CMenuBase* CloseMenu(MenuId id, bool playAnim = true) {
        return CloseMenu(static_cast<int>(id), playAnim);
    }
    KorvoEngine::CMenuPopup* OpenPopup(MenuId id, bool repeatPopup = false, bool playAnim = true) {
        return OpenPopup(static_cast<int>(id), repeatPopup, playAnim);
    }
};

class CMenuManagerVH : public CTypedMenuManager<EGameMenuId> {};

/// Opens the main menu's first screen, and closes the others on the back key.
class CMainMenuManager : public CMenuManagerVH {
public:
    void OnCreate() override;
    void OnStart() override { OpenMenu(EGameMenuId::MainMenu_BaseMenu, true); }
    void OnUpdate() override;
};

/// The menus and popups that pause the game. It also offers the help pack from time to time.
class CInGameMenuManager : public CMenuManagerVH {
public:
    int packInterval = 90;  ///< Seconds.
    float PackTiming = 0;   ///< Engine time of the last decision about the help pack.
    bool EnableRateMenu = false;

    bool IsInDeathMenu() const { return GetActualMenuId() == EGameMenuId::InGame_Death; }
    bool IsInPromoMenu() const { return GetActualMenuId() == EGameMenuId::Promo; }
    bool IsInAnyMenu() const { return IsActive() || IsPopupsActive(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<KorvoEngine::CMenuPopup> packPopup;
    bool packReward = false;  ///< Rewarded videos are on offer.
};

/// The cross menu and the chest menu, which only hold the player still.
class CNonPauseMenuManagerVH : public CTypedMenuManager<ENonpauseMenu> {
public:
    bool IsInCrossMenu() const { return GetActualMenuId() == ENonpauseMenu::Crossmenu; }
    bool IsInChestMenu() const { return GetActualMenuId() == ENonpauseMenu::ChestMenu; }
    bool IsInNotPausedMenu() const { return IsInCrossMenu() || IsInChestMenu(); }

    void OnCreate() override;
};

}  // namespace Vornhold
