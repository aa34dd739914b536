/*
 * Turns the colliding cells of a chunk into a few large collider rectangles by sweeping planes
 * across it along each axis in turn. For each plane, a mask records where a colliding cell meets
 * one that does not collide, and which way that face looks. Equal neighbours in the mask are
 * merged, appended to the mesh buffer and zeroed, so that no face comes out twice.
 */
#include "world/meshing/greedy_meshing.h"

#include <algorithm>
#include <array>

#include "world/chunks/chunk.h"
#include "world/meshing/mesh_data.h"

namespace Vornhold {
namespace {

constexpr int kSize = CChunk::CHUNK_SIZE;

/// The faces in one plane between two layers, by row and column: +1 looks along the axis, -1 against it, 0 is none.
using Mask = std::array<std::array<int, kSize>, kSize>;

/// The plane just below `layer` along `axis`. Its columns run along the next axis and its rows along the one after.
struct SPlane {
    int axis;
    int layer;

    CPosition3 Cell(int column, int row, int step) const {
        std::array<int, 3> cell{};
        cell[axis] = layer + step;
        cell[(axis + 1) % 3] = column;
        cell[(axis + 2) % 3] = row;
        return {cell[0], cell[1], cell[2]};
    }

    Engine::Vector3 Corner(int column, int row) const { return Cell(column, row, 0).ToVector3() - 0.5f; }
};

// The bounds test comes first, because the outermost planes ask for cells beyond the chunk.
bool Collides(const CChunk& chunk, CPosition3 cell) {
    return CChunk::IsLocal(cell) && chunk.HasBlockAt(cell) && chunk.At(cell).blockData->hasMeshCollider;
}

Mask FindFaces(const CChunk& chunk, SPlane plane) {
    Mask mask;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // A lone cube in layer 3 gives 0 - 1 = -1 on plane 3 and 1 - 0 = +1 on plane 4. Two
            // colliding cells, or two that do not collide, cancel to 0.
            mask[row][column] =
                Collides(chunk, plane.Cell(column, row, -1)) - Collides(chunk, plane.Cell(column, row, 0));
        }
    }
    return mask;
}

void AddRectangles(Mask mask, SPlane plane, CMeshData& meshData) {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const int facing = mask[row][column];
            if (facing == 0) continue;

            int endColumn = column + 1;
            while (endColumn < kSize && mask[row][endColumn] == facing) ++endColumn;
            const auto run = [&](int r) { return std::span(mask[r]).subspan(column, endColumn - column); };
            // The first row fixes the width; a further row joins only if its whole run faces the
            // same way.
            int endRow = row + 1;
            while (endRow < kSize && std::ranges::count(run(endRow), facing) == endColumn - column) ++endRow;

            Quad corners{plane.Corner(column, row), plane.Corner(endColumn, row), plane.Corner(endColumn, endRow),
                         plane.Corner(column, endRow)};
            // Reversing the corners turns the winding, and with it the side that the face looks
            // to.
            if (facing < 0) std::ranges::reverse(corners);
            meshData.AddColliderFace(corners);
            for (int r = row; r < endRow; ++r) std::ranges::fill(run(r), 0);
        }
    }
}

}  // namespace

void CGreedyMeshing::ReduceMesh(const CChunk& chunk, CMeshData& meshData) {
    meshData.ClearCollider();
    for (int axis = 0; axis < 3; ++axis) {
        // One plane more than there are layers, for the far side of the last layer.
        for (int layer = 0; layer <= kSize; ++layer) {
            const SPlane plane{axis, layer};
            AddRectangles(FindFaces(chunk, plane), plane, meshData);
        }
    }
}

}  // namespace Vornhold
