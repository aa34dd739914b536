/*
 * Finds chunks and blocks by world position and does the bookkeeping that those lookups rest on. A
 * cell is rounded down to its chunk's origin, which is tried against the last chunk found and then
 * against chunkIndex and currentChunks. AddChunk and RemoveChunk change the map and the index
 * together, and OnChunkStatusChanged passes a changed processed flag on to the index. Generator
 * statuses live apart in allChunks2D, so they can be asked for chunks that are not loaded.
 * OnCreate has to run before CreateLight, as it sets up the pool of lights.
 */
#include "world/chunks/world.h"

#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk.h"
#include "world/chunks/chunk_recycler.h"
#include "world/utility.h"
#include "worldgen/poi_generator.h"
#include "worldgen/tree_generator.h"

namespace Vornhold {

// The header just declares CTreeGenerator and CPoiGenerator. Their unique_ptr members need the
// full types for deletion, so both of these are defined here.
CWorld::CWorld() = default;
CWorld::~CWorld() = default;

void CWorld::OnCreate() {
    poolManager.Init();
    // Behind the loading screen: reading a model when the first chest or door comes into view would hold up a frame.
    CConfigBlocks::LoadModels();
    treeGenerator = std::make_unique<CTreeGenerator>(*this);
    poiGenerator = std::make_unique<CPoiGenerator>(*this);
}

IWorldHost& CWorld::Host() const {
    static IWorldHost nobody;
    return host ? *host : nobody;
}

CChunk* CWorld::GetChunkByChunkPosition(CPosition3 origin) const {
    if (CChunk* cached = GetChunkFromCache(); cached && cached->position == origin) return cached;
    CChunk* chunk = GetChunkFromDict(origin);
    // A miss leaves the cache as it was, so a failed lookup does not push out the chunk in use.
    if (chunk) lastFoundChunk = chunk;
    return chunk;
}

CChunk* CChunkIndex::FindOutside(CPosition3 key, const ChunkMap& map) const {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

bool CChunkIndex::IsProcessedOutside(CPosition3 key, const ChunkMap& map) const {
    const CChunk* chunk = FindOutside(key, map);
    return chunk && chunk->processed;
}

CChunk* CWorld::GetChunkByWorldPosition(CPosition3 cell) const {
    return GetChunkByChunkPosition(GetClosestChunkPosition(cell));
}

CChunk* CWorld::GetHighestChunkByWorldPosition(CPosition3 cell) const {
    for (;; cell.y -= chunkSize) {
        CChunk* chunk = GetChunkByWorldPosition(cell);
        // The height test follows the lookup so that the bottom row is tried too: from y 25 the
        // rows at 20, 10 and 0 are searched, then y is 5 and the loop ends.
        if (chunk || cell.y < chunkSize) return chunk;
    }
}

CChunk& CWorld::CreateNewChunk() {
    auto& chunk = Engine::InstantiateInactive(chunkTemplate, chunkContainer).Require<CChunk>();
    chunk.world = this;
    return chunk;
}

void CWorld::AddChunk(CChunk& chunk) {
    const CPosition3 key = chunk.position / chunkSize;
    // An origin that is already taken keeps its chunk, and the index is left alone too, so that
    // both name the same one.
    if (currentChunks.emplace(key, &chunk).second) chunkIndex.Add(key, chunk, chunk.processed);
}

void CWorld::OnChunkStatusChanged(const CChunk& chunk) {
    chunkIndex.SetProcessed(chunk.position / chunkSize, chunk, chunk.processed);
}

void CWorld::RemoveChunk(CChunk& chunk) {
    Host().RemoveNpcsAtChunk(chunk.position);
    chunk.Disable();
    const CPosition3 key = chunk.position / chunkSize;
    if (const auto found = currentChunks.find(key); found != currentChunks.end()) {
        chunkIndex.Remove(key, *found->second);
        currentChunks.erase(found);
    }
    // The pooled object may get another origin later, so no cached pointer to it may remain.
    lastFoundChunk = nullptr;
    std::erase_if(chunksToLoad, [&](const SLoadRequest& request) { return request.origin == chunk.position; });
    chunkRecycler->AddChunkToPool(chunk);
}

bool CWorld::CreateEmptyChunk(CPosition3 origin) {
    // Has to be read before ReceiveNewChunk, which may take the last unused chunk.
    const bool poolWasEmpty = chunkRecycler->UnusedChunks() == 0;
    CChunk* chunk = chunkRecycler->ReceiveNewChunk(origin);
    if (chunk) chunk->SetEmptyWithBoxCollider();
    return chunk && poolWasEmpty;
}

GeneratorStatus CWorld::GetChunkGeneratorStatus(CPosition3 origin) const {
    const auto column = allChunks2D.find(origin.ToPosition2() / chunkSize);
    if (column == allChunks2D.end()) return GeneratorStatus::NotGenerated;
    return CUtility::SafeGet(column->second, origin.y / chunkSize);
}

void CWorld::SetChunkGeneratorStatus(CPosition3 origin, GeneratorStatus status) {
    CUtility::SafeSet(allChunks2D[origin.ToPosition2() / chunkSize], origin.y / chunkSize, status);
}

bool CWorld::TryRemoveChunkGeneratorStatus(CPosition3 origin) {
    const auto column = allChunks2D.find(origin.ToPosition2() / chunkSize);
    if (column == allChunks2D.end()) return true;

    const int row = origin.y / chunkSize;
    const int lastRow = static_cast<int>(column->second.size()) - 1;
    // Rows are positions in the vector, so just the top entry can go without shifting others. With
    // 4 entries, row 3 is popped, row 5 has nothing to forget, and row 1 stays and gives false.
    if (row == lastRow) column->second.pop_back();
    return row >= lastRow;
}

CBlock* CWorld::GetBlock(CPosition3 cell, bool onlyNonEmpty) const {
    CChunk* chunk = GetChunkByWorldPosition(cell);
    if (!chunk) return nullptr;
    CBlock& block = chunk->At(cell - chunk->position);
    return onlyNonEmpty && block.IsEmpty() ? nullptr : &block;
}

CBlock* CWorld::GetHighestBlock(int x, int z, int startY) const {
    for (int y = startY; y >= 0; --y) {
        if (!GetChunkByWorldPosition({x, y, z})) {
            // Jumps to the bottom of the missing chunk, and the loop's own step then enters the
            // one below: 37 becomes 30, and the next y is 29.
            y = GetClosestChunkCoord(y);
        } else if (CBlock* block = GetBlock(x, y, z, true)) {
            return block;
        }
    }
    return nullptr;
}

int CWorld::GetHighestBlockHeight(int x, int z) const {
    const CBlock* block = GetHighestBlock(x, z);
    return block ? block->GlobalPosition().y : -1;
}

Engine::SceneObject& CWorld::CreateLight(Engine::Vector3 position) {
    const auto* light = poolManager.Get(static_cast<int>(EBlockType::Torch), true);
    if (!light) throw std::logic_error("The world's pools have no torch light");
    light->transform->SetPosition(position);
    return *light->object;
}

void CWorld::ReturnObjectToPool(Engine::SceneObject& light) {
    poolManager.Return(light, false);
}

}  // namespace Vornhold
