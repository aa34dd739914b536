#pragma once

#include <array>
#include <memory_resource>
#include <optional>
#include <utility>
#include <vector>

#include "world/blocks/block_type.h"
#include "world/blocks/position.h"
#include "world/world_types.h"
#include "worldgen/dynamic_terrain_generator.h"
#include "worldgen/serialized_poi.h"

namespace Vornhold {

class CChunk;
class CWorld;

/// What the generators of all biomes share: how many chunks a column has, and whether each of them is loaded from its
/// file, generated, or left closed because nobody can see it. Main thread only.
class CChunkGenerator {
public:
    /// A column and its eight neighbours.
    static constexpr std::array<CPosition2, 9> nearPositionsOneUnit = {
        {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    const EBiomeType generatorType;

    explicit CChunkGenerator(EBiomeType biome) : generatorType(biome) {}
    virtual ~CChunkGenerator() = default;

    /// Binds the generator to a scene's world and draws a new terrain seed. Everything else needs this first.
    void Init(CWorld& sceneWorld);

    /// The terrain seed, which all generators share.
    int Seed() const { return terrainGenerator->Seed(); }
    void SetSeed(int seed);
    /// The y of the generated surface block of a block column.
    int GetTerrainHeight(int x, int z) const { return terrainGenerator->GetRandomHeight(x, z); }
    /// The highest surface block of the chunk column with this origin.
    int GetMaxGeneratorHeight(int x, int z);

    /// Makes or queues, top down, every chunk of the column with this origin that is not there yet.
    void GenerateVerticalChunks(int x, int z, ESource source);
    /// Makes one chunk at once, or a closed empty one if it is hidden from the player.
    void CreateChunkContentNow(CPosition3 origin, ESource source, GeneratorStatus status);
    /// Loads what was saved of one chunk and generates the rest; false when it did neither. A damaged file is replaced
    /// by new ground, and a chunk whose file cannot be read right now goes back into the world's queue.
    bool CreateChunkContent(CPosition3 origin, ESource source, GeneratorStatus status);

    /// The ore that a draw in [0, 1] stands for; Stones beyond the chances of all ores.
    static EBlockType GetRareBlock(float draw);

    /// Raises the ground under a point of interest, and `radius` columns around it, to the height of its origin. The
    /// columns of the chunk at `chunkOrigin` are left to that chunk's own fill.
    void SetTerrainUnderPoi(EBlockType topBlock, CPosition3 poiOrigin, CPosition3 chunkOrigin, SPoiPosInfo limits,
                            int radius);

    /// Fills a chunk with the biome's ground, around whatever it holds. Null outside the world's limits.
    virtual CChunk* GenerateRandomChunk(CPosition3 origin, ESource source) = 0;

protected:
    CWorld* world = nullptr;
    float totalRareBlocksProbability = 0.f;

private:
    /// The index of the column's top chunk, and the column's status list, which this makes when it is missing.
    std::pair<int, const std::vector<GeneratorStatus>*> TopChunkIndex(int x, int z);
    bool GenerateChunk(CPosition3 origin, ESource source);

    std::optional<CDynamicTerrainGenerator> terrainGenerator;
    /// Where the nodes of `generatorCache` live: from a pool of their own, the lookups of a column crossing meet a
    /// few dense pages instead of allocations scattered over the heap.
    std::pmr::unsynchronized_pool_resource cacheNodes{{.max_blocks_per_chunk = 0, .largest_required_pool_block = 64}};
    /// The highest surface block by column, in chunks.
    std::pmr::unordered_map<CPosition2, int, CPosition2Comparer> generatorCache{&cacheNodes};
};

}  // namespace Vornhold
