#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "tables/items.h"
#include "world/game_behaviour.h"

namespace Vornhold {

class CInventoryMenuScript;

/// What the player carries: one entry for each type, without limits. Amounts change in survival mode only.
///
/// It keeps the bottom bar, the armor tab and its own grid in step. The grid shows exactly the types that are neither
/// on the bar nor worn.
class CInventoryManager : public CGameBehaviour {
public:
    /// In the order of arrival.
    using Items = std::vector<std::pair<EBlockType, SInventoryItem>>;

    Engine::Ref<CInventoryMenuScript> inventoryMenuScript;

    /// Stores the entries over those that are there. `barItems`, when given, overrules their `inBottomBar`.
    void Init(const Items& items, std::optional<std::span<const EBlockType>> barItems = std::nullopt);

    /// A new entry is never worn; armor is put on through `EquipItem`.
    void AddItem(EBlockType type, int amount);
    /// An entry that is used up disappears.
    void RemoveItemAmount(EBlockType type, int amount);
    void RemoveItem(EBlockType type);
    /// Removes that share of the types, rounded down, each of them whole.
    void RemoveRandomItems(float share, bool atLeastOne);
    void RemoveAllItemsFromBottomBar();

    int GetItemAmount(EBlockType type) const;
    /// Throws when the type is missing.
    SInventoryItem GetItem(EBlockType type) const;
    bool IsInInventory(EBlockType type) const;
    bool IsInInventoryAmount(EBlockType type, int amount) const;

    const Items& itemsAll() const { return inventoryItems; }
    Items itemsInInventoryOnly() const { return GetItems(false); }
    Items itemsInBottomBarOnly() const { return GetItems(true); }
    Items GetItems(bool inBottomBar) const;
    /// The entries whose category's bits all lie in `mask`.
    Items GetItemsByCategory(EBlockCategory mask, bool ignoreBottomBar) const;
    std::vector<EBlockType> GetItemTypesByCategory(EBlockCategory mask, bool ignoreBottomBar) const;
    virtual std::vector<EBlockType> GetAllItemsType(bool ignoreBottomBar) const;

    /// Swaps the grid's tapped item with the selected slot of the bottom bar.
    void SwitchItems(EBlockType newType);
    /// For the bottom bar: the type has entered or left it.
    void SetItemState(EBlockType type, bool inBottomBar);
    /// For the armor tab: the type has been put on or taken off.
    void EquipItem(EBlockType type, bool state);

    virtual void ReloadGUI(bool reloadAnyway);

    void OnEnable() override { ReloadGUI(true); }
    void OnLateUpdate() override { ReloadGUI(false); }

private:
    const SInventoryItem* Find(EBlockType type) const;
    SInventoryItem* Find(EBlockType type);
    SInventoryItem& FindOrAdd(EBlockType type);
    void RefreshItem(EBlockType type);

    Items inventoryItems;
};

}  // namespace Vornhold
