/*
 * Translates an item kind into its name, its resource counter or its notice icon. The names are
 * found by enum value, the other two by searching the kind lists, whose order therefore fixes the
 * indices.
 */
#include "raft/items/item.h"

#include <algorithm>
#include <span>

namespace Raft {
namespace {

// clang-format off
constexpr std::array<std::string_view, itemTypeCount> names{
    "FOOD", "BONFIRE", "FLOOR", "WALL", "S_AXE", "ROOF", "FISH", "WATER", "BANANA", "M_AXE", "D_AXE", "W_PICK",
    "M_PICK", "D_PICK", "WOOD", "STONE", "METAL", "COAL", "SULFUR", "DIAMOND", "SAND", "PLANT", "DOOR_WALL", "DOOR",
    "PILAR", "BLOCK_WOOD", "BLOCK_STONE", "BLOCK_METAL", "BLOCK_DIAMOND", "WORKBENCH", "FURNACE", "BLOCK_COAL",
    "BLOCK_SAND", "BLOCK_SULFUR", "WALL_WINDOW", "BED", "CHAIR", "TABLE", "CUPBOARD", "ROOF_STONE", "ROOF_METAL",
    "ROOF_DIAMOND", "FLOOR_STONE", "FLOOR_METAL", "FLOOR_DIAMOND", "PILAR_STONE", "PILAR_METAL", "PILAR_DIAMOND",
    "WALL_STONE", "WALL_METAL", "WALL_DIAMOND", "WALL_WINDOW_STONE", "WALL_WINDOW_METAL", "WALL_WINDOW_DIAMOND",
    "WALL_DOOR_STONE", "WALL_DOOR_METAL", "WALL_DOOR_DIAMOND", "FISHING", "HEAT_FISH", "CAULDRON", "FISH_SOUP",
    "SEAWEED_SOUP", "SEAWEED", "FLARE", "MEAT", "HEAT_MEAT",
};
// clang-format on

std::optional<int> IndexIn(std::span<const ItemType> kinds, ItemType type) {
    // The same kind can have different indices: FISH is 11 among the counted kinds and 8 among the
    // announced ones.
    const auto found = std::ranges::find(kinds, type);
    if (found == kinds.end()) return std::nullopt;
    return static_cast<int>(found - kinds.begin());
}

}  // namespace

std::string_view ToString(ItemType type) {
    // The names must keep the order of the enum: WOOD has the value 14 and reads names[14]. A
    // value outside the enum, even a negative one, makes at() throw.
    return names.at(static_cast<size_t>(type));
}

std::optional<int> CounterOf(ItemType type) {
    return IndexIn(countedKinds, type);
}

// Having an icon does not imply having a counter: PLANT has only an icon, BLOCK_WOOD only a
// counter.
std::optional<int> NoticeIconOf(ItemType type) {
    return IndexIn(announcedKinds, type);
}

}  // namespace Raft
