#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "world/chunks/chunk.h"

namespace Vornhold {

/// Paints the vertex colours of the chunk on its object, so that the lie of the land can be read: corners are dark,
/// edges are bright, and trees and roofs throw a soft shadow straight down. It is enabled only while a change next
/// door has left the colours out of date, and repaints them without a new mesh.
/// It also leaves out the faces that a neighbour has buried since the chunk was meshed, which are about a third.
class CChunkShading : public Engine::Behaviour {
public:
    /// Paints the chunk's new mesh, and has the chunks around it repainted if its cubes have changed or it has just
    /// come to its place.
    void OnMeshed(bool isFirstSinceInit);
    /// Lets go of what was kept of the last mesh, for a chunk that goes back to the pool. The next mesh is painted
    /// afresh in any case.
    void Release();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// By [x][z]; bit y is set where a cube keeps the light out.
    using Columns = std::array<std::array<std::uint16_t, CChunk::CHUNK_SIZE>, CChunk::CHUNK_SIZE>;
    /// The same for the chunk and a rim of one cell around it, by [x + 1][z + 1], with three chunks in each column:
    /// bits 0 to 9 hold the chunks below, 10 to 19 the chunk's own level, 20 to 29 the chunks above.
    using Rim = std::array<std::array<std::uint32_t, CChunk::CHUNK_SIZE + 2>, CChunk::CHUNK_SIZE + 2>;

    /// Calls `visit(offset, shading)` for this chunk and each meshed or hidden one of the 26 around it.
    template <class Visit>
    void ForEachNearby(Visit visit);
    void PaintSoon();
    void Paint();

    CChunk* chunk = nullptr;
    CPosition3 origin;  ///< Where the chunk stood when `cubes` was taken.
    Columns cubes{};
    std::vector<int> meshedTriangles;  ///< The buried ones too.
    std::vector<int> faceColumns;      ///< By triangle, the rim column in front of it; -1 for one that is not square.
    std::vector<bool> buried;          ///< By triangle, as last painted.
    /// What the colours were painted against, while the mesh has stayed the same. Against the same cubes a repaint
    /// would give the same colours, as when a chunk of air comes in next door.
    std::optional<Rim> paintedAround;
    int framesToWait = 0;
};

}  // namespace Vornhold
