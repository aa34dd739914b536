/*
 * Holds the tables that decide which creatures can appear where, how heavily each one weighs in
 * the pick, and how many enemies a day's wave has. `GetPossibleNPC` and `GetCategory` both read
 * the habitat rows, while `GetProbability` works on a single spawn record and adds the five-day
 * danger cycle through `ForDay`. The habitat and wave tables are built on first use and are
 * constant afterwards.
 */
#include "tables/config_npc.h"

#include <algorithm>

#include "framework/core/collections.h"

namespace Vornhold {
namespace {

using enum ENpcType;

constexpr bool friendly = false;
constexpr bool enemy = true;

// The kinds of one category that live in one biome. A category and biome pair may have several
// rows, which `GetPossibleNPC` joins in table order.
struct SHabitat {
    ENpcCategory category;
    EBiomeType biome;
    std::vector<ENpcType> kinds;
};

// clang-format off
constexpr std::pair<ENpcType, SNpcGeneratorData> npcGeneratorData[] = {
    {Sheep, {1, 0.5f, friendly}},
    {Horse, {1, 0.5f, friendly}},
    {Cow, {1, 0.5f, friendly}},
    {Chicken, {1, 0.5f, friendly}},
    {Pig, {1, 0.5f, friendly}},
    {Doe, {1, 0.5f, friendly}},
    {Camel, {1, 0.5f, friendly}},
    {Zombie, {1, 0.3f, 1.f, enemy}},
    {Bear, {1, 0.1f, 1.f, enemy}},
    {FingerDog, {1, 0.3f, 1.f, enemy}},
    {ZombieBasicPro, {2, 0.3f, 1.f, enemy}},
    {ZombieFatBoy, {3, 0.3f, 1.f, enemy}},
    {ZombieBee, {6, 0.3f, 1.f, enemy}},
    {Skeleton, {8, 0.3f, 1.f, enemy}},
    {ZombieSpider, {10, 0.3f, 1.f, enemy}},
};

// A kind must stay within one category across these rows, because `GetCategory` returns the
// category of the first row that lists it.
const std::vector<SHabitat>& NpcCategoriesData() {
    static const std::vector<SHabitat> habitats = {
        {ENpcCategory::Friendly, EBiomeType::All, {Horse}},
        {ENpcCategory::Friendly, EBiomeType::Field, {Sheep, Cow, Chicken, Pig, Doe}},
        {ENpcCategory::Friendly, EBiomeType::Desert, {Chicken, Pig, Camel}},
        {ENpcCategory::Friendly, EBiomeType::Tundra, {Sheep, Doe}},
        {ENpcCategory::Enemy, EBiomeType::All,
         {Zombie, ZombieFatBoy, ZombieBasicPro, ZombieBee, ZombieSpider, FingerDog, Skeleton, Bear}},
        {ENpcCategory::Enemy, EBiomeType::Field, {Zombie}},
        {ENpcCategory::Enemy, EBiomeType::Desert, {Zombie}},
        {ENpcCategory::Enemy, EBiomeType::Tundra, {Zombie}},
    };
    return habitats;
}
// clang-format on

/// Each week starts two enemies higher than the one before, and ends with a large wave.
CEnemyWaveTable MakeEnemyWaves() {
    constexpr int lastDay = 98;
    CEnemyWaveTable table;
    table.MinDistanceFromPlayer = 10.f;
    for (int day = 1; day <= lastDay; ++day) {
        const int weeks = day / 7;
        // The weekly step is 7 days less 5, hence two more enemies: day 1 has 2 and day 8 has 9 -
        // 5 = 4. Day 7 has 8 - 5 + 7 = 10, where the last 7 is the large wave's extra; on day 14
        // that extra is 14 and the total 19.
        table.Add(day, day + 1 - 5 * weeks + (day % 7 == 0 ? 7 * weeks : 0));
    }
    return table;
}

}  // namespace

// Only kinds with a daily increase, the enemies, grow more likely with time. A zombie on the night
// of day 5 weighs 1 + 0.05 + 0.5 = 1.55, and on day 6 it falls to 1.06 as the cycle restarts. The
// result may exceed 1, so it is a relative weight and not a chance.
float SNpcGeneratorData::GetProbability(bool isDay, int dayCount) const {
    const float weight = isDay ? dayProbability : nightProbability;
    if (probabilityIncreasePerDay <= 0.f) return weight;
    const int day = std::max(dayCount, 1);
    return weight + (probabilityIncreasePerDay * static_cast<float>(day) +
                     CConfigNPC::ForDay(CConfigNPC::additionalEnemyProbabilityPerDay, day));
}

void CEnemyWaveTable::Add(int day, int count) {
    KorvoEngine::AddUnique(waves, day, count);
}

int CEnemyWaveTable::GetEnemyCount(int day) const {
    const auto wave = waves.find(day);
    return wave == waves.end() ? 0 : wave->second;
}

float CConfigNPC::ForDay(const PerDay& table, int dayCount) {
    // The clamp comes before the cast, since a negative index would turn into a huge unsigned one.
    // Day 5 reads entry 4 and day 6 reads entry 0 again.
    return table[static_cast<size_t>(std::max(dayCount, 1) - 1) % table.size()];
}

std::span<const std::pair<ENpcType, SNpcGeneratorData>> CConfigNPC::NpcGeneratorData() {
    return npcGeneratorData;
}

const CEnemyWaveTable& CConfigNPC::EnemyWaveManager() {
    static const CEnemyWaveTable table = MakeEnemyWaves();
    return table;
}

ENpcCategory CConfigNPC::GetCategory(ENpcType type) {
    for (const SHabitat& habitat : NpcCategoriesData()) {
        if (std::ranges::count(habitat.kinds, type) > 0) return habitat.category;
    }
    return ENpcCategory::None;
}

std::optional<std::vector<ENpcType>> CConfigNPC::GetPossibleNPC(ENpcCategory category, EBiomeType biome) {
    std::vector<ENpcType> kinds;
    // Enemies in Field give `Zombie` from the biome's own row and again from the row for All,
    // which doubles its share if the caller weighs each entry.
    for (const EBiomeType place : {biome, EBiomeType::All}) {
        for (const SHabitat& habitat : NpcCategoriesData()) {
            if (habitat.category != category || habitat.biome != place) continue;
            kinds.insert(kinds.end(), habitat.kinds.begin(), habitat.kinds.end());
        }
    }
    if (kinds.empty()) return std::nullopt;
    return kinds;
}

}  // namespace Vornhold
