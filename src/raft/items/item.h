#pragma once

#include <array>
#include <string_view>

#include "raft/common.h"

namespace Raft {

/// The values are stored in saves.
// clang-format off
enum class ItemType : int32_t {
    FOOD, BONFIRE, FLOOR, WALL, S_AXE, ROOF, FISH, WATER, BANANA, M_AXE, D_AXE, W_PICK, M_PICK, D_PICK, WOOD, STONE,
    METAL, COAL, SULFUR, DIAMOND, SAND, PLANT, DOOR_WALL, DOOR, PILAR, BLOCK_WOOD, BLOCK_STONE, BLOCK_METAL,
    BLOCK_DIAMOND, WORKBENCH, FURNACE, BLOCK_COAL, BLOCK_SAND, BLOCK_SULFUR, WALL_WINDOW, BED, CHAIR, TABLE,
    CUPBOARD, ROOF_STONE, ROOF_METAL, ROOF_DIAMOND, FLOOR_STONE, FLOOR_METAL, FLOOR_DIAMOND, PILAR_STONE,
    PILAR_METAL, PILAR_DIAMOND, WALL_STONE, WALL_METAL, WALL_DIAMOND, WALL_WINDOW_STONE, WALL_WINDOW_METAL,
    WALL_WINDOW_DIAMOND, WALL_DOOR_STONE, WALL_DOOR_METAL, WALL_DOOR_DIAMOND, FISHING, HEAT_FISH, CAULDRON,
    FISH_SOUP, SEAWEED_SOUP, SEAWEED, FLARE, MEAT, HEAT_MEAT,
};
// clang-format on

inline constexpr int itemTypeCount = static_cast<int>(ItemType::HEAT_MEAT) + 1;

/// The kind's name as it is spelt above.
std::string_view ToString(ItemType type);

/// The kinds that have a resource counter, by the counter's index.
inline constexpr std::array countedKinds{
    ItemType::WOOD,          ItemType::STONE, ItemType::METAL,      ItemType::COAL,        ItemType::SULFUR,
    ItemType::DIAMOND,       ItemType::SAND,  ItemType::BLOCK_WOOD, ItemType::BLOCK_STONE, ItemType::BLOCK_METAL,
    ItemType::BLOCK_DIAMOND, ItemType::FISH,  ItemType::SEAWEED,    ItemType::MEAT};

/// The kinds whose pickup is announced, by the index of the notice's icon.
inline constexpr std::array announcedKinds{ItemType::WOOD,   ItemType::STONE,   ItemType::METAL, ItemType::COAL,
                                           ItemType::SULFUR, ItemType::DIAMOND, ItemType::SAND,  ItemType::PLANT,
                                           ItemType::FISH,   ItemType::SEAWEED, ItemType::MEAT,  ItemType::FLARE};

/// The index of a kind's resource counter, or of its notice's icon, if it has one.
std::optional<int> CounterOf(ItemType type);
std::optional<int> NoticeIconOf(ItemType type);

struct ItemStack {
    ItemType type{};
    int count = 0;
};

/// Says what a world object yields; also the template that a backpack slot points at.
class Item : public Behaviour {
public:
    ItemType itemType{};
    std::shared_ptr<Sprite> sprite;  ///< The slot's icon.
    bool isWeapon = false;
    int numWeapon = 0;  ///< Of a tool or weapon: its index among the models in the hands.
};

}  // namespace Raft
