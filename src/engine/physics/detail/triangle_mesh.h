#pragma once

#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/detail/convex.h"

namespace Engine::Collide {

/// The triangles of a mesh collider, placed in the world. Most chunks of a world are never touched, so the search tree
/// is only built for the first query that reaches the mesh. Queries hand over their triangles in the mesh's order.
class TriangleMesh {
public:
    TriangleMesh();
    ~TriangleMesh();

    void Set(std::span<const Vector3> newVertices, std::span<const int> newIndices);
    /// `linear` is the rotation and scale. Moving is free; turning and scaling cost a new tree.
    void Place(const btMatrix3x3& newLinear, const btVector3& newOrigin);

    std::span<const Vector3> Vertices() const { return vertices; }
    std::span<const int> Indices() const { return indices; }
    Extent Bounds() const;

    /// The nearest front face on a ray.
    std::optional<Impact> Raycast(const btVector3& from, const Path& path) const;

    /// Calls `visit` with each triangle that may reach into a box.
    template <class Visit>
    void ForEachIn(const Extent& box, Visit visit) const {
        struct Callback : btTriangleCallback {
            Callback(Visit& visitor, const btVector3& meshOrigin) : visit(visitor), origin(meshOrigin) {}
            void processTriangle(btVector3* corners, int, int) override {
                const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
                if (normal.fuzzyZero()) return;
                visit(Triangle{{corners[0] + origin, corners[1] + origin, corners[2] + origin}, normal.normalized()});
            }
            Visit& visit;
            const btVector3& origin;
        } callback(visit, origin);
        Search(box, callback);
    }

private:
    struct Tree;

    void Search(const Extent& box, btTriangleCallback& callback) const;
    const Tree& Shape() const;

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    Convex localBox;
    btMatrix3x3 linear = btMatrix3x3::getIdentity();
    btVector3 origin = Zero;
    mutable std::unique_ptr<Tree> tree;
};

}  // namespace Engine::Collide
