#pragma once

#include "world/blocks/block_type.h"

namespace Vornhold {

/// A stack of items.
struct SResource {
    EBlockType blockType = EBlockType::None;
    int amount = 0;

    bool operator==(const SResource&) const = default;
};

/// What one piece of a recipe or a smelt yields.
struct SProduct {
    SResource product;
    float produceTime = 0.f;  ///< Seconds of game time.

    bool operator==(const SProduct&) const = default;
};

/// The inventory's entry for one item type. Stacks have no limit.
struct SInventoryItem {
    bool inBottomBar = false;
    bool isEquipped = false;  ///< The piece of armor is worn.
    int amount = 0;

    constexpr SInventoryItem() = default;
    constexpr SInventoryItem(int amount, bool inBottomBar, bool isEquipped)
        : inBottomBar(inBottomBar), isEquipped(isEquipped), amount(amount) {}

    bool operator==(const SInventoryItem&) const = default;
};

}  // namespace Vornhold
