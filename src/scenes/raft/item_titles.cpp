/*
 * Gives each kind of item the name that the player reads. TitleOf searches one table for the row
 * of the type and lets Say choose between its Chinese and English text. The table is fixed at
 * compile time, and its length is checked against the number of item types.
 */
#include <algorithm>

#include "scenes/raft/kit.h"

namespace Scenes::RaftGame {
namespace {

using enum Raft::ItemType;

// The views point at string literals, which last as long as the program, so a row owns nothing and
// can be constexpr.
struct Title {
    Raft::ItemType type;
    std::string_view chinese, english;
};

// Rows are found by type and not by position, so their order is free and need not follow the enum.
// If a type stood here twice, the first row would win.
constexpr Title titles[] = {
    {FOOD, "纪念罐头", "Keepsake tin"},
    {BONFIRE, "篝火", "Camp fire"},
    {FLOOR, "木地板", "Wooden floor"},
    {WALL, "木墙", "Wooden wall"},
    {S_AXE, "石斧", "Stone axe"},
    {ROOF, "木屋顶", "Wooden roof"},
    {FISH, "鱼", "Fish"},
    {WATER, "淡水", "Fresh water"},
    {BANANA, "香蕉", "Banana"},
    {M_AXE, "铁斧", "Metal axe"},
    {D_AXE, "钻石斧", "Diamond axe"},
    {W_PICK, "木镐", "Wooden pick"},
    {M_PICK, "铁镐", "Metal pick"},
    {D_PICK, "钻石镐", "Diamond pick"},
    {WOOD, "木材", "Wood"},
    {STONE, "石头", "Stone"},
    {METAL, "金属", "Metal"},
    {COAL, "煤炭", "Coal"},
    {SULFUR, "硫磺", "Sulfur"},
    {DIAMOND, "钻石", "Diamond"},
    {SAND, "沙子", "Sand"},
    {PLANT, "香蕉树苗", "Banana sapling"},
    {DOOR_WALL, "木门框", "Wooden doorway"},
    {DOOR, "门", "Door"},
    {PILAR, "木柱", "Wooden pillar"},
    {BLOCK_WOOD, "木块", "Wood block"},
    {BLOCK_STONE, "石块", "Stone block"},
    {BLOCK_METAL, "金属块", "Metal block"},
    {BLOCK_DIAMOND, "钻石块", "Diamond block"},
    {WORKBENCH, "工作台", "Workbench"},
    {FURNACE, "熔炉", "Furnace"},
    {BLOCK_COAL, "煤块", "Coal block"},
    {BLOCK_SAND, "沙块", "Sand block"},
    {BLOCK_SULFUR, "硫磺块", "Sulfur block"},
    {WALL_WINDOW, "木窗墙", "Wooden window"},
    {BED, "床", "Bed"},
    {CHAIR, "椅子", "Chair"},
    {TABLE, "桌子", "Table"},
    {CUPBOARD, "柜子", "Cupboard"},
    {ROOF_STONE, "石屋顶", "Stone roof"},
    {ROOF_METAL, "金属屋顶", "Metal roof"},
    {ROOF_DIAMOND, "钻石屋顶", "Diamond roof"},
    {FLOOR_STONE, "石地板", "Stone floor"},
    {FLOOR_METAL, "金属地板", "Metal floor"},
    {FLOOR_DIAMOND, "钻石地板", "Diamond floor"},
    {PILAR_STONE, "石柱", "Stone pillar"},
    {PILAR_METAL, "金属柱", "Metal pillar"},
    {PILAR_DIAMOND, "钻石柱", "Diamond pillar"},
    {WALL_STONE, "石墙", "Stone wall"},
    {WALL_METAL, "金属墙", "Metal wall"},
    {WALL_DIAMOND, "钻石墙", "Diamond wall"},
    {WALL_WINDOW_STONE, "石窗墙", "Stone window"},
    {WALL_WINDOW_METAL, "金属窗墙", "Metal window"},
    {WALL_WINDOW_DIAMOND, "钻石窗墙", "Diamond window"},
    {WALL_DOOR_STONE, "石门框", "Stone doorway"},
    {WALL_DOOR_METAL, "金属门框", "Metal doorway"},
    {WALL_DOOR_DIAMOND, "钻石门框", "Diamond doorway"},
    {FISHING, "鱼竿", "Fishing rod"},
    {HEAT_FISH, "烤鱼", "Grilled fish"},
    {CAULDRON, "炖锅", "Cooking pot"},
    {FISH_SOUP, "鱼汤", "Fish soup"},
    {SEAWEED_SOUP, "海藻汤", "Seaweed soup"},
    {SEAWEED, "海藻", "Seaweed"},
    {FLARE, "信号枪", "Flare gun"},
    {MEAT, "生肉", "Raw meat"},
    {HEAT_MEAT, "烤肉", "Roast meat"},
};
// A raised item count stops the build until a row is added. Only rows are counted, so each type
// must be entered exactly once.
static_assert(std::size(titles) == Raft::itemTypeCount);

}  // namespace

std::string TitleOf(Raft::ItemType type) {
    // The result is used without a test for the end, which holds as long as each type has its row.
    // For WATER the search stops at the eighth row and gives "淡水" or "Fresh water".
    const Title& title = *std::ranges::find(titles, type, &Title::type);
    return Say(title.chinese, title.english);
}

}  // namespace Scenes::RaftGame
