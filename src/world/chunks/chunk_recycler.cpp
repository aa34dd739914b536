/*
 * Moves chunks between the world and a pool as the player travels. A step sideways queues the
 * chunks now too far away and requests the square of columns, a step up or down requests the
 * nearest columns, and an update without a step retires a few queued chunks. Distances and
 * requests are both measured from `oldChunkPosition`, so it has to be current before either runs.
 * `ReceiveNewChunk` draws from the pool, while `RecycleChunk` lets go of a chunk only when no read
 * or write is outstanding, read-only runs aside.
 */
#include "world/chunks/chunk_recycler.h"

#include <span>

#include "tables/config_debug.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/utility.h"
#include "worldgen/biome_controller.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {
namespace {

constexpr int kBiomeCellChunks = 15;
constexpr float kBiomeChangeChance = 0.99f;
constexpr int kStartPoolSize = 20;
constexpr int kRecyclingsPerFrame = 3;

}  // namespace

CChunkRecycler::CChunkRecycler() : oneUnitPositions(CUtility::GetNearPositionsToRange(CPosition2::zero, 1)) {}

CChunkRecycler::~CChunkRecycler() = default;

void CChunkRecycler::OnCreate() {
    SetEnabled(false);
    const EBiomeType forced = CConfigDebug::Instance().biome;
    const CPosition2 start = CPosition3(playerTransform->Position(), false).ToPosition2();
    biomeController = std::make_unique<CBiomeController>(*world);
    actualChunkGenerator = &biomeController->Init(
        start, kBiomeCellChunks, forced == EBiomeType::None ? EBiomeType::Field : forced, kBiomeChangeChance);
}

void CChunkRecycler::SetChunkVisibility(int radius) {
    chunksVisibility = radius;
    chunksVisibilityChanged = true;
    // With a radius of 8 this is 90: an origin 90 blocks away on x or z stays, one at 100 goes.
    lastVisibleChunkPos = (radius + 1) * CWorld::chunkSize;
    nearPositions = CUtility::GetNearPositionsToRange(CPosition2::zero, radius);
}

void CChunkRecycler::OnDynamicWorldGenerated() {
    oldChunkPosition = CWorld::GetClosestChunkPosition(CPosition3(playerTransform->Position(), false));
    PreinstantiateChunks(kStartPoolSize);
    SetEnabled(true);
}

void CChunkRecycler::OnUpdate() {
    const CPosition3 current = CWorld::GetClosestChunkPosition(playerTransform->Position());
    const CPosition3 previous = std::exchange(oldChunkPosition, current);

    // The flag is read first, so that a step in the same frame clears it too and the square is not
    // requested again in the next.
    if (std::exchange(chunksVisibilityChanged, false) || current.ToPosition2() != previous.ToPosition2()) {
        AddOldChunksToQueue();
        CreateNewChunksHorizontal();
    } else if (current.y == previous.y) {
        RemoveOldChunks();
    } else {
        CreateNewChunksVertical();
    }
}

void CChunkRecycler::CreateNewChunksHorizontal() {
    CreateColumnsAround(nearPositions);
}

void CChunkRecycler::CreateNewChunksVertical() {
    actualChunkGenerator->GenerateVerticalChunks(oldChunkPosition.x, oldChunkPosition.z, ESource::ChunkRecycler);
    CreateColumnsAround(oneUnitPositions);
}

void CChunkRecycler::CreateColumnsAround(const std::vector<CPosition2>& offsets) {
    // Needs at least one offset, so `SetChunkVisibility` must have filled `nearPositions` before a
    // sideways step.
    for (const CPosition2 offset : std::span(offsets).subspan(1)) {
        const CPosition2 column = oldChunkPosition.ToPosition2() + offset * CWorld::chunkSize;
        actualChunkGenerator = &biomeController->GetRandomGenerator(column);
        actualChunkGenerator->GenerateVerticalChunks(column.x, column.y, ESource::ChunkRecycler);
    }
}

bool CChunkRecycler::IsTooFar(const CChunk& chunk) const {
    return IsTooFar(chunk.position);
}

bool CChunkRecycler::IsTooFar(CPosition3 origin) const {
    // Height plays no part, so a chunk far above or below the player stays.
    const CPosition3 offset = origin - oldChunkPosition;
    return std::abs(offset.x) > lastVisibleChunkPos || std::abs(offset.z) > lastVisibleChunkPos;
}

void CChunkRecycler::AddOldChunksToQueue() {
    // By key, which spares a visit to each of thousands of chunk objects.
    for (const auto& [key, chunk] : world->currentChunks) {
        if (IsTooFar(key * CWorld::chunkSize)) chunksToRemove.Enqueue(chunk);
    }
}

void CChunkRecycler::RemoveOldChunks() {
    for (int handled = 0; handled < kRecyclingsPerFrame && chunksToRemove.Count() > 0;) {
        CChunk& chunk = *chunksToRemove.Dequeue();
        // A chunk that is back in range leaves the queue without using up the frame's share.
        if (!IsTooFar(chunk)) continue;
        FinishLoading(chunk);
        RecycleChunk(chunk);
        // Counts a refused chunk too; it stays loaded, and a later sideways step or radius change
        // queues it again if it is still too far.
        ++handled;
    }
}

void CChunkRecycler::FinishLoading(CChunk& chunk) {
    // The load queue serves the nearest first, so a chunk left behind might wait for its file for ever. It may hold
    // blocks spilled into it, which have to be merged with the file before it can be written and let go.
    if (!chunk.needsToLoad || CConfigDebug::Instance().readOnly) return;
    if (world->GetChunkByChunkPosition(chunk.position) == &chunk) world->LoadWaitingChunk(chunk);
}

void CChunkRecycler::RecycleChunk(CChunk& chunk) {
    // Generation may have dropped the chunk while it waited in the queue.
    if (world->GetChunkByChunkPosition(chunk.position) != &chunk) return;

    const CChunk::SaveState state = chunk.GetSaveState();
    // `WantsToSave`, `Saving` and `Failed` all hold the chunk back; a read-only run writes no
    // chunks, so there is no save to wait for.
    const bool isSafe = !chunk.needsToLoad && (state == CChunk::SaveState::None || state == CChunk::SaveState::Saved);
    if (isSafe || CConfigDebug::Instance().readOnly) world->RemoveChunk(chunk);
}

void CChunkRecycler::RecycleAllChunks() {
    // Queued first, because recycling takes chunks out of the very map that this loop walks.
    for (const auto& [key, chunk] : world->currentChunks) chunksToRemove.Enqueue(chunk);
    while (chunksToRemove.Count() > 0) RecycleChunk(*chunksToRemove.Dequeue());
}

CChunk* CChunkRecycler::ReceiveNewChunk(CPosition3 origin) {
    const CPosition3 aboveMin = origin - world->MinWorldSizeBlocks();
    const CPosition3 belowMax = world->MaxWorldSizeBlocks() - origin;
    // One negative distance is enough to refuse; an origin on a limit gives 0 and passes.
    // `origin.y` is in the list, so no chunk starts below 0, whatever the world's minimum.
    if (std::min({origin.y, aboveMin.x, aboveMin.y, aboveMin.z, belowMax.x, belowMax.y, belowMax.z}) < 0)
        return nullptr;
    if (world->ExistsChunkByChunkPosition(origin)) {
        throw std::logic_error("The chunk " + origin.ToString() + " is loaded already");
    }

    if (chunksQueue.empty()) PreinstantiateChunks(1);
    CChunk* chunk = chunksQueue.front();
    chunksQueue.pop_front();
    // `Init` comes first, as `AddChunk` is given only the chunk to learn its place from.
    chunk->Init(origin);
    world->AddChunk(*chunk);
    return chunk;
}

void CChunkRecycler::PreinstantiateChunks(int count) {
    for (int i = 0; i < count; ++i) AddChunkToPool(world->CreateNewChunk());
}

}  // namespace Vornhold
