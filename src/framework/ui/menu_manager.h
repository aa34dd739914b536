#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/collections.h"
#include "framework/ui/menu_base.h"

namespace KorvoEngine {

/// Owns the menus and popups of one UI, by id, and is the only way to open and close them.
///
/// One menu opens or closes at a time; of the requests that wait meanwhile, the latest runs first. Popups are held
/// apart from the menus and shown one at a time, highest priority first.
class CMenuManager : public CExtendedBehaviour {
public:
    Engine::Event<> OnFirstMenuOpend;
    Engine::Event<> OnAllMenusClosed;
    Engine::Event<> OnFirstPopupsOpen;
    Engine::Event<> OnAllPopupsClosed;

    std::vector<Engine::Ref<CMenuBase>> menus;     ///< Placed in the scene.
    std::vector<Engine::Template> menuTemplates;   ///< Instantiated under the manager by `Init`.
    std::vector<Engine::Ref<CMenuPopup>> popups;   ///< Placed in the scene.
    std::vector<Engine::Template> popupTemplates;  ///< Instantiated under the manager by `Init`.

    /// Sets who is told the publisher's state number when any manager opens a menu that has one.
    static void SetStateReporter(std::function<void(int state)> reporter);

    /// Registers everything, once. An empty slot or an id that comes twice throws.
    virtual void Init();
    virtual int GetBaseMenuId() const = 0;

    // An id that is not registered is an error in the log, and gives null.
    CMenuBase* OpenMenu(int id, bool closeCurrent, bool playAnim);
    CMenuBase* CloseMenu(int id, bool playAnim);
    CMenuBase* GetMenu(int id) const;
    /// Also null for a popup that is already queued or shown, unless it is to be repeated.
    CMenuPopup* OpenPopup(int id, bool repeatPopup, bool playAnim);
    CMenuPopup* GetPopup(int id) const;

    /// The back action: closes the popup shown, else the menu in motion, else the topmost one, where that is allowed.
    void CloseCurrentMenu();
    void CloseAll(bool playAnim);

    /// The topmost open menu, or null.
    CMenuBase* GetActualMenu() const { return openedMenus.empty() ? nullptr : openedMenus.back().Get(); }
    CMenuPopup* CurrentPopup() const { return currentProcessingPopup; }
    CMenuPopup* GetActualPopUp() const { return currentProcessingPopup; }
    /// A menu is open, opening or closing.
    bool IsActive() const { return !openedMenus.empty() || currentProcessingMenu; }
    /// A popup is queued or shown.
    bool IsPopupsActive() const { return !queuedPopups.empty() || currentProcessingPopup; }
    bool IsMenuActive(int id) const;
    static bool CanOpenMenu(const CMenuBase& menu) { return !menu.IsActive(); }
    static bool CanCloseMenu(const CMenuBase& menu) { return menu.IsActive(); }

    /// Sets who is told the name of each screen that is opened.
    void SetGoogleAnalytics(std::function<void(const std::string&)> report) {
        screenGoogleAnalyticsMenuAction = std::move(report);
    }
    void SetScreenGoogleAnalytics(const std::string& screen) const;

    // The menus' reports that they have finished.
    void OnMenuOpen(CMenuBase& menu);
    void OnMenuClose(CMenuBase& menu);
    void OnPopupClose(CMenuBase& popup);

protected:
    bool isInited = false;

private:
    struct CMenuAction {
        bool DoOpen;
        bool PlayAnim;
        Engine::Ref<CMenuBase> Menu;
    };

    void Register(CMenuBase& menu);
    void Push(CMenuAction action);
    void ProcessActions();
    void ProcessPopups(bool playAnim);

    IntDictionary<Engine::Ref<CMenuBase>> menusDb;
    IntDictionary<Engine::Ref<CMenuPopup>> popupsDb;
    std::vector<Engine::Ref<CMenuBase>> openedMenus;  ///< In the order in which they finished opening.
    std::vector<CMenuAction> queuedActions;           ///< A stack.
    std::vector<Engine::Ref<CMenuPopup>> queuedPopups;
    std::optional<CMenuAction> currentProcessingMenu;
    Engine::Ref<CMenuPopup> currentProcessingPopup;
    bool isPaused = false;  ///< From `OnFirstMenuOpend` to `OnAllMenusClosed`.
    std::function<void(const std::string&)> screenGoogleAnalyticsMenuAction;
};

}  // namespace KorvoEngine
