#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "world/blocks/block_type.h"
#include "world/world_types.h"

namespace Vornhold {

class CChunkGenerator;

/// One row of the table of points of interest.
struct SPoiInfo {
    EBiomeType biome;
    std::string_view name;  ///< Of its blueprint.
    float probability;      ///< A weight among the rows that fit the biome.
};

/// The tables of world generation, and the weighted picks from them.
struct CConfigTerrain {
    /// The rule by which a new biome cell may get one biome.
    struct SBiomeGenerateInfo {
        EBiomeType biome;
        std::vector<EBiomeType> possibleBiomes;  ///< Despite the name: the neighbours that forbid this biome.
        float probability;                       ///< The base weight.
        bool multiplierEnabled;                  ///< Whether the weight grows while other biomes are chosen.
    };

    struct SRareBlock {
        EBlockType type;
        float chance;  ///< Per block of the stone layer.
    };

    static std::span<const SPoiInfo> BiotopPoi();
    static std::span<const SRareBlock> BlocksRareGeneratorData();
    static std::span<const SBiomeGenerateInfo> ChunkGeneratorsChances();

    /// The one generator of a biome, which lasts for the run; null for None and All.
    static CChunkGenerator* GetChunkGenerator(EBiomeType biome);

    /// The names in row order. A name with two rows stands twice.
    static std::vector<std::string_view> GetAllPoiNames();
    static std::optional<std::string_view> GetRandomPoi(EBiomeType biome);

    /// Picks a biome that none of the neighbours forbids. `multipliers` has one weight factor per rule; those of the
    /// biomes that are neither picked nor `last` grow by one.
    static CChunkGenerator* GetRandomBiomeGenerator(EBiomeType last, std::span<const EBiomeType> neighbours,
                                                    std::span<int> multipliers);

    /// Whether a block from this source makes its chunk count as generated. Decoration that spills over does not.
    static constexpr bool CanSetProcessedState(ESource source) {
        return source < ESource::BushGenerator || source > ESource::PoiTerrainGenerator;
    }

    /// Whether this source works behind the loading screen, so that its chunks are made at once rather than queued.
    static constexpr bool ShouldProcessChunksNow(ESource source) {
        return source >= ESource::InitWorldGenerator && source <= ESource::RespawnLoader;
    }
};

}  // namespace Vornhold
