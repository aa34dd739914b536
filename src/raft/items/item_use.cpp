/*
 * Looks up what a kind of item does when it is used, from three constant tables for building,
 * equipping and consuming. The lookups share one linear search, which answers with a pointer to
 * the matching row or with null. The rows have static storage and cannot change, so a caller may
 * keep such a pointer and must not free it.
 */
#include "raft/items/item_use.h"

#include <algorithm>

namespace Raft {
namespace {

using enum ItemType;

// clang-format off
constexpr BuildUse buildUses[] = {
    {FLOOR, 0, Layer::floorSnap},
    {WALL, 1, Layer::wallSnap},
    {BONFIRE, 2, Layer::surface, .25f},
    {ROOF, 3, Layer::roofSnap},
    {DOOR_WALL, 4, Layer::wallSnap},
    {DOOR, 5, Layer::doorSnap},
    {PILAR, 6, Layer::surface, 1.375f},
    {BLOCK_WOOD, 7, Layer::surface, .5f},
    {WORKBENCH, 8, Layer::surface, .5f},
    {FURNACE, 9, Layer::surface, .5f},
    {PLANT, 10, Layer::surface, 0},
    {BED, 11, Layer::surface, .5f},
    {BLOCK_COAL, 12, Layer::surface, .5f},
    {BLOCK_DIAMOND, 13, Layer::surface, .5f},
    {BLOCK_METAL, 14, Layer::surface, .5f},
    {BLOCK_SAND, 15, Layer::surface, .5f},
    {BLOCK_STONE, 16, Layer::surface, .5f},
    {BLOCK_SULFUR, 17, Layer::surface, .5f},
    {CHAIR, 18, Layer::surface, .5f},
    {CUPBOARD, 19, Layer::surface, .5f},
    {WALL_DOOR_DIAMOND, 20, Layer::wallSnap},
    {WALL_DOOR_METAL, 21, Layer::wallSnap},
    {WALL_DOOR_STONE, 22, Layer::wallSnap},
    {WALL_DIAMOND, 23, Layer::wallSnap},
    {WALL_METAL, 24, Layer::wallSnap},
    {WALL_STONE, 25, Layer::wallSnap},
    {WALL_WINDOW, 26, Layer::wallSnap},
    {WALL_WINDOW_DIAMOND, 27, Layer::wallSnap},
    {WALL_WINDOW_METAL, 28, Layer::wallSnap},
    {WALL_WINDOW_STONE, 29, Layer::wallSnap},
    {ROOF_DIAMOND, 30, Layer::roofSnap},
    {ROOF_METAL, 31, Layer::roofSnap},
    {ROOF_STONE, 32, Layer::roofSnap},
    {FLOOR_STONE, 33, Layer::floorSnap},
    {FLOOR_DIAMOND, 34, Layer::floorSnap},
    {FLOOR_METAL, 35, Layer::floorSnap},
    {TABLE, 36, Layer::surface, .5f},
    {PILAR_DIAMOND, 37, Layer::surface, 1.375f},
    {PILAR_METAL, 38, Layer::surface, 1.375f},
    {PILAR_STONE, 39, Layer::surface, 1.375f},
    {CAULDRON, 40, Layer::surface, .96f},
};

// Axes and picks fill slots 0 to 5 in row order. The hook has no row, so a lookup here does not
// lead to slot 6.
constexpr EquipUse equipUses[] = {
    {S_AXE, .5f, 0},
    {M_AXE, 1, 1},
    {D_AXE, 2, 2},
    {W_PICK, .5f, 3},
    {M_PICK, 1, 4},
    {D_PICK, 2, 5},
    {FISHING, -1, WeaponSlot::rod},
    {FLARE, -1, WeaponSlot::flareGun},
};

// Hunger comes before health: WATER holds 0 and .3, so it counts towards health alone.
constexpr ConsumeUse consumeUses[] = {
    {FISH, .3f, 0},
    {WATER, 0, .3f},
    {BANANA, .3f, 0},
    {HEAT_FISH, .2f, .2f},
    {FISH_SOUP, .3f, .3f},
    {SEAWEED_SOUP, .3f, .3f},
    {MEAT, .3f, 0},
    {HEAT_MEAT, .2f, .2f},
};
// clang-format on

template <class Use, size_t size>
const Use* Find(const Use (&uses)[size], ItemType type) {
    // A failed search yields the end of the array, which is no row and must not be read, hence the
    // change to null. The first match wins, so a second row for the same kind would go unnoticed.
    const Use* found = std::ranges::find(uses, type, &Use::type);
    return found == std::end(uses) ? nullptr : found;
}

}  // namespace

// A row's position equals its object number, as with PILAR at 6, so a new row belongs at the end
// with the next number.
std::span<const BuildUse> BuildUses() {
    return buildUses;
}

const BuildUse* BuildUseOf(ItemType type) {
    return Find(buildUses, type);
}

const EquipUse* EquipUseOf(ItemType type) {
    return Find(equipUses, type);
}

const ConsumeUse* ConsumeUseOf(ItemType type) {
    return Find(consumeUses, type);
}

}  // namespace Raft
