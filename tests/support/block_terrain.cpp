/*
 * Builds mesh colliders from boxes and from cells that a callback declares solid. Quads are
 * gathered in a `TriangleList`, one list for each chunk, and turned into a collider on a new scene
 * object. The callback gets coordinates that include the origin, while the vertices stay relative
 * to the chunk's corner, where the object is placed.
 */
#include "support/block_terrain.h"

#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr int ChunkSize = 10;

void ForEachCell(glm::ivec3 count, const std::function<void(glm::ivec3)>& visit) {
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
            for (int z = 0; z < count.z; ++z) visit({x, y, z});
}

}  // namespace

void TriangleList::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The indices are made before the vertices are added, so they start at the old size: 0, 1, 2,
    // 0, 2, 3 for the first quad and 4, 5, 6, 4, 6, 7 for the second.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
    vertices.insert(vertices.end(), {a, b, c, d});
}

void TriangleList::AddSide(const Bounds& box, int axis, int sign) {
    Vector3 corner = box.min, u{}, v{};
    if (sign > 0) corner[axis] = box.max[axis];
    u[(axis + 1) % 3] = box.Size()[(axis + 1) % 3];
    v[(axis + 2) % 3] = box.Size()[(axis + 2) % 3];
    // Swapping the edges reverses the winding, so that the opposite side faces outwards too.
    if (sign < 0) std::swap(u, v);
    AddQuad(corner, corner + u, corner + u + v, corner + v);
}

void TriangleList::AddBox(const Bounds& box) {
    for (int side = 0; side < 6; ++side) AddSide(box, side / 2, side % 2 ? 1 : -1);
}

MeshCollider& TriangleList::MakeCollider(Vector3 position, int layer) const {
    SceneObject& object = SceneObject::Create("Mesh");
    object.SetLayer(layer);
    object.transform->SetPosition(position);
    MeshCollider& collider = object.AddComponent<MeshCollider>();
    collider.SetTriangles(vertices, indices);
    return collider;
}

TriangleList MeshBlocks(glm::ivec3 origin, const IsSolid& isSolid) {
    TriangleList triangles;
    ForEachCell(glm::ivec3(ChunkSize), [&](glm::ivec3 cell) {
        if (!isSolid(origin + cell)) return;
        for (int side = 0; side < 6; ++side) {
            const int axis = side / 2, sign = side % 2 ? 1 : -1;
            glm::ivec3 next = cell;
            next[axis] += sign;
            // The bounds come first, so a cell at 9 gets its face towards 10 even when the
            // neighbour is solid.
            if (next[axis] < 0 || next[axis] >= ChunkSize || !isSolid(origin + next))
                triangles.AddSide({Vector3(cell), Vector3(cell + 1)}, axis, sign);
        }
    });
    return triangles;
}

void BuildBlocks(glm::ivec3 origin, glm::ivec3 count, const IsSolid& isSolid) {
    ForEachCell(count, [&](glm::ivec3 chunk) {
        // `origin` is in cells but `count` in chunks: from 0, a count of 2 gives corners at 0 and
        // 10.
        const glm::ivec3 corner = origin + chunk * ChunkSize;
        MeshBlocks(corner, isSolid).MakeCollider(Vector3(corner), Layers::Number("Chunk"));
    });
}

}  // namespace Testing
