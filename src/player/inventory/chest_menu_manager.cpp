/*
 * Moves whole stacks between the player's inventory and the world's current chest, and keeps both
 * panes in step. A tap reaches a pane's SelectedItem, which asks StandingChest for the chest and
 * passes the stack on to the manager; there the source is reduced before the target grows.
 * OpenChest sets the current chest and loads its pane before the screen opens. OnUpdate closes the
 * screen once that chest no longer stands.
 */
#include "player/inventory/chest_menu_manager.h"

#include "player/inventory/bottom_bar_manager.h"
#include "shell/menus/menu_managers.h"
#include "shell/menus/ui_hud.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

/// The chest that the screen shows. Null once an enemy has broken a chest: the broken one is the current one then.
CObjectChest* StandingChest() {
    // The pointers are compared, so a chest whose cell now has another record, or none, does not
    // count.
    const CWorld& world = *Game().world;
    const auto& chest = world.currentChest;
    return chest && world.GetChest(CPosition3(chest->position)) == chest ? chest.get() : nullptr;
}

}  // namespace

void CInventoryChestMenuScript::SelectedItem(CInventoryItemComponent& view) {
    if (CObjectChest* chest = StandingChest()) Game().chestMenu->MoveItemToChest(view.Type(), *chest);
}

void CChestChestMenuScript::SelectedItem(CInventoryItemComponent& view) {
    CObjectChest* chest = StandingChest();
    if (const ChestItem* stack = chest ? chest->GetItem(view.Type()) : nullptr)
        Game().chestMenu->MoveItemFromChest(*stack, *chest);
}

// The object has to be active while SetSize waits a frame and reads each pane's width.
Engine::Routine CChestMenuManager::CacheMenu() {
    object->SetActive(true);
    co_await inventoryChestMenuScript->SetSize();
    co_await chestChestMenuScript->SetSize();
    object->SetActive(false);
}

// Opening and closing

void CChestMenuManager::OpenChest(CPosition3 cell) {
    // A reference into the map: a new chest is stored there as well, and StandingChest later finds
    // the same pointer.
    std::shared_ptr<CObjectChest>& chest = Game().world->chestMap[cell];
    if (!chest) chest = std::make_shared<CObjectChest>(CObjectChest{Engine::Vector3(cell.x, cell.y, cell.z), {}});
    Game().world->currentChest = chest;
    LoadItemsToMenu(*chest);
    if (!IsOpen()) ToogleMenu();
}

bool CChestMenuManager::IsOpen() const {
    return Game().NonPauseMenuManager->IsMenuActive(static_cast<int>(ENonpauseMenu::ChestMenu));
}

void CChestMenuManager::ToogleMenu() {
    if (IsOpen()) return Close();
    Game().NonPauseMenuManager->OpenMenu(ENonpauseMenu::ChestMenu, false);
    Game().hudMenu->SetHudObject(Game().bottomBar->object, false, false);
    Game().hudMenu->HideHud();
}

void CChestMenuManager::Close() {
    // OnUpdate calls this whenever no chest stands, so a closed screen has to return before the
    // HUD state is loaded.
    if (!IsOpen()) return;
    Game().hudMenu->LoadHudState(true);
    Game().NonPauseMenuManager->CloseMenu(ENonpauseMenu::ChestMenu);
}

void CChestMenuManager::OnUpdate() {
    if (!StandingChest()) Close();
}

void CChestMenuManager::OnClosed() {
    Game().hudMenu->SetHudObject(Game().bottomBar->object, true, false);
}

// Stacks

void CChestMenuManager::LoadItemsToMenu(const CObjectChest& chest) {
    // LoadItemView adds and updates views but removes none, so those of the chest shown before
    // have to go first.
    chestChestMenuScript->UnloadAllItemViews();
    for (const ChestItem& stack : chest.items) chestChestMenuScript->LoadItemView(stack.type, stack.amount);
}

void CChestMenuManager::MoveItemToChest(EBlockType type, CObjectChest& chest) {
    const int amount = inventoryManager->GetItemAmount(type);
    inventoryManager->RemoveItemAmount(type, amount);
    chest.AddItem({type, amount});
    // The amount comes from the chest, not from the stack just moved, as the chest may have held
    // some of the type before.
    chestChestMenuScript->LoadItemView(type, chest.GetItem(type)->amount);
}

// The stack is taken by value because callers pass an entry of the chest itself, which RemoveItem
// may drop before the last use below.
void CChestMenuManager::MoveItemFromChest(ChestItem stack, CObjectChest& chest) {
    chest.RemoveItem(stack);
    chestChestMenuScript->UnloadItemView(stack.type);
    inventoryManager->AddItem(stack.type, stack.amount);
}

// The loop ends only because RemoveItem takes the stack off chest.items.
void CChestMenuManager::MoveAllItemsFromChest(CObjectChest& chest) {
    while (!chest.items.empty()) MoveItemFromChest(chest.items.back(), chest);
}

std::vector<EBlockType> CChestMenuManager::GetAllItemsType(bool /*ignoreBottomBar*/) const {
    std::vector<EBlockType> types;
    if (const auto& chest = Game().world->currentChest) {
        for (const ChestItem& stack : chest->items) types.push_back(stack.type);
    }
    return types;
}

// Both panes are laid out, in place of the single grid of the base class, whose OnEnable and
// OnLateUpdate call this.
void CChestMenuManager::ReloadGUI(bool reloadAnyway) {
    inventoryChestMenuScript->ReloadGUI(reloadAnyway);
    chestChestMenuScript->ReloadGUI(reloadAnyway);
}

}  // namespace Vornhold
