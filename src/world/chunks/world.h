#pragma once

#include <cmath>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/pool.h"
#include "world/blocks/block.h"
#include "world/chunks/chunk_index.h"
#include "world/chunks/origin_set.h"
#include "world/chunks/world_services.h"
#include "world/game_behaviour.h"

namespace Vornhold {

class CChunk;
class CChunkGenerator;
class CChunkRecycler;
class CPoiGenerator;
class CTreeGenerator;

/// The chunk that a caller is filling, which spares each placement the lookup; null when there is none.
using CChunkHandle = CChunk*;

/// The block world: the one place through which blocks are read, placed and removed by world position.
///
/// Nothing is meshed, loaded, generated or saved at the moment it is asked for. The requests are queued, and each
/// frame serves a bounded share of them, nearest to the player first.
class CWorld : public CGameBehaviour {
public:
    static constexpr int chunkSize = 10;

    // Set by the scene

    Engine::Template chunkTemplate;
    Engine::Ref<Engine::Transform> chunkContainer;
    KorvoEngine::CPoolControllerBase poolManager;  ///< Holds the torch lights.
    Engine::Ref<CChunkRecycler> chunkRecycler;
    Engine::Ref<Engine::Transform> playerTransform;
    IChunkStore* store = nullptr;  ///< Without one, nothing is read or written.
    IWorldHost* host = nullptr;    ///< May be left out.

    // What the world file keeps

    std::string worldName;
    int version = SWorldRecord::kCurrentVersion;  ///< Of the record that the world was loaded from.
    int chunkVersion = 3;
    EGameMode gameMode = EGameMode::SurvivalMode;
    ETexturePack texturePack = ETexturePack::Normal;
    CPosition3 minWorldSizeChunks{-1000, 0, -1000};
    CPosition3 maxWorldSizeChunks{999, 31, 999};
    SMinMax<int> generatorLimits{5, 64};  ///< Terrain heights, in blocks.

    /// Where the nodes of `allChunks2D` and `currentChunks` live. The streamer visits all of them at each column
    /// crossing; from a pool of their own they fill a few dense pages, instead of one allocation each scattered over
    /// the heap. The bucket tables are larger, and go to the heap.
    std::pmr::unsynchronized_pool_resource mapNodes{{.max_blocks_per_chunk = 0, .largest_required_pool_block = 64}};
    /// By column key (origin / 10): the status of each chunk from the bottom up.
    std::pmr::unordered_map<CPosition2, std::vector<GeneratorStatus>, CPosition2Comparer> allChunks2D{&mapNodes};
    Position3Map<bool> doorStateMap;  ///< Whether the door with that main cell stands open.
    Position3Map<std::shared_ptr<CObjectChest>> chestMap;
    std::vector<CPosition3> bedPositions;   ///< Main cells, oldest first; the player respawns at the last.
    std::vector<CPosition3> flagPositions;  ///< Main cells, oldest first; the compass shows the last.

    // Editor maps

    CPosition3 editorMapSize{30, 1, 30};
    EBlockType editorInsideBlock = EBlockType::Ground;
    EBlockType editorTopBlock = EBlockType::Grass;
    bool editorCanGenerateMap = false;
    bool editorLoadMap = false;  ///< The world comes from a map's folder instead of a save.

    /// The loaded chunks by key (origin / 10). They come and go through `AddChunk` and `RemoveChunk` only.
    ChunkMap currentChunks{&mapNodes};
    std::shared_ptr<CObjectChest> currentChest;  ///< The one that the chest screen works on.
    std::unique_ptr<CTreeGenerator> treeGenerator;
    std::unique_ptr<CPoiGenerator> poiGenerator;

    CWorld();
    ~CWorld() override;

    void OnCreate() override;
    /// Serves the queues.
    void OnUpdate() override;

    IWorldHost& Host() const;

    /// The lowest and the highest chunk origin.
    CPosition3 MinWorldSizeBlocks() const { return minWorldSizeChunks * chunkSize; }
    CPosition3 MaxWorldSizeBlocks() const { return maxWorldSizeChunks * chunkSize; }
    CPosition3 WorldSizeBlocks() const { return MaxWorldSizeBlocks() - MinWorldSizeBlocks(); }

    // Chunks. A lookup gives null for a chunk that is not loaded.

    /// The origin of the chunk that holds a coordinate, cell or point.
    static constexpr int GetClosestChunkCoord(int value) { return value - (value % chunkSize + chunkSize) % chunkSize; }
    static int GetClosestChunkCoord(float value) { return GetClosestChunkCoord(Engine::FloorToInt(value)); }
    static constexpr CPosition3 GetClosestChunkPosition(int x, int y, int z) {
        return {GetClosestChunkCoord(x), GetClosestChunkCoord(y), GetClosestChunkCoord(z)};
    }
    static constexpr CPosition3 GetClosestChunkPosition(CPosition3 cell) {
        return GetClosestChunkPosition(cell.x, cell.y, cell.z);
    }
    static CPosition3 GetClosestChunkPosition(const Engine::Vector3& point) {
        return {GetClosestChunkCoord(point.x), GetClosestChunkCoord(point.y), GetClosestChunkCoord(point.z)};
    }

    /// The chunk that the last lookup found, while it is loaded.
    CChunk* GetChunkFromCache() const { return lastFoundChunk; }
    /// A lookup that neither reads nor changes that cache.
    CChunk* GetChunkFromDict(CPosition3 origin) const { return GetChunkByChunkPosition(origin, CPosition3::zero); }
    CChunk* GetChunkByChunkPosition(CPosition3 origin) const;
    /// The chunk `offset` chunks away from that origin.
    CChunk* GetChunkByChunkPosition(CPosition3 origin, CPosition3 offset) const {
        return chunkIndex.Find(origin / chunkSize + offset, currentChunks);
    }
    CChunk* GetChunkByWorldPosition(CPosition3 cell) const;
    bool ExistsChunkByChunkPosition(CPosition3 origin) const { return GetChunkByChunkPosition(origin) != nullptr; }
    /// Whether a chunk is loaded at that origin and its status is `Generated`.
    bool IsChunkProcessed(CPosition3 origin) const { return chunkIndex.IsProcessed(origin / chunkSize, currentChunks); }
    /// The chunk that holds the cell, or else the first loaded one below it.
    CChunk* GetHighestChunkByWorldPosition(CPosition3 cell) const;

    /// The world keeps no radius of its own: the chunk recycler has it.
    void SetChunkVisibility(int /*radius*/) {}

    /// A new, inactive chunk object, for the pool.
    CChunk& CreateNewChunk();
    /// Counts a chunk that has been given its origin as loaded, unless another is loaded there.
    void AddChunk(CChunk& chunk);
    /// For a chunk whose status has just been set.
    void OnChunkStatusChanged(const CChunk& chunk);
    /// Takes a loaded chunk out of the world and returns it to the pool.
    void RemoveChunk(CChunk& chunk);
    /// Puts a hidden chunk at a free origin. True when the pool was empty and a chunk object had to be made.
    bool CreateEmptyChunk(CPosition3 origin);
    /// Whether the chunk at that origin lies buried, out of the player's sight, so that it need not be made now.
    bool IsChunkHidden(CPosition3 origin) const;

    GeneratorStatus GetChunkGeneratorStatus(CPosition3 origin) const;
    void SetChunkGeneratorStatus(CPosition3 origin, GeneratorStatus status);
    /// Forgets the status of a chunk that turned out empty. False when its column has entries above it.
    bool TryRemoveChunkGeneratorStatus(CPosition3 origin);

    // Blocks

    /// Null when the chunk is not loaded, and with `onlyNonEmpty` for an empty cell.
    CBlock* GetBlock(CPosition3 cell, bool onlyNonEmpty) const;
    CBlock* GetBlock(int x, int y, int z, bool onlyNonEmpty) const { return GetBlock({x, y, z}, onlyNonEmpty); }

    /// Places a block, or all cells of an object or none, and returns its main cell; null when it is refused.
    /// `PoiGenerator`, `PoiTerrainGenerator`, `DiskLoader` and `PlayerGod` replace what is there; the other sources
    /// need an empty cell. A health of 0 means full health, -1 an immortal block.
    CBlock* CreateBlock(EBlockType type, CPosition3 cell, const SDirectionInfo& directions, ESource source,
                        CChunkHandle handle = nullptr, std::int16_t health = 0);
    CBlock* CreateBlock(EBlockType type, int x, int y, int z, const SDirectionInfo& directions, ESource source,
                        CChunkHandle handle = nullptr, std::int16_t health = 0) {
        return CreateBlock(type, {x, y, z}, directions, source, handle, health);
    }
    CBlock* CreateBlock(const SBlockInfo& info, CPosition3 cell, ESource source, CChunkHandle handle = nullptr) {
        return CreateBlock(info.t, cell, info.Directions(), source, handle, info.h);
    }
    /// Empties one cell. False when it was empty; true also when its chunk is not loaded.
    bool RemoveBlock(CPosition3 cell, ESource source);

    /// The first block from `startY`, or from the top of the world, downward; null when there is none.
    CBlock* GetHighestBlock(int x, int z, int startY) const;
    CBlock* GetHighestBlock(int x, int z) const { return GetHighestBlock(x, z, MaxWorldSizeBlocks().y - 1); }
    /// -1 for an empty column.
    int GetHighestBlockHeight(int x, int z) const;
    /// The lowest free cell of a column, and the lowest from 5 below the player upward; -1 when there is none.
    int GetLowestEmptyBlockHeight(int x, int z) const;
    int GetLowestEmptyBlockHeightOnTop(int x, int z) const;
    /// Whether neither the cell nor the one above it holds a block.
    bool HasSpace(CPosition3 cell) const;

    // Torch lights

    Engine::SceneObject& CreateLight(Engine::Vector3 position);
    void ReturnObjectToPool(Engine::SceneObject& light);

    // Doors, chests, beds and flags

    bool IsDoorOpen(CPosition3 mainCell) const;
    /// Opens or closes a door, and asks for its new mesh.
    void InverseDoorOpen(CPosition3 mainCell);
    /// Null when the cell has no record.
    std::shared_ptr<CObjectChest> GetChest(CPosition3 cell) const;
    std::optional<CPosition3> TryGetLastBedPosition() const;
    Engine::Vector3 GetLastBedPosition(Engine::Vector3 fallback) const;
    Engine::Vector3 GetLastFlagPosition(Engine::Vector3 fallback) const;

    /// On or beside the last bed, or else on a random column.
    Engine::Vector3 GetRespawnPosition() const;
    /// A free cell on the ground of a random chunk that holds blocks; the player's cell when no chunk does.
    /// Throws when no chunk is loaded.
    CPosition3 RandomExistingPositionOnTop() const;
    /// The same on a generated chunk, and not far below the player.
    CPosition3 RandomPositionOnTop() const;

    // Queues

    /// Asks for a chunk to be generated or loaded by `generator`, unless that origin has a request already.
    void AddPositionToGenerateQueue(CPosition3 origin, ESource source, GeneratorStatus status,
                                    CChunkGenerator& generator);
    /// Asks for a chunk's file to be read into the loaded chunk.
    void AddChunkToLoadQueue(CPosition3 origin, ESource source);
    /// Reads now the file that a loaded chunk waits for, out of its turn, and drops its requests from the load queue;
    /// false while the file cannot be read, and then the request stays.
    bool LoadWaitingChunk(CChunk& chunk);
    /// Rebuilds every chunk that waits for a mesh, however long that takes.
    void UpdateChunksInQueue();
    /// For the end of play: drops the generation requests and writes all unsaved chunks before it returns.
    void ProcessAllQueues();
    /// Starts a write of every loaded chunk.
    void SaveAllChunks();
    /// Starts a write of every chunk that wants one or whose last write failed. Call it before `Save`.
    void RetryFailedSaves();
    /// Whether any chunk waits to be generated, loaded, meshed or reduced.
    bool HasPendingWork() const;
    int QueuedGenerationRequests() const { return static_cast<int>(chunksToGenerateList.size()); }

    // Saves

    void SetName(std::string name) { worldName = std::move(name); }
    void SetName(std::string name, EGameMode mode, ETexturePack pack);
    /// Restores a saved world, converting older versions. Throws when the record's lists do not fit together.
    void Load(std::string name, const SWorldRecord& record);
    SWorldRecord Save() const;

    /// The seed of the terrain noise, which all generators share.
    int Seed() const;
    void SetSeed(int seed);

    /// Where this world's chunk files are, and their form.
    SChunkFolder ChunkFolder() const;
    /// Reads a chunk's file and places its blocks; false when there is no file. The store's errors pass through.
    bool LoadChunk(CPosition3 origin, ESource source);
    /// Places a record's blocks into the chunk at that origin, which is taken from the pool if it is not loaded.
    void CreateBlocksFromSave(const SChunkRecord& record, CPosition3 origin, ESource source);
    /// All chunk files of the world, or those of one column given in blocks.
    Position3Map<SChunkRecord> GetSavedChunks(std::optional<CPosition2> column = std::nullopt) const;

    void SetGeneratorInfo(CPosition3 mapSize, EBlockType insideBlock, EBlockType topBlock);
    void StartGenerate(bool loadMap);

private:
    friend class CChunk;

    struct GenerateQueueData {
        CPosition3 position;
        ESource source;
        GeneratorStatus generatorStatus;
        CChunkGenerator* chunkGenerator;
        int round;  ///< The value of `generationRound` when it was queued.
    };

    struct SLoadRequest {
        CPosition3 origin;
        ESource source;
        int failures = 0;
    };

    /// What a frame may still spend on answering requests with hidden chunks.
    struct SHidingBudget {
        int effort;
        int newObjects;

        bool IsSpent() const { return effort <= 0 || newObjects <= 0; }
    };

    struct SPlacement {
        const SDirectionInfo& directions;
        ESource source;
        CChunkHandle handle;
        std::int16_t health;
    };

    CBlock* CreateOneBlock(const CBlockDataBase& shape, CPosition3 cell, const SPlacement& placement);
    CBlock* CreateObject(const CObjectBlockData& shape, CPosition3 cell, const SPlacement& placement);
    CChunk* ChunkForPlacement(CPosition3 cell, const SPlacement& placement);
    void RestoreForPlacement(CChunk& chunk, ESource source);
    void RejoinObject(CChunk& chunk, CPosition3 localCell, ESource source);
    /// Asks for new meshes of the chunks that touch a cell on its chunk's border.
    void UpdateNearNeighbourChunks(CPosition3 origin, CPosition3 localCell);
    /// Makes the hidden chunks that touch a cell which has just been dug out.
    void RevealNeighbourChunks(CPosition3 cell);

    void OnMultiBlocksSucceded(const CBlock& mainBlock, ESource source);
    void OnBlockRemoved(CPosition3 cell, EBlockType type);
    bool IsGround(CPosition3 cell) const;
    std::optional<CPosition3> RandomBlockPosition(bool onlyProcessed) const;
    Engine::Routine FixBedsNextFrame();

    void SaveChunksFromQueue(bool async);
    /// Writes the chunks that want a write and those whose write failed; with `alsoUnderWay`, also those whose write
    /// has not finished.
    void WriteUnsavedChunks(bool async, bool alsoUnderWay);
    /// Each of these is true when it has used up the frame's share of work.
    bool UpdateMeshesWithinBudget();
    bool LoadClosestChunkFromQueue();
    /// Reads the requested file into its chunk; false, with one more failure counted, when it cannot be read.
    bool ServeLoadRequest(SLoadRequest& request);
    bool GenerateClosestChunkFromQueue();
    /// Takes the most urgent request from the queue, dropping those that are hidden or out of range on the way.
    std::optional<GenerateQueueData> TakeClosestRequest(SHidingBudget& budget);

    std::deque<CChunk*> chunksToUpdate;
    std::deque<CChunk*> chunksToReduceMesh;
    std::vector<CChunk*> chunksToSave;
    std::vector<SLoadRequest> chunksToLoad;
    std::vector<GenerateQueueData> chunksToGenerateList;
    COriginSet chunksToGenerateHashSet;
    int generationRound = 0;  ///< Counts the frames that reached the generation queue.
    mutable CChunk* lastFoundChunk = nullptr;
    CChunkIndex chunkIndex;  ///< Of `currentChunks`.
};

}  // namespace Vornhold
