// The world's per-frame work on its queues.

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tables/layers.h"
#include "world/chunks/chunk.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {
namespace {

using Engine::Vector3;

constexpr int kMeshedBlocksPerFrame = 50;  ///< Once the rebuilt chunks hold more, the frame's work ends.
constexpr int kNewHiddenChunkObjectsPerFrame = 3;
/// Each step into a new column queues all hidden chunks again, and each takes a ray. A chunk's first ray costs far
/// more than later ones, because it makes the colliders on its way build their search trees.
constexpr int kHidingEffortPerFrame = 128;
constexpr int kEffortOfFirstHiding = 12;
constexpr int kLowPoolSize = 2;
constexpr float kHeightWeight = 1.5f;
constexpr float kNeverHiddenWithin = 10.f;
/// Blocks. A ray that leaves a chunk closer than this to an edge of a face is cast: it might graze the next face.
constexpr float kFaceMargin = 0.25f;

Vector3 CenterOf(CPosition3 origin) {
    return origin.ToVector3() + static_cast<float>(CChunk::CHUNK_SIZE_HALF);
}

/// The horizontal distance, shortened for a chunk above the player and lengthened for one below.
float PriorityDistance(Vector3 player, Vector3 center) {
    const Vector3 offset = player - center;
    return kHeightWeight * offset.y + Engine::Length(Engine::Vector2(offset.x, offset.z));
}

bool BlocksSight(const CChunk* chunk) {
    return chunk && (chunk->Solid() || chunk->Hidden());
}

/// The step to the neighbour through whose face a ray from a chunk's centre leaves the chunk, when it leaves well
/// inside that face. The chunk spans half a block beyond its outer cells, so the centre lies 4.5 blocks from the faces
/// ahead of its origin and 5.5 from those behind.
std::optional<CPosition3> SideLeftThrough(Vector3 direction) {
    constexpr float kAhead = CChunk::CHUNK_SIZE_HALF - 0.5f;
    constexpr float kBehind = CChunk::CHUNK_SIZE_HALF + 0.5f;
    constexpr CPosition3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    int axis = -1;
    float leaving = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        if (direction[a] == 0.f) continue;
        const float along = (direction[a] > 0.f ? kAhead : -kBehind) / direction[a];
        if (along < leaving) {
            leaving = along;
            axis = a;
        }
    }
    if (axis < 0) return std::nullopt;
    for (int a = 0; a < 3; ++a) {
        const float at = direction[a] * leaving;
        if (a != axis && (at <= kFaceMargin - kBehind || at >= kAhead - kFaceMargin)) return std::nullopt;
    }
    return direction[axis] > 0.f ? kAxes[axis] : CPosition3::zero - kAxes[axis];
}

/// Whether all of a chunk's colliders stay inside its cells. A cube's faces and a cell's box do; a model may reach out
/// of its cells, as an open door does.
bool StaysInItsCells(const CChunk* chunk) {
    return !chunk || chunk->onlyFullBlocks || !chunk->meshCollider->IsEnabled();
}

/// What the ray from a chunk's centre toward the player would first hit, where that is sure without casting it:
/// whether that chunk blocks sight, or nothing when it is not sure. A ray never hits the box that it starts in. When
/// the chunk has no colliders of its own besides that box, and those of the chunks around stay in their cells, nothing
/// reaches into the chunk; so a ray that leaves it well inside a face into a neighbour closed by its box hits that box
/// first.
std::optional<bool> BlocksSightBeyond(const CWorld& world, CPosition3 origin, Vector3 direction) {
    const CChunk* self = world.GetChunkByChunkPosition(origin, CPosition3::zero);
    if (self && (!self->Empty() || self->meshCollider->IsEnabled())) return std::nullopt;

    const std::optional<CPosition3> side = SideLeftThrough(direction);
    if (!side) return std::nullopt;
    const CChunk* next = world.GetChunkByChunkPosition(origin, *side);
    if (!next || !next->mainBoxCollider->IsEnabled()) return std::nullopt;

    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                const CPosition3 offset(x, y, z);
                if (offset == CPosition3::zero || offset == *side) continue;
                if (!StaysInItsCells(world.GetChunkByChunkPosition(origin, offset))) return std::nullopt;
            }
        }
    }
    return BlocksSight(next);
}

template <class T>
T TakeFront(std::deque<T>& queue) {
    T front = queue.front();
    queue.pop_front();
    return front;
}

}  // namespace

void CWorld::OnUpdate() {
    SaveChunksFromQueue(true);
    if (UpdateMeshesWithinBudget() || LoadClosestChunkFromQueue() || GenerateClosestChunkFromQueue()) return;

    if (!chunksToReduceMesh.empty()) {
        TakeFront(chunksToReduceMesh)->ReduceColliderMesh();
    } else if (chunkRecycler->UnusedChunks() <= kLowPoolSize) {
        chunkRecycler->PreinstantiateChunks(1);
    }
}

bool CWorld::HasPendingWork() const {
    return !(chunksToUpdate.empty() && chunksToLoad.empty() && chunksToGenerateList.empty() &&
             chunksToReduceMesh.empty());
}

void CWorld::SaveChunksFromQueue(bool async) {
    for (std::size_t i = chunksToSave.size(); i-- > 0;) {
        CChunk& chunk = *chunksToSave[i];
        if (chunk.needsToLoad) continue;
        chunksToSave.erase(chunksToSave.begin() + static_cast<std::ptrdiff_t>(i));
        if (chunk.GetSaveState() == CChunk::SaveState::WantsToSave) chunk.Save(async);
    }
}

void CWorld::SaveAllChunks() {
    for (const auto& [key, chunk] : currentChunks) {
        // The file of a hidden chunk holds ground that has not been read.
        if (!chunk->Hidden()) chunk->Save(true);
    }
}

void CWorld::RetryFailedSaves() {
    // A write still under way is left to finish: queued again, each would come after all the others, and a worker
    // that was behind would never catch up.
    WriteUnsavedChunks(true, false);
}

void CWorld::WriteUnsavedChunks(bool async, bool alsoUnderWay) {
    for (const auto& [key, chunk] : currentChunks) {
        const CChunk::SaveState state = chunk->GetSaveState();
        if (state == CChunk::SaveState::Failed || (alsoUnderWay && state == CChunk::SaveState::Saving)) {
            chunk->SaveNext();
        }
    }
    SaveChunksFromQueue(async);
}

void CWorld::ProcessAllQueues() {
    chunksToGenerateList.clear();
    chunksToGenerateHashSet.Clear();
    WriteUnsavedChunks(false, true);
}

bool CWorld::UpdateMeshesWithinBudget() {
    int blocks = 0;
    while (!chunksToUpdate.empty() && blocks <= kMeshedBlocksPerFrame) {
        CChunk& chunk = *TakeFront(chunksToUpdate);
        chunk.UpdateMesh();
        blocks += chunk.blocksCount;
    }
    return blocks > kMeshedBlocksPerFrame;
}

void CWorld::UpdateChunksInQueue() {
    while (!chunksToUpdate.empty()) TakeFront(chunksToUpdate)->UpdateMesh();
}

void CWorld::AddChunkToLoadQueue(CPosition3 origin, ESource source) {
    const auto same = [&](const SLoadRequest& request) { return request.origin == origin && request.source == source; };
    if (std::ranges::none_of(chunksToLoad, same)) chunksToLoad.push_back({origin, source});
}

bool CWorld::LoadClosestChunkFromQueue() {
    if (chunksToLoad.empty()) return false;

    // A file that cannot be read waits behind all others, so that it holds nothing up.
    const Vector3 player = playerTransform->Position();
    const auto next = std::ranges::min_element(chunksToLoad, {}, [&](const SLoadRequest& request) {
        return std::pair(request.failures, Engine::Distance(player, CenterOf(request.origin)));
    });
    SLoadRequest request = *next;
    chunksToLoad.erase(next);
    if (ServeLoadRequest(request)) return true;
    chunksToLoad.push_back(request);
    return false;
}

bool CWorld::LoadWaitingChunk(CChunk& chunk) {
    const auto waiting = std::ranges::find(chunksToLoad, chunk.position, &SLoadRequest::origin);
    if (waiting == chunksToLoad.end()) return false;

    // Blocks from the file may spill into other chunks and add to the queue.
    SLoadRequest request = *waiting;
    chunksToLoad.erase(waiting);
    if (!ServeLoadRequest(request)) {
        chunksToLoad.push_back(request);
        return false;
    }
    std::erase_if(chunksToLoad, [&](const SLoadRequest& other) { return other.origin == chunk.position; });
    return true;
}

bool CWorld::ServeLoadRequest(SLoadRequest& request) {
    // Placing the file's blocks may mark the chunk as generated, though they were only spilled into it.
    GeneratorStatus status = GetChunkGeneratorStatus(request.origin);
    try {
        LoadChunk(request.origin, request.source);
    } catch (const CDamagedChunkError&) {
        status = GeneratorStatus::NeedsToGenerate;
    } catch (const std::exception& error) {
        if (request.failures++ == 0) Engine::Log::Warning(error.what());
        return false;
    }
    if (CChunk* chunk = GetChunkByChunkPosition(request.origin)) {
        chunk->needsToLoad = false;
        if (status != GeneratorStatus::NotGenerated) chunk->SetStatus(status);
    }
    return true;
}

void CWorld::AddPositionToGenerateQueue(CPosition3 origin, ESource source, GeneratorStatus status,
                                        CChunkGenerator& generator) {
    if (chunksToGenerateHashSet.Insert(origin)) {
        chunksToGenerateList.push_back({origin, source, status, &generator, generationRound});
    }
}

bool CWorld::GenerateClosestChunkFromQueue() {
    ++generationRound;
    SHidingBudget budget{kHidingEffortPerFrame, kNewHiddenChunkObjectsPerFrame};
    while (const std::optional<GenerateQueueData> request = TakeClosestRequest(budget)) {
        // A neighbour's tree or door may have brought the file in already; a second load would undo digging.
        const CChunk* loaded = GetChunkByChunkPosition(request->position);
        if (request->generatorStatus == GeneratorStatus::Generated && loaded && loaded->processed) continue;

        // While the request waited, the chunk may have been given blocks, saved and recycled.
        GeneratorStatus status = request->generatorStatus;
        if (!loaded || loaded->Hidden()) status = GetChunkGeneratorStatus(request->position);
        if (request->chunkGenerator->CreateChunkContent(request->position, request->source, status)) return true;
    }
    return budget.IsSpent();
}

std::optional<CWorld::GenerateQueueData> CWorld::TakeClosestRequest(SHidingBudget& budget) {
    if (chunksToGenerateList.empty()) return std::nullopt;

    const Vector3 player = playerTransform->Position();
    const auto reach = static_cast<float>(chunkRecycler->LastVisibleChunkPos());
    float bestDistance = std::numeric_limits<float>::max();
    std::optional<GenerateQueueData> best;

    std::erase_if(chunksToGenerateList, [&](const GenerateQueueData& request) {
        // A request that failed in this very round waits for the next one.
        if (budget.IsSpent() || request.round == generationRound) return false;

        const Vector3 center = CenterOf(request.position);
        const float distance = PriorityDistance(player, center);
        if (distance >= bestDistance) {
            if (std::abs(center.x - player.x) <= reach && std::abs(center.z - player.z) <= reach) return false;
        } else if (IsChunkHidden(request.position)) {
            const bool isNew = !ExistsChunkByChunkPosition(request.position);
            budget.effort -= isNew ? kEffortOfFirstHiding : 1;
            if (isNew && CreateEmptyChunk(request.position)) --budget.newObjects;
        } else {
            bestDistance = distance;
            best = request;
            return false;
        }
        chunksToGenerateHashSet.Erase(request.position);
        return true;
    });
    if (!best || budget.IsSpent()) return std::nullopt;

    chunksToGenerateList.erase(std::ranges::find(chunksToGenerateList, best->position, &GenerateQueueData::position));
    chunksToGenerateHashSet.Erase(best->position);
    return best;
}

bool CWorld::IsChunkHidden(CPosition3 origin) const {
    const Vector3 player = playerTransform->Position();
    const Vector3 center = CenterOf(origin);
    const float distance = PriorityDistance(player, center);
    if (distance <= kNeverHiddenWithin || !BlocksSight(GetChunkByChunkPosition(origin, CPosition3::up))) return false;

    if (const std::optional<bool> known = BlocksSightBeyond(*this, origin, player - center)) return *known;
    const auto hit = Engine::Physics::RaycastNearFirst(center, player - center, 2.f * distance, {LayerMasks::Chunk});
    return hit && BlocksSight(hit->object->GetComponent<CChunk>());
}

}  // namespace Vornhold
