/*
 * Holds the crafting lists, each entry a product followed by its costs. BuildCraftPanel makes one
 * card per entry in this order, so moving a line moves its card and changes its index. Each call
 * returns a fresh list that the caller may keep or change.
 */
#include "scenes/raft/recipes.h"

namespace Scenes::RaftGame {

using enum Raft::ItemType;

// clang-format off
std::vector<Raft::Recipe> WorkbenchRecipes() {
    // No entry has more than three costs, which is what a card's row can hold. Some costs are
    // furnace products, so the true price is higher than it looks: FLARE comes down to 9 METAL, 8
    // DIAMOND, 14 SULFUR and 7 COAL once its blocks are counted.
    return {
        {FLOOR, {{WOOD, 2}}},
        {WALL, {{WOOD, 2}}},
        {PLANT, {{WOOD, 1}, {SAND, 2}}},
        {FISHING, {{WOOD, 2}, {METAL, 1}}},
        {S_AXE, {{WOOD, 1}, {STONE, 2}}},
        {W_PICK, {{WOOD, 3}}},
        {FURNACE, {{STONE, 5}, {COAL, 2}}},
        {CAULDRON, {{METAL, 4}, {COAL, 2}}},
        {BONFIRE, {{WOOD, 1}, {STONE, 2}, {COAL, 1}}},
        {BED, {{WOOD, 3}, {SEAWEED, 2}}},
        {DOOR_WALL, {{WOOD, 2}}},
        {DOOR, {{WOOD, 1}, {METAL, 1}}},
        {WALL_WINDOW, {{WOOD, 2}, {SAND, 1}}},
        {ROOF, {{WOOD, 2}}},
        {PILAR, {{WOOD, 1}}},
        {BLOCK_WOOD, {{WOOD, 2}}},
        {CHAIR, {{WOOD, 2}}},
        {TABLE, {{BLOCK_WOOD, 1}, {WOOD, 1}}},
        {CUPBOARD, {{BLOCK_WOOD, 1}, {METAL, 1}}},
        {WORKBENCH, {{WOOD, 3}, {STONE, 1}}},
        {M_AXE, {{WOOD, 1}, {BLOCK_METAL, 1}}},
        {M_PICK, {{WOOD, 1}, {BLOCK_METAL, 1}}},
        {D_AXE, {{WOOD, 1}, {BLOCK_DIAMOND, 1}, {METAL, 2}}},
        {D_PICK, {{WOOD, 1}, {BLOCK_DIAMOND, 1}, {METAL, 2}}},
        {FLARE, {{BLOCK_METAL, 3}, {SULFUR, 12}, {BLOCK_DIAMOND, 2}}},
        {FLOOR_STONE, {{STONE, 3}}},
        {WALL_STONE, {{STONE, 3}}},
        {WALL_DOOR_STONE, {{STONE, 3}}},
        {WALL_WINDOW_STONE, {{STONE, 2}, {SAND, 1}}},
        {ROOF_STONE, {{STONE, 3}}},
        {PILAR_STONE, {{BLOCK_STONE, 1}}},
        {FLOOR_METAL, {{METAL, 3}}},
        {WALL_METAL, {{METAL, 3}}},
        {WALL_DOOR_METAL, {{METAL, 3}}},
        {WALL_WINDOW_METAL, {{METAL, 2}, {SAND, 1}}},
        {ROOF_METAL, {{METAL, 3}}},
        {PILAR_METAL, {{BLOCK_METAL, 1}}},
        {FLOOR_DIAMOND, {{DIAMOND, 3}}},
        {WALL_DIAMOND, {{DIAMOND, 3}}},
        {WALL_DOOR_DIAMOND, {{DIAMOND, 3}}},
        {WALL_WINDOW_DIAMOND, {{DIAMOND, 2}, {SAND, 1}}},
        {ROOF_DIAMOND, {{DIAMOND, 3}}},
        {PILAR_DIAMOND, {{BLOCK_DIAMOND, 1}}},
    };
}

// The stone, metal and diamond blocks made here are costs at the workbench, so a change of price
// carries over to it. Coal comes on top of the main material except for BLOCK_COAL, which is coal
// alone, and BLOCK_SULFUR.
std::vector<Raft::Recipe> FurnaceRecipes() {
    return {
        {HEAT_FISH, {{FISH, 1}, {COAL, 1}}},
        {HEAT_MEAT, {{MEAT, 1}, {COAL, 1}}},
        {BLOCK_STONE, {{STONE, 2}, {COAL, 1}}},
        {BLOCK_METAL, {{METAL, 3}, {COAL, 1}}},
        {BLOCK_DIAMOND, {{DIAMOND, 4}, {COAL, 2}, {SULFUR, 1}}},
        {BLOCK_COAL, {{COAL, 3}}},
        {BLOCK_SAND, {{SAND, 2}, {COAL, 1}}},
        {BLOCK_SULFUR, {{SULFUR, 3}}},
    };
}

// HEAT_FISH and HEAT_MEAT repeat the furnace's entries at the same cost. The lists are
// independent, so a new price has to be entered in both.
std::vector<Raft::Recipe> CauldronRecipes() {
    return {
        {FISH_SOUP, {{FISH, 1}, {SEAWEED, 1}}},
        {SEAWEED_SOUP, {{SEAWEED, 2}}},
        {HEAT_FISH, {{FISH, 1}, {COAL, 1}}},
        {HEAT_MEAT, {{MEAT, 1}, {COAL, 1}}},
        {WATER, {{SAND, 1}, {COAL, 1}}},
        {BANANA, {{SEAWEED, 1}, {SAND, 2}}},
        {FOOD, {{FISH, 1}, {METAL, 1}}},
    };
}
// clang-format on

}  // namespace Scenes::RaftGame
