/*
 * Keeps the types in the quick slots, draws them and tells the player what to hold. The slots
 * store types only; LoadGuiItem asks the inventory for the amount, so the inventory has to change
 * before the bar is told. In return the bar reports through SetItemState which types have entered
 * or left it, and the inventory's grid follows. LoadGuiItem is also the clean-up step, since it
 * empties a slot whose amount has fallen to 0 in survival mode. Init needs an inventory that is
 * already filled.
 */
#include "player/inventory/bottom_bar_manager.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/debug.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"
#include "player/hand/hand_picker.h"
#include "player/inventory/chest_menu_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {
namespace {

constexpr EBlockType empty = EBlockType::None;

CInventoryManager& Inventory() {
    return *Game().crossMenu->inventoryManager;
}

}  // namespace

void CBottomBarManager::Init(std::span<const EBlockType> items, int selected) {
    // A longer list is cut: of 9 items the first 7 are looked at.
    for (size_t i = 0; i < std::min(items.size(), barItems.size()); ++i) {
        if (items[i] == empty) continue;
        if (!Inventory().IsInInventory(items[i])) {
            KorvoEngine::CDebug::LogError(
                items[i], " je v spodnom panelu (BackpackItems), ale nie je v inventari (inventoryItems)");
            continue;
        }
        barItems[i] = items[i];
        Inventory().SetItemState(items[i], true);
    }
    ReloadGUI();
    SelectItem(selected);
}

void CBottomBarManager::SelectItem(int index) {
    if (Game().chestMenu->IsOpen()) return;
    // An index of 9 becomes 6 and -1 becomes 0. The new index is stored before the old slot is
    // drawn, which therefore gets the plain frame.
    const int previous = std::exchange(selectedIndex, std::clamp(index, 0, C_BOTTOMBAR_ITEMS - 1));
    // An empty slot passes None here, which SetItemState ignores.
    if (Game().crossMenu->IsInventoryOpen())
        Inventory().SetItemState(std::exchange(barItems[selectedIndex], empty), false);
    LoadGuiItem(previous);
    ReloadSelectedGuiItem();
}

void CBottomBarManager::ItemInventoryClick() {
    CCrossMenuManager& crossMenu = *Game().crossMenu;
    if (!crossMenu.IsOpen()) {
        // Stations are looked up when the tap opens the menu; a tap that closes it skips the
        // search.
        const auto isNear = [this](EBlockType type) {
            return Game().playerManager->IsBlockTypeNear(type, sourceSearchRadius);
        };
        crossMenu.craftingManager->IsNearCraftingTable = isNear(EBlockType::CraftingTable);
        crossMenu.craftingManager->IsNearFurnace = crossMenu.meltingManager->IsNearFurnace =
            isNear(EBlockType::Furnace);
        Game().handPicker->OnHandMove(0);
    }
    crossMenu.ToogleMenu();
}

// Drawing

void CBottomBarManager::LoadGuiItem(int index) {
    // A reference, so that the assignment below empties the slot itself. Outside survival mode the
    // amount stays 0, which keeps the item and draws no number.
    EBlockType& type = barItems.at(index);
    const bool counted = Game().gameMode() == EGameMode::SurvivalMode;
    const int amount = counted ? Inventory().GetItemAmount(type) : 0;
    if (counted && amount == 0) type = empty;
    Draw(index, type, amount);
}

void CBottomBarManager::LoadGuiItem(EBlockType type) {
    if (const int slot = SlotOf(type); slot >= 0) LoadGuiItem(slot);
}

void CBottomBarManager::ReloadGUI() {
    for (int i = 0; i < C_BOTTOMBAR_ITEMS; ++i) LoadGuiItem(i);
}

void CBottomBarManager::ReloadSelectedGuiItem() {
    LoadGuiItem(selectedIndex);
    Game().playerManager->SelectItem(SelectedItemType());
}

void CBottomBarManager::Draw(int index, EBlockType type, int amount) {
    barItemImages[index]->SetSprite(type == empty ? nullptr : CConfigBlocks::GetBlockSprite(type));
    barItemImages[index]->SetAlpha(type == empty ? 0 : 1);
    barItemCounters[index]->SetText(amount == 0 ? "" : std::to_string(amount));
    barItemFrames[index]->SetSprite(index == selectedIndex ? selectedBarItemImage : defaultBarItemImage);
}

// Contents

void CBottomBarManager::SetItemOnSelectedPlace(EBlockType type) {
    if (SlotOf(type) >= 0) return;
    barItems[selectedIndex] = type;
    ReloadSelectedGuiItem();
}

void CBottomBarManager::AddToPanelOnFreePlace(EBlockType type) {
    // Stores the type without drawing it or setting its inBottomBar flag. A full bar stays as it
    // is.
    const auto free = std::ranges::find(barItems, empty);
    if (SlotOf(type) < 0 && free != barItems.end()) *free = type;
}

void CBottomBarManager::OnRemovedPiece(EBlockType type) {
    const int slot = SlotOf(type);
    if (slot < 0) return;
    // LoadGuiItem empties a used-up slot but does not tell the player, so the hand is cleared
    // here.
    if (slot == selectedIndex && Inventory().GetItemAmount(type) == 0) Game().playerManager->SelectItem(empty);
    LoadGuiItem(slot);
}

bool CBottomBarManager::EquipItem(EBlockType type) {
    const int slot = SlotOf(type);
    if (slot < 0) return false;
    // When a piece is put on, the inventory has already set isEquipped, so this refresh does not
    // bring it into the grid.
    Inventory().SetItemState(type, false);
    barItems[slot] = empty;
    if (slot == selectedIndex) Game().playerManager->SelectItem(empty);
    LoadGuiItem(slot);
    return true;
}

void CBottomBarManager::RemoveAllItems() {
    for (int i = 0; i < C_BOTTOMBAR_ITEMS; ++i) Draw(i, empty, 0);
    SelectItem(0);
}

int CBottomBarManager::SlotOf(EBlockType type) const {
    const auto found = std::ranges::find(barItems, type);
    // Empty slots hold None themselves, so without this test a search for None would find one of
    // them.
    return type == empty || found == barItems.end() ? -1 : static_cast<int>(found - barItems.begin());
}

}  // namespace Vornhold
