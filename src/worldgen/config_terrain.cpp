/*
 * Holds the tables of ores, points of interest and biome rules, owns the biome generators, and
 * makes the weighted picks. Both random picks build one weight per table row, with 0 for rows that
 * do not apply, and hand the list to PickWeighted, whose index then leads straight back to the
 * row. The biome pick also changes the caller's multipliers, which makes biomes passed over more
 * likely later.
 */
#include "worldgen/config_terrain.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/math/random.h"
#include "framework/core/debug.h"
#include "worldgen/biome_generators.h"

namespace Vornhold {
namespace {

using enum EBiomeType;
using KorvoEngine::CDebug;

// clang-format off
constexpr SPoiInfo biotopPoi[] = {
    {All, "Tower", 0.0005f},
    {All, "Small zombie fort", 0.0005f},
    {All, "Small ruin", 0.0005f},
    {Field, "Well", 0.0005f},
    {All, "Pyramid", 0.0005f},
    {All, "MiniStone", 0.0025f},
    {All, "MiniStoneIron", 0.008f},
    {All, "MiniStoneCoal", 0.008f},
    {All, "MiniStoneGold", 0.0025f},
    {All, "MiniWood", 0.005f},
    {Field, "Lake", 0.0007f},
    {All, "MiniStone", 0.005f},
};

// GetRareBlock adds these chances up in order, so their sum has to stay below 1 for plain stone to
// remain possible.
constexpr CConfigTerrain::SRareBlock blocksRareGeneratorData[] = {
    {EBlockType::Coal, 0.05f},
    {EBlockType::Diamond, 0.005f},
    {EBlockType::Ruby, 0.005f},
    {EBlockType::Gold, 0.01f},
    {EBlockType::Iron, 0.05f},
};
// clang-format on

struct SChunkGenerators {
    CFieldChunkGenerator field;
    CDesertChunkGenerator desert;
    CTundraChunkGenerator tundra;
};

Engine::RunLocal<SChunkGenerators> chunkGenerators;

/// Draws an index in proportion to its weight. Rounding can leave the highest draws without one.
std::optional<size_t> PickWeighted(std::span<const float> weights) {
    float sum = 0.f;
    for (const float weight : weights) sum += weight;

    const float draw = Engine::Random::Value();
    float reached = 0.f;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Without this skip, a draw of exactly 0 would pick a leading row of weight 0. It also
        // avoids dividing by a zero sum, since then all rows are skipped. Weights 10, 0 and 20
        // with a draw of 0.5 give index 2, as the first row reaches only 0.33.
        if (weights[i] == 0.f) continue;
        reached += weights[i] / sum;
        if (reached >= draw) return i;
    }
    return std::nullopt;
}

}  // namespace

std::span<const SPoiInfo> CConfigTerrain::BiotopPoi() {
    return biotopPoi;
}

std::span<const CConfigTerrain::SRareBlock> CConfigTerrain::BlocksRareGeneratorData() {
    return blocksRareGeneratorData;
}

std::span<const CConfigTerrain::SBiomeGenerateInfo> CConfigTerrain::ChunkGeneratorsChances() {
    // The returned span points into this array, so it has to be static.
    static const SBiomeGenerateInfo rules[] = {
        {Field, {}, 10.f, true},
        {Desert, {Tundra}, 10.f, true},
        {Tundra, {Desert}, 10.f, true},
    };
    return rules;
}

CChunkGenerator* CConfigTerrain::GetChunkGenerator(EBiomeType biome) {
    if (biome == Field) return &chunkGenerators->field;
    if (biome == Desert) return &chunkGenerators->desert;
    if (biome == Tundra) return &chunkGenerators->tundra;
    return nullptr;
}

std::vector<std::string_view> CConfigTerrain::GetAllPoiNames() {
    std::vector<std::string_view> names;
    for (const SPoiInfo& poi : biotopPoi) names.push_back(poi.name);
    return names;
}

std::optional<std::string_view> CConfigTerrain::GetRandomPoi(EBiomeType biome) {
    std::vector<float> weights;
    for (const SPoiInfo& poi : biotopPoi) {
        // Only the proportions count, not the small absolute values: some row is picked on
        // practically every call. For Field the weights sum to 0.0342, and the two MiniStone rows
        // together make up 0.0075 of that, about 22 %.
        weights.push_back(poi.biome == biome || poi.biome == All ? poi.probability : 0.f);
    }
    if (const auto row = PickWeighted(weights)) return biotopPoi[*row].name;
    CDebug::LogWarning("Spatny vypocet pravdepodobnosti vygenerovani POI");
    return std::nullopt;
}

CChunkGenerator* CConfigTerrain::GetRandomBiomeGenerator(EBiomeType last, std::span<const EBiomeType> neighbours,
                                                         std::span<int> multipliers) {
    const auto rules = ChunkGeneratorsChances();
    std::vector<float> weights;
    for (size_t i = 0; i < rules.size(); ++i) {
        // A single matching neighbour is enough to rule the biome out. Field has no such list, so
        // it keeps a positive weight as long as its multiplier is positive.
        const bool forbidden = std::ranges::find_first_of(neighbours, rules[i].possibleBiomes) != neighbours.end();
        weights.push_back(forbidden ? 0.f : rules[i].probability * static_cast<float>(multipliers[i]));
    }

    const auto chosen = PickWeighted(weights);
    if (!chosen) {
        CDebug::LogWarning("Chyba v nastaveni biom generatoru! Nikdy uz se nezmeni!");
        return GetChunkGenerator(last);
    }
    for (size_t i = 0; i < rules.size(); ++i) {
        // If Desert is chosen after Field, only Tundra grows, from 1 to 2, which doubles its
        // weight to 20. Biomes that were forbidden this time grow as well, and nothing here sets a
        // factor back.
        if (rules[i].multiplierEnabled && i != *chosen && rules[i].biome != last) ++multipliers[i];
    }
    return GetChunkGenerator(rules[*chosen].biome);
}

}  // namespace Vornhold
