/*
 * Opens and closes the menu, switches its tabs and makes the bottom bar's visibility follow them.
 * The active tab is read from the bookmarks and not stored here, so a switch has to reach them
 * before the bar is adjusted. Closing takes two steps: Close reports the state and asks the menu
 * manager, and OnClosed later unlocks the bar and starts an armor pulse if one was requested.
 */
#include "player/inventory/cross_menu_manager.h"

#include "framework/ui/object_switches.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"
#include "player/hand/hand_picker.h"
#include "player/hud/info_player_manager.h"
#include "player/inventory/armor_manager.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/inventory_manager.h"
#include "player/inventory/inventory_menu_script.h"
#include "publisher/bridge/constant.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"

namespace Vornhold {
namespace {

using enum CUIHud::EVisibleState;

constexpr int backInGameState = 5;  // For the publisher.

}  // namespace

Engine::Routine CCrossMenuManager::CacheMenu() {
    object->SetActive(true);
    armorManager->Init();
    // The tab has to be in front while SetSize waits a frame and reads its width.
    ShowTab(ETab::Armor);
    co_await armorManager->SetSize();

    craftingManager->Init();
    meltingManager->Init();
    // Shown for its own measurement, and left as the active tab afterwards.
    ShowTab(ETab::Inventory);
    co_await inventoryManager->inventoryMenuScript->SetSize();
    object->SetActive(false);
}

bool CCrossMenuManager::IsOpen() const {
    return Game().NonPauseMenuManager->IsMenuActive(static_cast<int>(ENonpauseMenu::Crossmenu));
}

bool CCrossMenuManager::IsInventoryOpen() const {
    return IsOpen() && ActiveTab() == ETab::Inventory;
}

CCrossMenuManager::ETab CCrossMenuManager::ActiveTab() const {
    return static_cast<ETab>(tabsManager->activeBookmark);
}

void CCrossMenuManager::ToogleMenu() {
    if (IsOpen()) return Close();
    // The tab used last is still the active one, so the bar is set for it before the menu opens.
    CheckBottomBarVisibility();
    Game().NonPauseMenuManager->OpenMenu(ENonpauseMenu::Crossmenu, false);
}

void CCrossMenuManager::Close() {
    if (!IsOpen()) return;
    Constant::Instance()->changeState(backInGameState);
    Game().NonPauseMenuManager->CloseMenu(ENonpauseMenu::Crossmenu);
}

void CCrossMenuManager::OnClosed() {
    // Not before now: a tab that is tapped while the menu fades locks the bar again.
    SetBottomBarVisibility(Visible, false);
    // The exchange clears the request, so that one request gives one pulse.
    if (std::exchange(DoPulseArmor, false)) Game().handPicker->InfoPlayerManager->PulseArmor();
}

void CCrossMenuManager::CheckBottomBarVisibility() {
    SetBottomBarVisibility(ActiveTab() == ETab::Inventory ? Visible : Invisible, true);
}

void CCrossMenuManager::SetBottomBarVisibility(CUIHud::EVisibleState state, bool lock) {
    CUIHud& hud = *Game().hudMenu;
    const Engine::SceneObject* bar = Game().bottomBar->object;
    // The old lock is lifted first, so that the new state can replace the one an earlier tab has
    // locked.
    hud.UnlockVisibility(bar);
    hud.SetHudObject(bar, state, false);
    if (lock) hud.LockVisibility(bar);
}

void CCrossMenuManager::TabClick(ETab tab) {
    if (tab == ActiveTab()) return;
    ShowTab(tab);
    CheckBottomBarVisibility();
}

void CCrossMenuManager::ShowTab(ETab tab) {
    tabsManager->SetBookmark(static_cast<int>(tab));
}

CArmorManager& CCrossMenuManager::GetArmorManager() const {
    return *armorManager;
}

CCraftingManager& CCrossMenuManager::GetCraftManager() const {
    return *craftingManager;
}

CInventoryManager& CCrossMenuManager::GetBlockManager() const {
    return *inventoryManager;
}

CMeltingManager& CCrossMenuManager::GetMeltingManager() const {
    return *meltingManager;
}

}  // namespace Vornhold
