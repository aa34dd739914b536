#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/core/collections.h"
#include "world/blocks/position.h"
#include "world/game_behaviour.h"

namespace Vornhold {

class CBiomeController;
class CChunk;
class CChunkGenerator;
class CWorld;

/// Streams the world: keeps a square of chunk columns generated around the player, and returns the chunks that fall
/// behind to the pool from which every new chunk is taken. It rests until `OnDynamicWorldGenerated`.
class CChunkRecycler : public CGameBehaviour {
public:
    Engine::Ref<CWorld> world;
    Engine::Ref<Engine::Transform> playerTransform;
    std::unique_ptr<CBiomeController> biomeController;

    CChunkRecycler();
    ~CChunkRecycler() override;

    /// Prepares the biome map around the player's start.
    void OnCreate() override;
    void OnUpdate() override;

    /// The streaming radius, in chunks.
    int ChunksVisibility() const { return chunksVisibility; }
    void SetChunkVisibility(int radius);
    /// Blocks from the player's chunk within which chunks are kept: one ring more than is generated.
    int LastVisibleChunkPos() const { return lastVisibleChunkPos; }
    /// The generator used last.
    CChunkGenerator& ActualChunkGenerator() const { return *actualChunkGenerator; }
    /// The chunks in the pool.
    int UnusedChunks() const { return static_cast<int>(chunksQueue.size()); }

    /// Starts streaming, once the first ground around the player exists.
    void OnDynamicWorldGenerated();

    /// An empty chunk at an origin that is not loaded yet; null outside the world's limits.
    CChunk* ReceiveNewChunk(CPosition3 origin);
    void PreinstantiateChunks(int count);
    void AddChunkToPool(CChunk& chunk) { chunksQueue.push_back(&chunk); }
    /// Takes a chunk out of the world, unless it still has to be loaded or saved.
    void RecycleChunk(CChunk& chunk);
    void RecycleAllChunks();

private:
    bool IsTooFar(const CChunk& chunk) const;
    bool IsTooFar(CPosition3 origin) const;
    void AddOldChunksToQueue();
    void RemoveOldChunks();
    /// Reads the file that a chunk too far to keep still waits for, so that it can be written and recycled.
    void FinishLoading(CChunk& chunk);
    /// Requests the whole square, after a step into another column or a change of the radius.
    void CreateNewChunksHorizontal();
    /// Requests the player's column and the eight around it, after a step up or down into another chunk.
    void CreateNewChunksVertical();
    /// Requests the columns at these offsets from the player's; the first offset, the player's own, is left out.
    void CreateColumnsAround(const std::vector<CPosition2>& offsets);

    int chunksVisibility = 0;
    int lastVisibleChunkPos = 0;
    bool chunksVisibilityChanged = false;
    CPosition3 oldChunkPosition;  ///< The origin of the chunk that the player was last seen in.
    std::deque<CChunk*> chunksQueue;
    KorvoEngine::HashQueue<CChunk*> chunksToRemove;
    std::vector<CPosition2> nearPositions;
    std::vector<CPosition2> oneUnitPositions;
    CChunkGenerator* actualChunkGenerator = nullptr;
};

}  // namespace Vornhold
