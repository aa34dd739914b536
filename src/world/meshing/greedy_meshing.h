#pragma once

namespace Vornhold {

class CChunk;
class CMeshData;

class CGreedyMeshing {
public:
    /// Replaces the buffer's collider by the outline of the chunk's colliding cells, merged into large rectangles.
    /// Every such cell counts as a cube, and the chunk's outer sides are always closed.
    static void ReduceMesh(const CChunk& chunk, CMeshData& meshData);
};

}  // namespace Vornhold
