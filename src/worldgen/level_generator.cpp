/*
 * Builds the level around a position step by step, yielding the percentage done after each chunk
 * column so that the caller can show progress. Normal worlds go through the chunk generator, while
 * the editor modes get a flat slab, laid block by block or loaded where the world already knows
 * the column. WhyNotBuildable tests a request without building anything. The remaining code fits
 * the editor's guides and the border walls to the size of the map or world.
 */
#include "worldgen/level_generator.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "tables/config_debug.h"
#include "world/chunks/chunk.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/chunks/world_services.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {
namespace {

constexpr int kSize = CChunk::CHUNK_SIZE;
constexpr ESource kPlainSource = ESource::InitWorldGenerator;
/// As many as the level of the longest render distance holds, 17 by 17 columns of the world's full height.
constexpr long long kMaxLevelChunks = 17 * 17 * 32;

bool IsEditor(EGameMode mode) {
    return mode == EGameMode::EditorPoi || mode == EGameMode::EditorMap;
}

/// The origins of the chunk columns that cover a rectangle of block columns, x by x.
std::vector<CPosition2> ColumnsOver(CPosition2 first, CPosition2 last) {
    std::vector<CPosition2> columns;
    for (int x = CWorld::GetClosestChunkCoord(first.x); x <= last.x; x += kSize) {
        for (int z = CWorld::GetClosestChunkCoord(first.y); z <= last.y; z += kSize) columns.emplace_back(x, z);
    }
    return columns;
}

float Percent(size_t done, size_t total) {
    // Reaches exactly 100 on the last column. The total must not be 0, which holds because the
    // callers ask only from inside their loops over the columns.
    return static_cast<float>(done * 100) / static_cast<float>(total);
}

/// Moves a wall along one level axis (0 is x, 2 is z) and stretches it along the other.
void PlaceWall(Engine::BoxCollider& wall, int axis, int place, int length) {
    Engine::Vector3 center = wall.Center();
    Engine::Vector3 size = wall.Size();
    center[axis] = static_cast<float>(place);
    // 2 - axis swaps the two level axes, 0 for 2 and 2 for 0. The wall's height and thickness stay
    // as they are.
    size[2 - axis] = static_cast<float>(length);
    wall.SetCenter(center);
    wall.SetSize(size);
}

}  // namespace

void CLevelGenerator::OnStart() {
    // The dynamic level and the queueing of unreadable chunks go through this pointer, so it has
    // to be set before a level is generated.
    chunkGenerator = &world->chunkRecycler->ActualChunkGenerator();
}

std::optional<std::string> CLevelGenerator::WhyNotBuildable(int x, int z) const {
    const CPosition3 min = world->MinWorldSizeBlocks();
    // The limit is the origin of the last chunk, so the rest of that chunk is added to reach its
    // last block.
    const CPosition3 max = world->MaxWorldSizeBlocks() + CPosition3(kSize - 1, kSize - 1, kSize - 1);
    if (x < min.x || x > max.x || z < min.z || z > max.z) {
        return fmt::format("the column {}, {} lies outside the world's limits, {} to {}", x, z, min.ToString(),
                           max.ToString());
    }
    // All ground grows up from height 0.
    if (min.y != 0) return fmt::format("the world's limits begin at height {}", min.y);
    if (!IsEditor(world->gameMode)) return std::nullopt;

    const CPosition3 size = Plain().size;
    if (std::min({size.x, size.y, size.z}) < 0) return "the map's size is negative";
    // The size counts blocks to either side of 0, so a row runs from -half to half. The 1LL makes
    // the product below 64 bits wide, so that a huge map cannot overflow it and slip under the
    // limit.
    const auto rows = [](int half) {
        return (CWorld::GetClosestChunkCoord(half) - CWorld::GetClosestChunkCoord(-half)) / kSize + 1LL;
    };
    // Rounds up, so a height of 1 still takes a whole layer, and a height of 0 takes none. Blocks
    // above the world's top are not counted.
    const long long layers = (std::min(size.y, max.y + 1) + kSize - 1) / kSize;
    if (rows(size.x) * rows(size.z) * layers > kMaxLevelChunks) {
        return fmt::format("the map of {} blocks would need more than {} chunks", size.ToString(), kMaxLevelChunks);
    }
    return std::nullopt;
}

CLevelGenerator::SPlain CLevelGenerator::Plain() const {
    if (world->gameMode == EGameMode::EditorMap)
        return {world->editorMapSize, world->editorInsideBlock, world->editorTopBlock};
    // Reaches 30 blocks to either side of 0, so 61 by 61 columns. At a height of 1 the only layer
    // is the top one, so all of it is Grass.
    return {{30, 1, 30}, EBlockType::Ground, EBlockType::Grass};
}

// Not a coroutine itself, so the mode is read at the moment of the call and not when the result is
// first advanced.
Engine::Generator<float> CLevelGenerator::GenerateLevel(int x, int z, ESource source) {
    // Not at the scene's start, when a world that is about to be loaded still has the mode of the one before.
    terrainType = IsEditor(world->gameMode) ? ETerrainType::Plain : ETerrainType::Dynamic;
    if (terrainType == ETerrainType::Dynamic) return GenerateDynamicLevel(x, z, source);
    return GeneratePlainLevel(Plain());
}

Engine::Generator<float> CLevelGenerator::GenerateDynamicLevel(int x, int z, ESource source) {
    // Gives 2 * chunksVisibility + 1 columns along each axis; a visibility of 8 makes 17 by 17, or
    // 289.
    const int reach = chunksVisibility * kSize;
    const std::vector<CPosition2> columns = ColumnsOver({x - reach, z - reach}, {x + reach, z + reach});
    for (size_t i = 0; i < columns.size(); ++i) {
        chunkGenerator->GenerateVerticalChunks(columns[i].x, columns[i].y, source);
        // The test for hidden chunks needs the colliders of the columns before.
        world->UpdateChunksInQueue();
        co_yield Percent(i + 1, columns.size());
    }
}

// The plain is taken by value because the coroutine outlives the call, and the caller passes a
// temporary.
Engine::Generator<float> CLevelGenerator::GeneratePlainLevel(SPlain plain) {
    const CPosition2 corner = plain.size.ToPosition2();
    const std::vector<CPosition2> columns = ColumnsOver(corner * -1, corner);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (const auto known = world->allChunks2D.find(columns[i] / kSize); known != world->allChunks2D.end()) {
            LoadVerticalChunks(columns[i], known->second, plain);
        } else {
            GeneratePlainColumn(columns[i], plain);
        }
        co_yield Percent(i + 1, columns.size());
    }
}

void CLevelGenerator::GeneratePlainColumn(CPosition2 origin, const SPlain& plain, int firstY, int endY) {
    const CPosition3 size = plain.size;
    for (int x = std::max(origin.x, -size.x); x < std::min(origin.x + kSize, size.x + 1); ++x) {
        for (int z = std::max(origin.y, -size.z); z < std::min(origin.y + kSize, size.z + 1); ++z) {
            for (int y = std::max(firstY, 0); y < std::min(endY, size.y); ++y) {
                // With a height of 3, layers 0 and 1 get the inside block and layer 2 the top
                // block. The test uses the whole map's height, so it also holds when only one
                // chunk's share is laid.
                world->CreateBlock(y == size.y - 1 ? plain.top : plain.inside, {x, y, z}, {}, kPlainSource);
            }
        }
    }
    // Goes over all chunks the world currently holds, not just those of this column.
    for (const auto& [key, chunk] : world->currentChunks) chunk->SetStatus(GeneratorStatus::Generated);
}

void CLevelGenerator::LoadVerticalChunks(CPosition2 origin, std::vector<GeneratorStatus> statuses,
                                         const SPlain& plain) {
    // The list is a copy, so changes made to the world's own list during loading do not disturb
    // this loop. An empty list starts the index at -1, and nothing is loaded.
    for (int index = std::min(world->maxWorldSizeChunks.y, static_cast<int>(statuses.size()) - 1); index >= 0;
         --index) {
        if (statuses[index] == GeneratorStatus::NotGenerated) continue;
        const CPosition3 chunkOrigin(origin.x, index * kSize, origin.y);
        try {
            world->LoadChunk(chunkOrigin, kPlainSource);
        } catch (const CDamagedChunkError&) {
            // The file has been moved aside, so the queue would find nothing to load: the chunk's share of the flat
            // ground is laid again at once.
            GeneratePlainColumn(origin, plain, chunkOrigin.y, chunkOrigin.y + kSize);
        } catch (const std::exception&) {
            // The saved status goes along, so that a later attempt knows there is something to
            // load.
            world->AddPositionToGenerateQueue(chunkOrigin, kPlainSource, statuses[index], *chunkGenerator);
        }
    }
}

void CLevelGenerator::SetEditorHelpers() {
    const CConfigDebug& debug = CConfigDebug::Instance();
    if (!IsEditor(debug.gameMode)) return;

    const Engine::Vector3 size = world->editorMapSize.ToVector3();
    if (!debug.noEditorModeHelpers) {
        editorHelpers->SetActive(true);
        editorHelpers->transform->SetPosition({0.f, size.y - 1.f, 0.f});
        // The guides are found by their order among the children, so the scene must keep at least
        // three, with these two second and third.
        const auto& guides = editorHelpers->transform->Children();
        guides[1]->SetLocalScale({size.x * 0.2f, 0.6f, 0.005f});
        guides[2]->SetLocalScale({0.005f, 0.6f, size.z * 0.2f});
    }
    if (debug.gameMode == EGameMode::EditorMap) {
        // The extra 1 is the column at 0: a size of 30 spans 61 blocks and gives a scale of 6.1.
        groundCollider->transform->SetLocalScale({(2.f * size.x + 1.f) / 10.f, 1.f, (2.f * size.z + 1.f) / 10.f});
    }
}

void CLevelGenerator::ComputeBorders() {
    const CPosition3 max = world->MaxWorldSizeBlocks();
    const CPosition3 span = world->WorldSizeBlocks();
    // The limit is the last chunk's origin, so adding a chunk's size gives the first coordinate
    // past the world. The south and west walls mirror the maximum and never read the minimum,
    // which relies on limits that are symmetric about 0. Twice the span makes the walls overlap at
    // the corners.
    PlaceWall(*northCollider, 2, max.z + kSize, 2 * span.x);
    PlaceWall(*southCollider, 2, -max.z - kSize - 1, 2 * span.x);
    PlaceWall(*eastCollider, 0, max.x + kSize, 2 * span.z);
    PlaceWall(*westCollider, 0, -max.x - kSize - 1, 2 * span.z);
}

}  // namespace Vornhold
