#pragma once

#include "worldgen/chunk_generator.h"

namespace Vornhold {

/// The fill that all biomes use: an unbreakable floor, stone with ores in the bottom chunk, soil up to the surface, at
/// most one point of interest and one creature per chunk, and whatever the biome grows on top.
class CBiomeChunkGenerator : public CChunkGenerator {
public:
    CChunk* GenerateRandomChunk(CPosition3 origin, ESource source) final;

protected:
    struct SGround {
        EBlockType stone;
        EBlockType fill;
        EBlockType surface;
        EBlockType buriedTop;  ///< The top layer of a chunk where the ground goes on above it.
    };

    static constexpr float kPlantChance = 0.06f;  ///< Per column.

    CBiomeChunkGenerator(EBiomeType biome, SGround ground) : CChunkGenerator(biome), ground(ground) {}

    static bool Chance(float probability);
    /// Places a block of decoration unless the cell is taken.
    void PlaceBush(EBlockType type, CPosition3 cell);

    /// May put one small decoration on the cell above a surface block; true when it tried.
    virtual bool Decorate(CPosition3 cell) = 0;
    /// Grows a tree, or what the biome has instead, from the cell above a surface block.
    virtual void GrowTree(CPosition3 cell);

private:
    struct SPlacedPoi {
        CPosition3 origin;
        SPoiPosInfo limits;
    };

    /// The state of one chunk's fill.
    struct SFill {
        CChunk& chunk;
        ESource source;
        float treeChance;  ///< Per column.
        std::optional<SPlacedPoi> poi;
        bool hasCreature = false;
    };

    std::optional<SPlacedPoi> TryPlacePoi(CPosition3 chunkOrigin);
    void FillColumn(SFill& fill, int x, int z);
    void DecorateColumn(SFill& fill, CPosition3 surface);

    SGround ground;
};

}  // namespace Vornhold
