/*
 * Holds the fixed reward tables and pays them out. Each pack is a span over a constexpr array, so
 * callers pass a view around and copy no items. The resource rewards sit in one table, from which
 * both the name and the one-item pack of a type are looked up. Grant walks a pack in order and
 * sends each item to the player manager, then its tooltip, if it has one, to the tooltip
 * controller.
 */
#include "publisher/rewards/reward_items.h"

#include <algorithm>

#include "framework/ui/tooltip_controller.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"

namespace Rewards {
namespace {

using enum Vornhold::EBlockType;

constexpr float tooltipTime = 2;  ///< Seconds.

struct ResourceRow {
    ResourceType type;
    std::string_view name;
    RewardItem item;
};

// clang-format off
constexpr RewardItem weapons[] = {
    {DiaSword, 1},
    {DiaAxe,   1},
    {DiaKnife, 1},
    {DiaSpear, 1, "成功获得强力武器"},
};
// As with the weapons, the last row alone has a tooltip, so the whole set shows one message, after
// its fourth piece.
constexpr RewardItem armor[] = {
    {DiaHelmet, 1},
    {DiaVest,   1},
    {DiaPants,  1},
    {DiaBoots,  1, "成功获得强力防具"},
};
constexpr RewardItem food[] = {
    {Meat,          50, "成功获得 肉 x50"},
    {MushroomBrown, 50, "成功获得 蘑菇 x50"},
};
constexpr RewardItem stations[] = {
    {Bed,           1, "成功获得 床 x1"},
    {Chest,         1, "成功获得 箱子 x1"},
    {Furnace,       1, "成功获得 熔炉 x1"},
    {CraftingTable, 1, "成功获得 制作台 x1"},
};
constexpr ResourceRow resources[] = {
    {ResourceType::Bed,     "Bed",     {Bed,          1, "成功获得 床 x1"}},
    {ResourceType::Meat,    "Meat",    {Meat,        20, "成功获得 肉 x20"}},
    {ResourceType::Diamond, "Diamond", {PureDiamond, 10, "成功获得 钻石 x10"}},
    {ResourceType::Stone,   "Stone",   {Stones,      20, "成功获得 石头 x20"}},
};
// clang-format on

const ResourceRow* RowOf(ResourceType type) {
    const auto* row = std::ranges::find(resources, type, &ResourceRow::type);
    return row == std::end(resources) ? nullptr : row;
}

}  // namespace

// constinit has the spans set up at compile time, so static initialisers elsewhere can read them
// in any order.
constinit const RewardPack weaponPack = weapons, armorPack = armor, foodPack = food, starterPack = stations;

std::string ToString(ResourceType type) {
    const ResourceRow* row = RowOf(type);
    return row ? std::string(row->name) : std::to_string(static_cast<int>(type));
}

RewardPack ResourcePack(ResourceType type) {
    const ResourceRow* row = RowOf(type);
    // The span points into the static table, so it stays valid for the whole run.
    return row ? RewardPack(&row->item, 1) : RewardPack();
}

void Grant(RewardPack pack) {
    Vornhold::CGameController& game = Vornhold::Game();
    for (const RewardItem& item : pack) {
        game.playerManager->AddItem(item.type, item.amount, true);
        if (!item.tooltip.empty()) game.tooltipController->AddTooltip(std::string(item.tooltip), tooltipTime);
    }
}

}  // namespace Rewards
