/*
 * Turns a request for a chunk column into chunks: it works out how high the column reaches, then
 * walks down it and makes each missing chunk at once or queues it, depending on the source. Making
 * a chunk means loading its saved part first and then letting the biome's GenerateRandomChunk fill
 * in around it. The world's status lists steer this: NotGenerated skips loading, and Generated
 * skips the fill. Init must come before the rest, because the world pointer and the terrain
 * generator are empty until then.
 */
#include "worldgen/chunk_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/chunks/world_services.h"
#include "world/utility.h"
#include "worldgen/config_terrain.h"

namespace Vornhold {
namespace {

constexpr int kSize = CChunk::CHUNK_SIZE;

}  // namespace

void CChunkGenerator::Init(CWorld& sceneWorld) {
    world = &sceneWorld;
    terrainGenerator.emplace(world->generatorLimits.min, world->generatorLimits.max, Engine::Random::Range(1, 1024));
    generatorCache.clear();
    // Init can run again for another world, so the sum starts afresh. With the present ore table
    // it comes to 0.12.
    totalRareBlocksProbability = 0.f;
    for (const auto& ore : CConfigTerrain::BlocksRareGeneratorData()) totalRareBlocksProbability += ore.chance;
}

void CChunkGenerator::SetSeed(int seed) {
    terrainGenerator->SetSeed(seed);
    generatorCache.clear();
}

int CChunkGenerator::GetMaxGeneratorHeight(int x, int z) {
    // One lookup both finds and reserves the entry. The arguments must be a column's origin: the
    // key is the whole column, but the scan below starts at exactly x and z. The initial 0 is also
    // the lowest result possible.
    const auto [entry, isNew] = generatorCache.try_emplace(CPosition2(x, z) / kSize, 0);
    int& highest = entry->second;
    if (!isNew) return highest;
    for (int dx = 0; dx < kSize; ++dx) {
        for (int dz = 0; dz < kSize; ++dz) highest = std::max(highest, GetTerrainHeight(x + dx, z + dz));
    }
    return highest;
}

std::pair<int, const std::vector<GeneratorStatus>*> CChunkGenerator::TopChunkIndex(int x, int z) {
    const auto chunkCount = [this](CPosition2 column) {
        const auto found = world->allChunks2D.find(column);
        return found == world->allChunks2D.end() ? 0 : static_cast<int>(found->second.size());
    };
    const CPosition2 key = CPosition2(x, z) / kSize;
    auto found = world->allChunks2D.find(key);
    int top = found == world->allChunks2D.end() ? -1 : static_cast<int>(found->second.size()) - 1;
    if (top < 0) {
        // This takes a neighbour's chunk count, not its top index, so a neighbour with chunks 0 to
        // 2 gives 3, one above its top.
        for (const CPosition2 offset : nearPositionsOneUnit) top = std::max(top, chunkCount(key + offset));
        found = world->allChunks2D.try_emplace(key).first;
    }
    // A status list stays empty or short while its chunks wait in the queue, so it alone could cut the ground off.
    top = std::max(top, GetMaxGeneratorHeight(x, z) / kSize);
    return {std::min(top, world->maxWorldSizeChunks.y), &found->second};
}

void CChunkGenerator::GenerateVerticalChunks(int x, int z, ESource source) {
    // The column has its list from here on, and nothing takes it away.
    const auto [top, statusList] = TopChunkIndex(x, z);
    const std::vector<GeneratorStatus>& statuses = *statusList;
    for (int index = top; index >= 0; --index) {
        const CPosition3 origin(x, index * kSize, z);
        if (world->IsChunkProcessed(origin)) continue;

        // The index can lie past the end of the list, because the top may come from a neighbour or
        // from the terrain height.
        const GeneratorStatus status = CUtility::SafeGet(statuses, index);
        if (CConfigTerrain::ShouldProcessChunksNow(source)) {
            CreateChunkContentNow(origin, source, status);
        } else {
            // Queued chunks carry WorldGenerator whatever source the caller gave.
            world->AddPositionToGenerateQueue(origin, ESource::WorldGenerator, status, *this);
        }
    }
}

void CChunkGenerator::CreateChunkContentNow(CPosition3 origin, ESource source, GeneratorStatus status) {
    if (!world->IsChunkHidden(origin)) {
        CreateChunkContent(origin, source, status);
    } else if (!world->ExistsChunkByChunkPosition(origin)) {
        world->CreateEmptyChunk(origin);
    }
}

bool CChunkGenerator::CreateChunkContent(CPosition3 origin, ESource source, GeneratorStatus status) {
    bool loaded = false;
    if (status != GeneratorStatus::NotGenerated) {
        try {
            loaded = world->LoadChunk(origin, source);
        } catch (const CDamagedChunkError&) {
            // Both the local and the world's status are reset, so the code below goes on to
            // generate new ground.
            status = GeneratorStatus::NotGenerated;
            world->SetChunkGeneratorStatus(origin, status);
        } catch (const std::exception&) {
            // Returning here keeps new ground from being generated while the saved content may
            // still be readable later.
            world->AddPositionToGenerateQueue(origin, source, status, *this);
            return false;
        }
    }
    if (status == GeneratorStatus::Generated) return loaded;
    // GenerateChunk stands first so that it runs even after a successful load; the other way
    // round, a partly filled chunk would never get its ground.
    return GenerateChunk(origin, source) || loaded;
}

bool CChunkGenerator::GenerateChunk(CPosition3 origin, ESource source) {
    CChunk* chunk = GenerateRandomChunk(origin, source);
    if (!chunk) return false;

    if (chunk->blocksCount > 0) {
        chunk->SetStatus(GeneratorStatus::Generated);
        // Blocks from this source are taken to come from a file, and so do not ask to be saved themselves.
        if (source == ESource::InitDiskLoader) chunk->SaveNext();
    } else {
        if (!world->TryRemoveChunkGeneratorStatus(origin)) {
            Engine::Log::Warning("Cannot remove {} from list", origin.ToString());
        }
        world->RemoveChunk(*chunk);
    }
    // True also covers a chunk that came out empty and was removed again, so callers cannot
    // conclude from it that the chunk exists.
    return true;
}

EBlockType CChunkGenerator::GetRareBlock(float draw) {
    float reached = 0.f;
    for (const auto& ore : CConfigTerrain::BlocksRareGeneratorData()) {
        // The chances add up in table order: a draw of 0.052 passes Coal at 0.05 and stops at
        // Diamond, which reaches to 0.055. Draws clearly above 0.12 fall through to Stones.
        reached += ore.chance;
        if (draw <= reached) return ore.type;
    }
    return EBlockType::Stones;
}

void CChunkGenerator::SetTerrainUnderPoi(EBlockType topBlock, CPosition3 poiOrigin, CPosition3 chunkOrigin,
                                         SPoiPosInfo limits, int radius) {
    const CPosition2 first = poiOrigin.ToPosition2() + limits.limitMin;
    const CPosition2 last = poiOrigin.ToPosition2() + limits.limitMax;
    for (int x = first.x - radius; x <= last.x + radius; ++x) {
        for (int z = first.y - radius; z <= last.y + radius; ++z) {
            if (CWorld::GetClosestChunkPosition(CPosition3(x, chunkOrigin.y, z)) == chunkOrigin) continue;
            // With terrain at 10 and the origin at 13, blocks 10 to 12 become Ground and 13 the
            // top block. Terrain above the origin is not lowered, as the loop then does not run.
            // The source used here does not mark a chunk as generated, so neighbouring chunks
            // still get their own fill.
            for (int y = GetTerrainHeight(x, z); y <= poiOrigin.y; ++y) {
                world->CreateBlock(y == poiOrigin.y ? topBlock : EBlockType::Ground, {x, y, z}, {},
                                   ESource::PoiTerrainGenerator);
            }
        }
    }
}

}  // namespace Vornhold
