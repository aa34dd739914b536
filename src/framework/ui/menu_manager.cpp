/*
 * Decides which menu or popup opens or closes next, and lets one transition run at a time in each
 * of two separate lanes. Menu requests go through Push onto a stack, and ProcessActions starts the
 * newest once the running one has reported through OnMenuOpen or OnMenuClose. Popups wait in a
 * queue ordered by priority, and the one shown keeps its slot until it starts to close through
 * CloseCurrentMenu or reports that it has closed. Init must run first, since it fills the tables
 * in which ids are looked up.
 */
#include "framework/ui/menu_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

struct ReportedState {
    int menuId;
    int state;
};

constexpr ReportedState reportedStates[] = {
    {1, 4},   // Options
    {4, 1},   // Main menu
    {5, 5},   // New game
    {7, 7},   // Pause
    {14, 3},  // Death
    {17, 8},  // Rename
    {25, 6},  // Saved worlds
};

RunLocal<std::function<void(int)>> stateReporter;

// A menu without a row is passed over silently: opening menu 4 reports state 1, opening menu 2
// reports nothing.
void ReportState(int menuId) {
    const auto* row = std::ranges::find(reportedStates, menuId, &ReportedState::menuId);
    if (row != std::end(reportedStates) && *stateReporter) (*stateReporter)(row->state);
}

/// Puts the popup that is to be shown earlier first.
struct PriorityComparer {
    bool operator()(const CMenuPopup* a, const CMenuPopup* b) const { return a->priority > b->priority; }
};

/// The list, once it is known to have no empty slot.
template <class Slot>
const std::vector<Slot>& Filled(const std::vector<Slot>& slots, fmt::format_string<std::size_t&> complaint) {
    // Checks the whole list before the caller's loop begins, so a list with an empty slot
    // registers none of its entries.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) throw std::invalid_argument(fmt::format(complaint, i));
    }
    return slots;
}

void ReportEmptyRegistry(std::string_view name) {
    Log::Error(
        "Zaroven {} je prazdne. Bud na menumamangeru nejsou zadne reference na menu a nebo jsi zapomnel provolat "
        "Init() u menumanageru.",
        name);
}

}  // namespace

void CMenuManager::SetStateReporter(std::function<void(int)> reporter) {
    *stateReporter = std::move(reporter);
}

void CMenuManager::Init() {
    // Set before the work is done, so a call that comes from a menu's own Init returns at once.
    if (std::exchange(isInited, true)) return;
    for (const Template& recipe : Filled(menuTemplates, "Polozka {} v prefabs menumanageru není vyplněná !")) {
        Register(Instantiate(recipe, transform).Require<CMenuBase>());
    }
    for (CMenuBase* menu : Filled(menus, "Polozka {} v menumanageru není vyplněná !")) Register(*menu);

    for (const Template& recipe : Filled(popupTemplates, "Polozka {} v popups menumanageru není vyplněná !")) {
        auto& popup = Instantiate(recipe, transform).Require<CMenuPopup>();
        AddUnique(popupsDb, popup.GetMenuId(), popup);
        if (popup.Init(*this)) queuedPopups.emplace_back(popup);
    }
    for (CMenuPopup* popup : Filled(popups, "Polozka popups {} v menumanageru není vyplněná !")) {
        AddUnique(popupsDb, popup->GetMenuId(), popup);
        popup->Init(*this);
    }
    // Shows the first of the popups queued above; with none queued it raises OnAllPopupsClosed.
    ProcessPopups(true);
}

void CMenuManager::Register(CMenuBase& menu) {
    AddUnique(menusDb, menu.GetMenuId(), menu);
    if (menu.Init(*this)) openedMenus.emplace_back(menu);
}

CMenuBase* CMenuManager::GetMenu(int id) const {
    if (const auto found = menusDb.find(id); found != menusDb.end()) return found->second;
    Log::Error("Menu s id {} nebylo nalezeno v databázi", id);
    if (menusDb.empty()) ReportEmptyRegistry("menuDB");
    return nullptr;
}

CMenuPopup* CMenuManager::GetPopup(int id) const {
    if (const auto found = popupsDb.find(id); found != popupsDb.end()) return found->second;
    Log::Error("Popup s id {} nebyl nalezeno v databázi", id);
    if (popupsDb.empty()) ReportEmptyRegistry("popupDb");
    return nullptr;
}

// Unlike GetMenu, takes an unknown id as a plain no and logs nothing.
bool CMenuManager::IsMenuActive(int id) const {
    const auto found = menusDb.find(id);
    return found != menusDb.end() && found->second->IsActive();
}

void CMenuManager::SetScreenGoogleAnalytics(const std::string& screen) const {
    if (screenGoogleAnalyticsMenuAction) screenGoogleAnalyticsMenuAction(screen);
}

CMenuBase* CMenuManager::OpenMenu(int id, bool closeCurrent, bool playAnim) {
    CMenuBase* menu = GetMenu(id);
    // The closing is pushed first, so it is already running when the opening is pushed. The other
    // way round, the new menu would start to open before the old one went away.
    if (closeCurrent) CloseCurrentMenu();
    // A menu that may not open is still returned, so a result that is not null does not mean that
    // it is opening.
    if (!menu || !CanOpenMenu(*menu)) return menu;
    ReportState(id);
    Push({true, playAnim, menu});
    SetScreenGoogleAnalytics(menu->GetMenuString());
    return menu;
}

CMenuBase* CMenuManager::CloseMenu(int id, bool playAnim) {
    CMenuBase* menu = GetMenu(id);
    if (menu && CanCloseMenu(*menu)) Push({false, playAnim, menu});
    return menu;
}

// Tries the shown popup, then the menu in transition, then the topmost open one; one that does not
// allow it passes the request on to the next. A popup gives up its slot as soon as its closing
// starts, so a popup opened during the fade need not wait for its end.
void CMenuManager::CloseCurrentMenu() {
    if (CMenuPopup* popup = currentProcessingPopup; popup && popup->allowCloseCurrentMenu) {
        popup->OnBeforeDeactivate();
        popup->DisableMenu(true);
        // A popup that closed at once has already made way for the next, which may be the same one again.
        if (currentProcessingPopup == popup && !popup->IsActive()) currentProcessingPopup = nullptr;
    } else if (currentProcessingMenu && currentProcessingMenu->Menu->allowCloseCurrentMenu) {
        CloseMenu(currentProcessingMenu->Menu->GetMenuId(), true);
    } else if (CMenuBase* top = GetActualMenu(); top && top->allowCloseCurrentMenu) {
        CloseMenu(top->GetMenuId(), true);
    }
}

void CMenuManager::CloseAll(bool playAnim) {
    queuedActions.clear();
    // Loops over a copy, because a menu that closes at once is erased from openedMenus during the
    // loop. With A, B and C open and animated, A starts closing right away while B and C are
    // stacked, so the order is A, C, B.
    for (const auto opened = openedMenus; CMenuBase * menu : opened) {
        if (menu->MenuState() != CMenuBase::EMenuState::Closing) Push({false, playAnim, menu});
    }
}

void CMenuManager::Push(CMenuAction action) {
    // The menu is asked when the request is made, not when its turn comes.
    if (action.DoOpen ? action.Menu->OnBeforeActivate() : action.Menu->OnBeforeDeactivate()) {
        queuedActions.push_back(action);
    }
    ProcessActions();
}

void CMenuManager::OnMenuOpen(CMenuBase& menu) {
    openedMenus.emplace_back(menu);
    // The slot must be free before ProcessActions runs, or the next action would go on waiting.
    currentProcessingMenu.reset();
    ProcessActions();
}

void CMenuManager::OnMenuClose(CMenuBase& menu) {
    std::erase(openedMenus, &menu);
    currentProcessingMenu.reset();
    ProcessActions();
}

void CMenuManager::ProcessActions() {
    // An action is stale when the menu is already in, or on its way to, the wanted state: closing
    // a menu that is already closing compares false with false and is dropped. Deeper entries are
    // checked when they reach the top, since the state may change until then.
    const auto isStale = [](const CMenuAction& action) { return action.DoOpen == action.Menu->IsActive(); };
    while (!queuedActions.empty() && isStale(queuedActions.back())) queuedActions.pop_back();

    if (queuedActions.empty()) {
        if (IsActive() || OnAllMenusClosed.IsEmpty()) return;
        isPaused = false;
        OnAllMenusClosed.Raise();
        return;
    }
    if (currentProcessingMenu) {
        if (!currentProcessingMenu->DoOpen) queuedActions.back().Menu->TryExecuteOnBeforeOpen();
        return;
    }

    // The action is copied, taken off the stack and put in the slot before the menu is told to
    // move. A menu without an animator may finish inside EnableMenu or DisableMenu, and its report
    // empties the slot and calls this method again. If the slot were filled afterwards, it would
    // stay taken and block the queue.
    const CMenuAction action = queuedActions.back();
    queuedActions.pop_back();
    currentProcessingMenu = action;
    // The slot is already taken here, so a request made by a listener is stacked and not started
    // in the middle of this one.
    if (queuedActions.empty() && !isPaused && !OnFirstMenuOpend.IsEmpty()) {
        isPaused = true;
        OnFirstMenuOpend.Raise();
    }
    if (action.DoOpen) {
        action.Menu->EnableMenu(action.PlayAnim);
    } else {
        action.Menu->DisableMenu(action.PlayAnim);
    }
}

// Gives null both for an unknown id and for a popup already shown or queued, unless a repeat is
// asked for. If the popup has to wait, `playAnim` is not kept, and it opens animated later.
CMenuPopup* CMenuManager::OpenPopup(int id, bool repeatPopup, bool playAnim) {
    const auto found = popupsDb.find(id);
    if (found == popupsDb.end()) {
        Log::Error("Popup s id {} nebyl nalezen v databázi", id);
        return nullptr;
    }
    CMenuPopup* popup = found->second;
    const bool pending = currentProcessingPopup == popup || std::count(queuedPopups.begin(), queuedPopups.end(), popup);
    if (pending && !repeatPopup) return nullptr;
    queuedPopups.emplace_back(popup);
    ProcessPopups(playAnim);
    return popup;
}

void CMenuManager::OnPopupClose(CMenuBase& popup) {
    // By now the slot may belong to another popup, opened while this one was fading out; that one
    // must keep it.
    if (currentProcessingPopup.Get() == &popup) currentProcessingPopup = nullptr;
    ProcessPopups(true);
}

void CMenuManager::ProcessPopups(bool playAnim) {
    if (currentProcessingPopup) return;
    if (queuedPopups.empty()) return OnAllPopupsClosed.Raise();

    // The comparer puts higher priorities first, so the minimum is the highest, and among equals
    // the one queued earliest: of 1, 5 and 5 it takes the first 5.
    const auto next = std::ranges::min_element(queuedPopups, PriorityComparer{});
    // Kept in a variable of its own, because the erase below invalidates `next`. The slot is
    // filled before the event is raised, so a popup that a listener opens just joins the queue.
    const Ref<CMenuPopup> popup = currentProcessingPopup = *next;
    queuedPopups.erase(next);
    if (queuedPopups.empty()) OnFirstPopupsOpen.Raise();
    popup->OnBeforeActivate();
    popup->EnableMenu(playAnim);
}

}  // namespace KorvoEngine
