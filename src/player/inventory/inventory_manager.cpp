/*
 * Stores the player's items as a list of types with amounts and flags, and passes changes on to
 * the views. A change is written to the list first; RefreshItem then adds, updates or removes the
 * type's view in the grid, and after a change of amount the armor tab and the bottom bar are told.
 * That order matters because the bar reads the amount back from here. The bar and the armor tab
 * call in the other direction through SetItemState and EquipItem, which change flags and leave
 * amounts alone.
 */
#include "player/inventory/inventory_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "framework/core/debug.h"
#include "player/inventory/armor_manager.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/inventory_menu_script.h"
#include "shell/root/game_controller.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {
namespace {

using Items = CInventoryManager::Items;

// Gates AddItem and RemoveItemAmount, and with the latter the other removals. Init stores its
// entries in any mode.
bool AmountsChange() {
    return Game().gameMode() == EGameMode::SurvivalMode;
}

bool IsArmor(EBlockType type) {
    return CConfigBlocks::GetBlockCategory(type) == EBlockCategory::Armor;
}

std::vector<EBlockType> TypesOf(const Items& items) {
    std::vector<EBlockType> types;
    for (const auto& [type, item] : items) types.push_back(type);
    return types;
}

}  // namespace

void CInventoryManager::Init(const Items& items, std::optional<std::span<const EBlockType>> barItems) {
    for (auto [type, item] : items) {
        // Without a list the entry keeps its own flag, whereas an empty list clears the flag of
        // each entry stored here.
        if (barItems) item.inBottomBar = std::ranges::count(*barItems, type) > 0;
        FindOrAdd(type) = item;
        RefreshItem(type);
    }
}

// Amounts

void CInventoryManager::AddItem(EBlockType type, int amount) {
    if (amount <= 0) return KorvoEngine::CDebug::Log("Nic k pridani.");
    if (!AmountsChange()) return;
    FindOrAdd(type).amount += amount;
    RefreshItem(type);
    if (IsArmor(type)) Game().crossMenu->armorManager->AddItem(type);
    Game().bottomBar->OnAddedPiece(type);
}

void CInventoryManager::RemoveItemAmount(EBlockType type, int amount) {
    if (!AmountsChange()) return;
    SInventoryItem* item = Find(type);
    if (!item) return Engine::Log::Info("Tento blok neni v inventari!");
    item->amount -= amount;
    // Taking 8 from 5 gives -3, and the entry goes just as it would at 0. The erase leaves the
    // item pointer invalid, so the steps below look the type up again.
    if (item->amount <= 0) std::erase_if(inventoryItems, [type](const auto& entry) { return entry.first == type; });
    RefreshItem(type);
    if (IsArmor(type)) Game().crossMenu->armorManager->RemoveItem(type);
    Game().bottomBar->OnRemovedPiece(type);
}

void CInventoryManager::RemoveItem(EBlockType type) {
    if (const SInventoryItem* item = Find(type)) RemoveItemAmount(type, item->amount);
}

// A share of 0.25 takes 2 of 10 types, and of 3 types none, or 1 with atLeastOne. The draw works
// on a separate list because RemoveItem changes the inventory, and a drawn type leaves that list
// so that it cannot come up twice. An empty inventory ends the loop at once.
void CInventoryManager::RemoveRandomItems(float share, bool atLeastOne) {
    std::vector<EBlockType> left = TypesOf(inventoryItems);
    const int count = std::max(static_cast<int>(share * static_cast<float>(left.size())), atLeastOne ? 1 : 0);
    for (int i = 0; i < count && !left.empty(); ++i) {
        const auto drawn = left.begin() + Engine::Random::Range(0, static_cast<int>(left.size()));
        RemoveItem(*drawn);
        left.erase(drawn);
    }
}

void CInventoryManager::RemoveAllItemsFromBottomBar() {
    // The loop runs over a copy, as RemoveItem erases from the list itself.
    for (const auto& [type, item] : itemsInBottomBarOnly()) RemoveItem(type);
}

// Questions

int CInventoryManager::GetItemAmount(EBlockType type) const {
    // A missing type counts as 0, which is how the bar notices that a slot's item is used up.
    const SInventoryItem* item = Find(type);
    return item ? item->amount : 0;
}

SInventoryItem CInventoryManager::GetItem(EBlockType type) const {
    if (const SInventoryItem* item = Find(type)) return *item;
    throw std::out_of_range(ToString(type) + " is not in the inventory");
}

bool CInventoryManager::IsInInventory(EBlockType type) const {
    return type != EBlockType::None && Find(type);
}

bool CInventoryManager::IsInInventoryAmount(EBlockType type, int amount) const {
    // With an amount of 0 this holds even for a type that is missing, as long as it is not None.
    return type != EBlockType::None && GetItemAmount(type) >= amount;
}

Items CInventoryManager::GetItems(bool inBottomBar) const {
    Items found = inventoryItems;
    // The worn flag is not looked at, so a worn piece is among the items off the bar although the
    // grid does not show it.
    std::erase_if(found, [=](const auto& entry) { return entry.second.inBottomBar != inBottomBar; });
    return found;
}

Items CInventoryManager::GetItemsByCategory(EBlockCategory mask, bool ignoreBottomBar) const {
    Items found = ignoreBottomBar ? itemsInInventoryOnly() : inventoryItems;
    std::erase_if(found, [mask](const auto& entry) {
        // With a mask of 6, a category of 4 leaves no bit outside and stays, while a category of 8
        // leaves 8 and goes. A category of 0 passes any mask.
        return (static_cast<int>(CConfigBlocks::GetBlockCategory(entry.first)) & ~static_cast<int>(mask)) != 0;
    });
    return found;
}

std::vector<EBlockType> CInventoryManager::GetItemTypesByCategory(EBlockCategory mask, bool ignoreBottomBar) const {
    return TypesOf(GetItemsByCategory(mask, ignoreBottomBar));
}

std::vector<EBlockType> CInventoryManager::GetAllItemsType(bool ignoreBottomBar) const {
    return TypesOf(ignoreBottomBar ? itemsInInventoryOnly() : inventoryItems);
}

// Where an item is

void CInventoryManager::SwitchItems(EBlockType newType) {
    CBottomBarManager& bar = *Game().bottomBar;
    const EBlockType old = bar.SelectedItemType();
    // First, so that the old type finds a view and gets none at the end of the grid.
    inventoryMenuScript->SetGuiItemOnSelectedPlace(old, GetItemAmount(old));
    SetItemState(old, false);
    // If the slot held an item, the tapped view shows that item by now and no view of the new type
    // is left to remove. If the slot was empty, the tapped view still shows the new type and is
    // removed here.
    SetItemState(newType, true);
    bar.SetItemOnSelectedPlace(newType);
}

void CInventoryManager::SetItemState(EBlockType type, bool inBottomBar) {
    if (type == EBlockType::None) return;
    SInventoryItem* item = Find(type);
    if (!item) return KorvoEngine::CDebug::LogError(type, " nenajdeny v inventari (inventoryItems)");
    // This changes the flag and the grid but not the bar's slots, which the caller has to update
    // itself.
    item->inBottomBar = inBottomBar;
    RefreshItem(type);
}

void CInventoryManager::EquipItem(EBlockType type, bool state) {
    // Set before the bar is asked, because the bar calls back into SetItemState, whose refresh
    // reads this flag. A piece that was not on the bar is refreshed here instead.
    if (SInventoryItem* item = Find(type)) item->isEquipped = state;
    if (!Game().bottomBar->EquipItem(type)) RefreshItem(type);
}

void CInventoryManager::ReloadGUI(bool reloadAnyway) {
    inventoryMenuScript->ReloadGUI(reloadAnyway);
}

// Decides whether the grid shows a type, from the stored entry alone. It can be repeated freely:
// loading updates an existing view, and unloading ignores a missing one.
void CInventoryManager::RefreshItem(EBlockType type) {
    const SInventoryItem* item = Find(type);
    // The creative kit holds a type without a shape, which has no icon and cannot be held.
    if (item && !item->inBottomBar && !item->isEquipped && CConfigBlocks::GetBlockData(type)) {
        inventoryMenuScript->LoadItemView(type, item->amount);
    } else {
        inventoryMenuScript->UnloadItemView(type);
    }
}

const SInventoryItem* CInventoryManager::Find(EBlockType type) const {
    const auto found = std::ranges::find(inventoryItems, type, &Items::value_type::first);
    return found == inventoryItems.end() ? nullptr : &found->second;
}

SInventoryItem* CInventoryManager::Find(EBlockType type) {
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<SInventoryItem*>(std::as_const(*this).Find(type));
}

SInventoryItem& CInventoryManager::FindOrAdd(EBlockType type) {
    SInventoryItem* item = Find(type);
    // A new entry goes to the end, which keeps the order of arrival. The list may move in memory
    // then, so pointers from an earlier Find must not be used afterwards.
    return item ? *item : inventoryItems.emplace_back(type, SInventoryItem()).second;
}

}  // namespace Vornhold
