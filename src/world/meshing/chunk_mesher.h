#pragma once

#include <array>
#include <cstdint>

#include "world/blocks/position.h"

namespace Vornhold {

class CBlock;
class CBlockRotation;
class CChunk;
class CMeshData;

/// The loaded chunks on the six sides of one; null where there is none.
struct SNeighboursInfo {
    const CChunk* left = nullptr;
    const CChunk* right = nullptr;
    const CChunk* up = nullptr;
    const CChunk* down = nullptr;
    const CChunk* forward = nullptr;
    const CChunk* back = nullptr;
};

/// One pass over a chunk that writes its cells into a mesh buffer, leaving out the faces that a neighbour hides, and
/// gives a box collider to each cell that wants one and has none yet.
class CChunkMesher {
public:
    /// Clears the buffer and finds the chunk's neighbours and the torches around it.
    CChunkMesher(CChunk& chunk, CMeshData& meshData);

    void FillAllBlocks();
    /// Only the 488 outer cells: enough for a solid chunk.
    void FillBlocksOnSides();

private:
    void GetChunkNeighbours();
    void SetBlockData(CBlock& block);
    void CreateGraphicsData(CBlock& block);
    void ImportDataFromModel(const CBlock& block);
    /// The cell toward which that side of a turned block faces; null when its chunk is not loaded.
    const CBlock* GetBlockWithRotation(const CBlock& block, CPosition3 side, const CBlockRotation& rotation) const;
    float LightAt(const CBlock& block) const;
    void FindClosedCells();

    CChunk& chunk;
    CMeshData& meshData;
    SNeighboursInfo neighbours;
    /// By x * 100 + y * 10 + z, what each cell of the chunk hides: nothing, every face, or only water.
    enum class ECover : std::uint8_t { None, All, Water };
    std::array<ECover, 1000> covers{};
};

}  // namespace Vornhold
