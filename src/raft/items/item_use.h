#pragma once

#include <span>

#include "raft/items/item.h"

/// What using an item does. A kind is in one of the three tables at most; the others are of no use by themselves.
namespace Raft {

/// The models in the hands. Slots 0 to 5 are the axes and the picks.
namespace WeaponSlot {
inline constexpr int none = -1, hook = 6, rod = 7, flareGun = 8, count = 9;
}

struct BuildUse {
    ItemType type;
    int object;  ///< Index in `Building::objects`; stored in saves.
    int snapLayer;
    float offset = 0;  ///< Metres above the grid point, for what is placed freely.

    bool IsPlacedFreely() const { return snapLayer == Layer::surface; }
};

struct EquipUse {
    ItemType type;
    float damage;
    int slot;
};

struct ConsumeUse {
    ItemType type;
    float hunger, health;  ///< Shares of a full bar.
};

/// In the order of their objects.
std::span<const BuildUse> BuildUses();

// Null for a kind that is not used that way.
const BuildUse* BuildUseOf(ItemType type);
const EquipUse* EquipUseOf(ItemType type);
const ConsumeUse* ConsumeUseOf(ItemType type);

}  // namespace Raft
