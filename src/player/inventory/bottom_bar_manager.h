#pragma once

#include <array>
#include <memory>
#include <span>

#include "world/blocks/block_type.h"
#include "world/game_behaviour.h"

namespace Engine {
struct Sprite;
}

namespace Vornhold {

/// The row of quick slots. The selected one decides what the player holds. A type sits in one slot at most.
class CBottomBarManager : public CGameBehaviour {
public:
    static constexpr int C_BOTTOMBAR_ITEMS = 7;
    template <class T>
    using PerSlot = std::array<T, C_BOTTOMBAR_ITEMS>;

    std::shared_ptr<Engine::Sprite> defaultBarItemImage;
    std::shared_ptr<Engine::Sprite> selectedBarItemImage;
    PerSlot<Engine::Ref<Engine::Image>> barItemFrames;
    PerSlot<Engine::Ref<Engine::Image>> barItemImages;
    PerSlot<Engine::Ref<Engine::Text>> barItemCounters;
    int sourceSearchRadius = 8;  ///< Cells within which a crafting table or a furnace counts as near.

    int SelectedIndex() const { return selectedIndex; }
    const PerSlot<EBlockType>& BackpackItems() const { return barItems; }
    EBlockType SelectedItemType() const { return barItems[selectedIndex]; }

    /// Fills the slots from the left. `None`, and a type that the inventory lacks, leave their slot as it is.
    void Init(std::span<const EBlockType> items, int selected);
    void Init(std::span<const EBlockType> items) { Init(items, selectedIndex); }

    /// While the inventory tab is open, this also sends the slot's item back to the grid.
    void SelectItem(int index);
    void ItemClick(int index) { SelectItem(index); }
    /// The backpack button: toggles the cross menu, and looks for stations first.
    void ItemInventoryClick();

    /// Draws a slot, and empties it when its item is used up.
    void LoadGuiItem(int index);
    void LoadGuiItem(EBlockType type);
    void ReloadGUI();
    /// Draws the selected slot and has the player hold its item.
    void ReloadSelectedGuiItem();

    // Neither does anything for a type that is on the bar already.
    void SetItemOnSelectedPlace(EBlockType type);
    void AddToPanelOnFreePlace(EBlockType type);

    // The inventory's reports.
    void OnAddedPiece(EBlockType type) { LoadGuiItem(type); }
    void OnRemovedPiece(EBlockType type);
    /// Gives up a piece of armor that is being put on; false when it was not on the bar.
    bool EquipItem(EBlockType type);

    /// Blanks the pictures, keeping the contents, and selects the first slot.
    void RemoveAllItems();

private:
    /// -1 for `None` and for a type that is not on the bar.
    int SlotOf(EBlockType type) const;
    void Draw(int index, EBlockType type, int amount);

    PerSlot<EBlockType> barItems{};
    int selectedIndex = 2;
};

}  // namespace Vornhold
