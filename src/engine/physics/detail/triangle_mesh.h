#pragma once

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/detail/convex.h"

namespace Engine::Collide {

class TriangleTree;

/// The triangles of a mesh collider, placed in the world. Most chunks of a world are never touched, so the search tree
/// is only built for the first query that reaches the mesh.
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

    /// Calls `visit` with each triangle that may reach into a box, in the order of the search tree.
    template <class Visit>
    void ForEachIn(const Extent& box, Visit visit) const {
        struct Callback : btNodeOverlapCallback {
            Callback(Visit& visitor, const TriangleMesh& triangles) : visit(visitor), mesh(triangles) {}
            void processNode(int, int triangle) override {
                btVector3 corners[3];
                mesh.GetCorners(triangle, corners);
                const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
                if (normal.fuzzyZero()) return;
                const btVector3& origin = mesh.origin;
                visit(Triangle{{corners[0] + origin, corners[1] + origin, corners[2] + origin}, normal.normalized()});
            }
            Visit& visit;
            const TriangleMesh& mesh;
        } callback(visit, *this);
        Search(box, callback);
    }

private:
    struct Tree;

    /// Reports the triangles of the tree's leaves that reach into the box, by their number.
    void Search(const Extent& box, btNodeOverlapCallback& callback) const;
    /// Of a triangle of the tree, turned and scaled, relative to the origin.
    void GetCorners(int triangle, btVector3 (&corners)[3]) const;
    const TriangleTree& Bvh() const;

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    Convex localBox;
    btMatrix3x3 linear = btMatrix3x3::getIdentity();
    btVector3 origin = Zero;
    mutable std::unique_ptr<Tree> tree;
};

}  // namespace Engine::Collide
