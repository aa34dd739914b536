/*
 * Fills one chunk with a biome's terrain, column by column from the bottom up.
 * `GenerateRandomChunk` finds or requests the chunk, may place a point of interest, and then runs
 * `FillColumn`, which passes exposed surfaces to `DecorateColumn` for a creature, a decoration or
 * a tree. An `SFill` carries the state these steps share: the chunk, the source, the tree chance,
 * the placed point of interest and whether a creature exists yet.
 */
#include "worldgen/biome_chunk_generator.h"

#include <algorithm>

#include "engine/math/random.h"
#include "framework/core/debug.h"
#include "tables/config_debug.h"
#include "world/chunks/chunk.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/chunks/world_services.h"
#include "worldgen/config_terrain.h"
#include "worldgen/poi_generator.h"
#include "worldgen/tree_generator.h"

namespace Vornhold {
namespace {

namespace Random = Engine::Random;

constexpr int kSize = CChunk::CHUNK_SIZE;
constexpr float kMaxTreeChance = 0.016f;   ///< Per column.
constexpr float kCreatureChance = 0.003f;  ///< Per column.
constexpr float kPoiChance = 0.05f;        ///< Per chunk.
constexpr int kPoiMargin = 2;              ///< Columns between a point of interest's origin and the chunk's edge.

/// The first y above the stone layer.
int StoneHeight(int x, int z) {
    // Noise of 0.5 gives 0.5 * 6 + 4 = 7, so stone reaches up to y = 6.
    return static_cast<int>(Engine::PerlinNoise(static_cast<float>(x) * 0.1f, static_cast<float>(z) * 0.1f) * 6.f) + 4;
}

}  // namespace

CChunk* CBiomeChunkGenerator::GenerateRandomChunk(CPosition3 origin, ESource source) {
    // Drawn once per chunk, so some chunks come out wooded and others nearly bare.
    const float treeChance = Random::Range(0.f, kMaxTreeChance);
    CChunk* chunk = world->GetChunkByChunkPosition(origin);
    if (!chunk) chunk = world->chunkRecycler->ReceiveNewChunk(origin);
    if (!chunk) {
        KorvoEngine::CDebug::Log("Cannot generate chunk in ", origin, ", ", source);
        return nullptr;
    }
    chunk->biomeType = generatorType;

    // The point of interest goes in first: the ground never replaces a block.
    SFill fill{*chunk, source, treeChance, chunk->poiY < 0 ? TryPlacePoi(origin) : std::nullopt};
    // Stored relative to the chunk's origin. It must be set before the columns are filled, because
    // a value of 0 or more stops trees from growing.
    if (fill.poi) chunk->poiY = static_cast<std::int16_t>(fill.poi->origin.y - origin.y);
    for (int x = origin.x; x < origin.x + kSize; ++x) {
        for (int z = origin.z; z < origin.z + kSize; ++z) FillColumn(fill, x, z);
    }
    if (fill.poi) SetTerrainUnderPoi(ground.surface, fill.poi->origin, origin, fill.poi->limits, 0);
    return chunk;
}

std::optional<CBiomeChunkGenerator::SPlacedPoi> CBiomeChunkGenerator::TryPlacePoi(CPosition3 chunkOrigin) {
    if (!Chance(kPoiChance)) return std::nullopt;
    const int x = chunkOrigin.x + Random::Range(kPoiMargin, kSize - kPoiMargin);
    const int z = chunkOrigin.z + Random::Range(kPoiMargin, kSize - kPoiMargin);
    const CPosition3 origin(x, GetTerrainHeight(x, z), z);
    // The surface must lie in this chunk and below its last layer; otherwise the chunk goes
    // without a point of interest.
    if (origin.y < chunkOrigin.y || origin.y >= chunkOrigin.y + CChunk::LAST_BLOCK) return std::nullopt;
    if (CConfigDebug::Instance().noGeneratePOI) return std::nullopt;

    const auto name = CConfigTerrain::GetRandomPoi(generatorType);
    const auto limits = name ? world->poiGenerator->SetPoi(origin, *name) : std::nullopt;
    if (!limits) return std::nullopt;
    return SPlacedPoi{origin, *limits};
}

void CBiomeChunkGenerator::FillColumn(SFill& fill, int x, int z) {
    const int bottom = fill.chunk.position.y;
    const int height = GetTerrainHeight(x, z);
    // The ground ends below this chunk, so the column stays empty.
    if (height < bottom) return;

    const bool underPoi = fill.poi && fill.poi->limits.Contains({x - fill.poi->origin.x, z - fill.poi->origin.z});
    const bool isSurface = height < bottom + kSize;
    // Under a point of interest the ground is levelled to its origin. Elsewhere it ends at the
    // terrain height or at the chunk's last layer, whichever is lower.
    const int top = underPoi ? fill.poi->origin.y : std::min(height, bottom + CChunk::LAST_BLOCK);

    int y = bottom;
    // Each call places one block and moves `y` up, so the order of the calls is the order of the
    // layers.
    const auto stack = [&](EBlockType type) { world->CreateBlock(type, {x, y++, z}, {}, fill.source, &fill.chunk); };
    if (bottom == 0) {
        stack(EBlockType::DarkMaterial);
        for (const int stoneEnd = std::min(StoneHeight(x, z), top); y < stoneEnd;) {
            const float draw = Random::Value();
            // One draw decides both whether the block is rare and which rare block it is.
            stack(draw < totalRareBlocksProbability ? GetRareBlock(draw) : ground.stone);
        }
    }
    while (y < top) stack(ground.fill);
    // Fails only when `top` is 0 in the lowest chunk: the dark layer already fills that cell and
    // `y` is 1.
    if (y == top) stack(isSurface ? ground.surface : ground.buriedTop);

    if (isSurface && !underPoi) DecorateColumn(fill, {x, top, z});
}

void CBiomeChunkGenerator::DecorateColumn(SFill& fill, CPosition3 surface) {
    if (!fill.hasCreature && Chance(kCreatureChance)) {
        // If no creature appears, later columns may try again, but this column still gets no
        // plant.
        fill.hasCreature = world->Host().GenerateRandomNpcOnBlock(surface.x, surface.y, surface.z);
        return;
    }
    const CPosition3 above = surface + CPosition3::up;
    // The order sets the priority: a tree gets its chance only where `Decorate` returned false.
    if (!Decorate(above) && fill.chunk.poiY < 0 && Chance(fill.treeChance)) GrowTree(above);
}

void CBiomeChunkGenerator::GrowTree(CPosition3 cell) {
    world->treeGenerator->GenerateRandomTree(cell, generatorType);
}

bool CBiomeChunkGenerator::Chance(float probability) {
    return Random::Value() < probability;
}

void CBiomeChunkGenerator::PlaceBush(EBlockType type, CPosition3 cell) {
    // Uses its own source instead of the chunk's, so the world can tell bushes from terrain.
    world->CreateBlock(type, cell, {}, ESource::BushGenerator);
}

}  // namespace Vornhold
