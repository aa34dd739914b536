#pragma once

#include <utility>
#include <vector>

#include "tables/items.h"

namespace Vornhold {

/// What a new player starts with.
struct SStartKit {
    std::vector<std::pair<EBlockType, SInventoryItem>> inventoryItems;  ///< In the order of the inventory.
    std::vector<EBlockType> backpackItems;                              ///< The bottom bar, in slot order.
};

/// The start kit of each game mode.
struct CConfigPlayer {
    static const SStartKit& SurvivalMode();
    static const SStartKit& CreativeMode();
    static const SStartKit& EditorMap();
    static const SStartKit& EditorPoi() { return EditorMap(); }
};

}  // namespace Vornhold
