#pragma once

#include "tables/npc_types.h"
#include "world/damage/damage_info.h"
#include "world/world_types.h"

namespace Vornhold {

enum class EAmbientSound { None, DayStart, NightStart };
enum class EOthersSound { None, Doors, Spikes, Tooltip, ButtonClick };
enum class EMusic { None, Forest, Rain, Desert, Night };

/// Whether a sound fades with distance.
enum class ECustomCurveId { None, DistanceScale, NoScale };

/// The category under which the sounds of each id enumeration are filed.
constexpr int SoundCategory(EPlayerSound) {
    return 1;
}
constexpr int SoundCategory(ENpcType) {
    return 2;
}
constexpr int SoundCategory(EAmbientSound) {
    return 3;
}
constexpr int SoundCategory(EWeaponType) {
    return 5;
}
constexpr int SoundCategory(EOthersSound) {
    return 6;
}

}  // namespace Vornhold
