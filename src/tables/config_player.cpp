/*
 * Builds the start kits, each on the first call of its function, and hands out the same constant
 * object from then on. The survival kit is a fixed list, while the other two take 99 of each block
 * type that their exclusion list does not name.
 */
#include "tables/config_player.h"

#include <algorithm>

namespace Vornhold {
namespace {

using enum EBlockType;
using Inventory = decltype(SStartKit::inventoryItems);

// Both flags start false, even for an item that the kit also names in `backpackItems`.
Inventory::value_type Stack(EBlockType type, int amount) {
    return {type, SInventoryItem(amount, false, false)};
}

Inventory EverythingBut(std::initializer_list<EBlockType> forbiddenBlocks) {
    Inventory inventory;
    for (const EBlockType type : AllBlockTypes()) {
        if (std::ranges::count(forbiddenBlocks, type) == 0) inventory.push_back(Stack(type, 99));
    }
    return inventory;
}

}  // namespace

const SStartKit& CConfigPlayer::SurvivalMode() {
    static const SStartKit kit{
        {Stack(PlankWood, 100), Stack(StoneSword, 1), Stack(StoneBow, 1), Stack(StoneArrow, 30), Stack(StoneAxe, 1),
         Stack(Torch, 8), Stack(Stones, 20)},
        {PlankWood, StoneSword, StoneAxe, StoneBow, Torch},
    };
    return kit;
}

const SStartKit& CConfigPlayer::CreativeMode() {
    static const SStartKit kit{
        EverythingBut({None, Placeholder, DarkMaterial}),
        {StonePickAxe, GreyBrick, PlankBigOak, RedBrick, Stones, DoorIron, WoodSpikes},
    };
    return kit;
}

const SStartKit& CConfigPlayer::EditorMap() {
    // `DarkMaterial` is not excluded here, unlike in the creative kit.
    static const SStartKit kit{
        EverythingBut({None, Placeholder}),
        {StonePickAxe, GreyBrick, PlankBigOak, RedBrick, Stones},
    };
    return kit;
}

}  // namespace Vornhold
