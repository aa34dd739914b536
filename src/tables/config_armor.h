#pragma once

#include <optional>

#include "world/blocks/block_type.h"

namespace Vornhold {

/// Where each piece of armor is worn and how much it protects.
struct CConfigArmor {
    /// Also the index of the slot in the armor tab.
    enum class EArmorType { Helmet, Vest, Pants, Boots };

    /// Nothing for an item that is no armor.
    static std::optional<EArmorType> GetArmorCategory(EBlockType item);
    /// Armor points; 0 for an item that is no armor.
    static int GetArmorPower(EBlockType item);
};

}  // namespace Vornhold
