#pragma once

#include <span>
#include <string>
#include <string_view>

#include "world/blocks/block_type.h"

/// What the rewarded videos pay.
namespace Rewards {

/// The kinds of reward point; also their pool ids.
enum class ResourceType { Bed = 100, Meat = 101, Diamond = 102, Stone = 103 };

/// The enumerator's name; the number of any other value.
std::string ToString(ResourceType type);

struct RewardItem {
    Vornhold::EBlockType type;
    int amount;
    std::string_view tooltip{};  ///< Shown once this item has been added; may be empty.
};

/// Items in the order in which they are granted.
using RewardPack = std::span<const RewardItem>;

extern const RewardPack weaponPack, armorPack, foodPack, starterPack;

/// Empty for an unknown type.
RewardPack ResourcePack(ResourceType type);

/// Gives the player the items, with pickup toasts and tooltips. Outside survival only those two happen.
void Grant(RewardPack pack);

}  // namespace Rewards
