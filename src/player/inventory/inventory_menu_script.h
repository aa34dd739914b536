#pragma once

#include "player/inventory/item_grid.h"

namespace Vornhold {

/// An item of the inventory tab or of the chest screen.
class CInventoryItemComponent : public CItemView {
public:
    /// The button's action. It goes to the grid that shows the item at the moment.
    void Select();
};

/// The grid of the inventory tab. A tap swaps an item with the selected slot of the bottom bar.
class CInventoryMenuScript : public CItemGrid {
public:
    virtual void SelectedItem(CInventoryItemComponent& view);

    /// Puts a type in the place of the view tapped last; `None` leaves that view alone.
    void SetGuiItemOnSelectedPlace(EBlockType type, int amount);
};

}  // namespace Vornhold
