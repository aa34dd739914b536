#pragma once

#include <optional>

#include "world/blocks/block_type.h"
#include "world/damage/damage_info.h"

namespace Vornhold {

/// The hit of every tool, weapon, arrow and spike block.
struct CConfigWeapons {
    /// The hit of a hand that holds no weapon.
    static constexpr WeaponInfo C_HAND_WEAPON_INFO{1, EWeaponType::Hand, 0.f};

    static std::optional<WeaponInfo> FindWeaponInfo(EBlockType weapon);
    /// A hit without damage for an item that is no weapon.
    static WeaponInfo GetWeaponInfo(EBlockType weapon);
    /// False for an item that is no weapon, whatever the kind.
    static bool IsWeaponType(EBlockType weapon, EWeaponType type);
    static EBlockType GetArrowType(EWeaponMaterial material);
};

}  // namespace Vornhold
