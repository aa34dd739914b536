#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace Testing {

/// Collects triangles for a mesh collider.
struct TriangleList {
    /// The corners go clockwise, seen from the solid side's outside.
    void AddQuad(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Vector3 d);
    /// One side of a box: `axis` is 0 to 2 and `sign` is -1 or 1.
    void AddSide(const Engine::Bounds& box, int axis, int sign);
    void AddBox(const Engine::Bounds& box);

    Engine::MeshCollider& MakeCollider(Engine::Vector3 position = {}, int layer = 0) const;

    std::vector<Engine::Vector3> vertices;
    std::vector<int> indices;
};

using IsSolid = std::function<bool(glm::ivec3 cell)>;

/// The faces of a chunk of 10 by 10 by 10 cells, each reaching from its coordinates one unit up each axis. Like a
/// reduced chunk of the game it is closed on its borders, so that there are hidden faces in every seam.
TriangleList MeshBlocks(glm::ivec3 origin, const IsSolid& isSolid);

/// Chunks on the layer "Chunk", `count` along each axis from `origin`.
void BuildBlocks(glm::ivec3 origin, glm::ivec3 count, const IsSolid& isSolid);

}  // namespace Testing
