#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "tables/npc_types.h"
#include "world/blocks/block_type.h"
#include "world/world_types.h"

namespace Vornhold {

/// When and how likely one kind of creature spawns.
struct SNpcGeneratorData {
    int minDaysCount;  ///< The first day on which it may spawn.
    float dayProbability;
    float nightProbability;
    float probabilityIncreasePerDay;

    constexpr SNpcGeneratorData(int minDaysCount, float dayProbability, float nightProbability, bool isEnemy)
        : minDaysCount(minDaysCount),
          dayProbability(dayProbability),
          nightProbability(nightProbability),
          probabilityIncreasePerDay(isEnemy ? 0.01f : 0.f) {}
    constexpr SNpcGeneratorData(int minDaysCount, float probability, bool isEnemy)
        : SNpcGeneratorData(minDaysCount, probability, probability, isEnemy) {}

    /// The kind's weight in the pick of a creature. A day count below 1 counts as day 1.
    float GetProbability(bool isDay, int dayCount) const;
};

/// How many enemies each night brings.
class CEnemyWaveTable {
public:
    float MinDistanceFromPlayer = 0.f;  ///< Metres.

    /// Throws `std::invalid_argument` for a day that already has its wave.
    void Add(int day, int count);
    /// 0 for a day without a wave.
    int GetEnemyCount(int day) const;

private:
    std::map<int, int> waves;
};

/// What the game knows about the kinds of creature.
struct CConfigNPC {
    /// The danger rises over five days and then starts over.
    using PerDay = std::array<float, 5>;

    static constexpr PerDay additionalEnemyProbabilityPerDay = {0.f, 0.05f, 0.1f, 0.15f, 0.5f};
    static constexpr PerDay increaseEnemyVisibilityRangeAtNightPerDay = {0.5f, 1.f, 1.1f, 1.2f, 2.f};
    static constexpr std::array prioritizedBlocksForEnemy = {
        EBlockType::Fence01, EBlockType::DoorWood, EBlockType::DoorIron, EBlockType::DoorGold,
        EBlockType::DoorDia, EBlockType::Chest,    EBlockType::Furnace,  EBlockType::Bed,
    };

    /// The entry of a per-day table for a day. A day count below 1 counts as day 1.
    static float ForDay(const PerDay& table, int dayCount);

    /// Every kind with its spawn record, in the order that the weighted pick walks.
    static std::span<const std::pair<ENpcType, SNpcGeneratorData>> NpcGeneratorData();
    static const CEnemyWaveTable& EnemyWaveManager();

    static ENpcCategory GetCategory(ENpcType type);
    /// The kinds that live in the biome, then those that live everywhere; a kind may stand twice. Nothing for the
    /// category None.
    static std::optional<std::vector<ENpcType>> GetPossibleNPC(ENpcCategory category, EBiomeType biome);
};

}  // namespace Vornhold
