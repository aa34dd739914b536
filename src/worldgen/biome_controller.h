#pragma once

#include <vector>

#include "world/blocks/position.h"
#include "world/world_types.h"

namespace Vornhold {

class CChunkGenerator;
class CWorld;

/// Divides the ground into square cells and gives each a biome when its first chunk column is asked for. The cells are
/// not saved: after a reload, ground that is still ungenerated may get another biome.
class CBiomeController {
public:
    /// The world must outlive the controller's use.
    explicit CBiomeController(CWorld& world) : world(&world) {}

    /// Binds all chunk generators to the world, which draws a new terrain seed, and gives the start biome's generator.
    /// `chance` is how likely an undecided cell is decided when asked; otherwise the last biome is lent to the column.
    CChunkGenerator& Init(CPosition2 startColumn, int cellSizeChunks, EBiomeType startBiome, float chance);

    /// The generator for the chunk column with this origin, in blocks.
    CChunkGenerator& GetRandomGenerator(CPosition2 column);
    /// Null for None and All.
    static CChunkGenerator* GetGenerator(EBiomeType biome);
    /// None while the cell of the block column is undecided.
    EBiomeType GetBiomeFromPosition(CPosition2 column) const;

private:
    /// Truncation makes the cells along the axes twice as wide as the others.
    CPosition2 CellOf(CPosition2 column) const { return column / minimalSizeBiome; }
    EBiomeType BiomeOfCell(CPosition2 cell) const;

    CWorld* world;
    Position2Map<EBiomeType> biomeMap;
    EBiomeType lastGeneratedBiomeType = EBiomeType::None;
    int minimalSizeBiome = 150;  ///< Blocks along a cell's edge.
    float chanceToBiotopChange = 0.f;
    std::vector<int> biomeGenMultipliers;  ///< One per biome rule.
    /// The generator of the decided cell asked for last. A cell keeps its biome once it has one.
    CChunkGenerator* lastDecided = nullptr;
    CPosition2 lastDecidedCell;
};

}  // namespace Vornhold
