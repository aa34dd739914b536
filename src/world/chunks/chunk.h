#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/blocks/block.h"
#include "world/chunks/world_records.h"
#include "world/meshing/chunk_view.h"

namespace Engine {
class BoxCollider;
class MeshCollider;
}  // namespace Engine

namespace Vornhold {

class CChunkShading;
class CTorchLight;
class CWorld;

/// A cube of 10 x 10 x 10 cells. Chunk objects are pooled: one is given an origin by `Init`, filled, meshed and saved,
/// then released by `Disable` and used again elsewhere. Cell positions are local unless they are called otherwise.
class CChunk : public CChunkView {
public:
    static constexpr int CHUNK_SIZE = 10;
    static constexpr int CHUNK_SIZE_HALF = 5;
    static constexpr int LAST_BLOCK = 9;
    static constexpr int TOTAL_BLOCK_COUNT = 1000;
    static constexpr std::string_view SAVE_FILE_PREFIX = "chunk_";

    /// A chunk is `Saving` while its write is under way. One whose write failed is `Failed`, and stays loaded until it
    /// is written again.
    enum class SaveState : std::uint8_t { None, WantsToSave, Saving, Saved, Failed };

    Engine::Ref<Engine::MeshCollider> meshCollider;
    Engine::Ref<Engine::BoxCollider> mainBoxCollider;  ///< Over the whole chunk: for a solid or a hidden one.
    /// The shading on the same object, which sets it. Neighbours ask for it often, and the object holds a collider
    /// for each block with a box, so a search through its components would be slow.
    CChunkShading* shading = nullptr;

    CPosition3 position;  ///< The origin in world blocks: a multiple of 10 on each axis.
    int blocksCount = 0;  ///< Cells that are not empty.
    EBiomeType biomeType = EBiomeType::None;
    std::int16_t poiY = -1;           ///< Height above the origin of a point of interest placed here; -1 for none.
    bool processed = false;           ///< Its status is `Generated`. Set through `SetStatus`, which tells the world.
    bool visible = false;             ///< It has been meshed since `Init`.
    bool notCreated = true;           ///< No cell has been set since `Init`.
    bool onlyFullBlocks = true;       ///< Nothing but full cubes has been set since `Init`.
    bool needsToLoad = false;         ///< Its file is still to be read; until then it is neither written nor recycled.
    bool registeredToUpdate = false;  ///< It waits in the world's mesh queue.

    /// The cells, by [x][y][z].
    std::array<std::array<std::array<CBlock, CHUNK_SIZE>, CHUNK_SIZE>, CHUNK_SIZE> blocks;

    CChunk();

    /// Moves the empty chunk to an origin and activates it, with both colliders off.
    void Init(CPosition3 origin);
    /// Writes what is unsaved, lets go of all cells, lights, arrows and colliders, and deactivates the chunk.
    void Disable();

    CWorld& World() const { return *world; }
    Engine::Vector3 Center() const { return position.ToVector3() + static_cast<float>(CHUNK_SIZE_HALF); }
    bool Empty() const { return blocksCount == 0; }
    bool Full() const { return blocksCount == TOTAL_BLOCK_COUNT; }
    /// Full of cubes that nothing can enter.
    bool Solid() const { return Full() && onlyFullBlocks && !hasPassableBlocks; }
    /// An empty, closed stand-in for buried ground that has not been generated or loaded.
    bool Hidden() const { return hidden; }
    /// The origin.
    std::string ToString() const { return position.ToString(); }

    // Cells

    static constexpr bool IsLocal(CPosition3 cell) {
        const auto inside = [](int value) { return value >= 0 && value < CHUNK_SIZE; };
        return inside(cell.x) && inside(cell.y) && inside(cell.z);
    }
    /// The cell, which must lie inside the chunk.
    CBlock& At(CPosition3 cell) { return blocks[cell.x][cell.y][cell.z]; }
    const CBlock& At(CPosition3 cell) const { return blocks[cell.x][cell.y][cell.z]; }
    /// A cell outside the chunk is looked up in the world. Null when it is not loaded, or empty and `onlyNonEmpty`.
    CBlock* GetBlock(CPosition3 cell, bool onlyNonEmpty);
    CBlock* GetBlock(int x, int y, int z, bool onlyNonEmpty) { return GetBlock({x, y, z}, onlyNonEmpty); }
    bool HasBlockAt(CPosition3 cell) const { return !At(cell).IsEmpty(); }
    CPosition3 GetLocalBlockPosition(CPosition3 worldCell) const { return worldCell - position; }
    CPosition3 GetLocalBlockPosition(int x, int y, int z) const { return GetLocalBlockPosition({x, y, z}); }

    /// Sets a cell, and no more than that: blocks are placed through `CWorld::CreateBlock`.
    CBlock& SetBlock(const CBlockDataBase& shape, CPosition3 cell, const SDirectionInfo& directions, ESource source,
                     std::int16_t health);
    /// Empties a cell and asks for new meshes and a save. False when it was empty already.
    bool RemoveBlock(CPosition3 cell, ESource source);

    /// Whether the layer of cells on that side is complete.
    bool HasAllBlocks(EDirection side) const;
    /// One above the highest block of a column; 0 when it is empty.
    int GetMaxHeight(int x, int z) const;
    Position3Map<CBlock*> GetAllBlocksAsDictionary();
    static CPosition3 RandomLocalPosition();
    /// The world position of a random block. Throws on an empty chunk.
    CPosition3 RandomPosition() const;

    // Generation and saving

    void SetStatus(GeneratorStatus status);
    /// Makes the empty chunk a hidden one, closed by its box.
    void SetEmptyWithBoxCollider();

    SaveState GetSaveState() const { return *saveState; }
    /// "chunk_x,y,z"
    std::string SaveFileName() const { return SaveFileName(position); }
    static std::string SaveFileName(CPosition3 origin);
    /// Has the world start a write soon.
    void SaveNext();
    /// Writes the cells as they are now. Does nothing while `needsToLoad` is set, or in a read-only run.
    void Save(bool async);
    SChunkRecord CreateSaveData() const;

    // Meshes and colliders

    /// Has the world rebuild the meshes soon.
    void UpdateNext();
    /// Rebuilds meshes and colliders, if `UpdateNext` has asked for it.
    void UpdateMesh() override;
    /// Replaces the collider of a chunk of cubes by as few rectangles as will do.
    void ReduceColliderMesh();

    // What hangs on cells

    /// Gives a torch cell its light.
    void AddLight(CPosition3 cell);
    /// Returns a light to the world's pool. To relight the faces around it too, use `RemoveChild`.
    void RemoveLight(Engine::SceneObject& light);
    /// Records an arrow that sticks in the cell at its position, or in the given one.
    void AddArrow(Engine::Transform& arrow);
    void AddArrow(CPosition3 cell, Engine::Transform& arrow);
    /// Forgets an arrow, wherever it sticks, without touching it.
    void RemoveArrow(const Engine::Transform& arrow);
    /// Returns a cell's light to the pool, and hides and detaches its arrows.
    void RemoveChild(CPosition3 cell);
    /// The same for all cells; their box colliders go too.
    void RemoveAllChildrenObjects();

    void CreateBoxCollider(CPosition3 cell, bool isTrigger);
    void RemoveBoxCollider(CPosition3 cell);
    const Position3Map<Engine::Ref<Engine::BoxCollider>>& BoxColliders() const { return boxColliders; }

private:
    friend class CWorld;

    using ArrowList = std::vector<Engine::Ref<Engine::Transform>>;

    void ResetAllBlocks();
    void SetColliders(const CMeshData& meshData);
    /// Has the chunks around a light that came or went rebuilt.
    void ProcessLights(Engine::Vector3 lightPosition);
    static void ReleaseArrows(const ArrowList& stuck);

    CWorld* world = nullptr;
    /// Shared with the latest write, which may outlast the chunk.
    std::shared_ptr<std::atomic<SaveState>> saveState;
    bool firstUpdate = true;
    bool hidden = false;
    bool hasPassableBlocks = false;
    Position3Map<Engine::Ref<CTorchLight>> lights;
    Position3Map<ArrowList> arrows;
    Position3Map<Engine::Ref<Engine::BoxCollider>> boxColliders;
};

}  // namespace Vornhold
