#pragma once

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/detail/convex.h"
#include "engine/physics/detail/triangle_tree.h"

namespace Engine::Collide {

/// Keeps the nearest front face among the triangles handed to it along a ray.
struct NearestFrontFace : btTriangleRaycastCallback {
    NearestFrontFace(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = hitNormal;
        return fraction;
    }
    /// Where it lies on the path from `from`, if a face was met.
    std::optional<Impact> Hit(const btVector3& from, const Path& path) const {
        if (!normal) return std::nullopt;
        const double distance = m_hitFraction * path.length;
        return Impact{from + path.direction * distance, *normal, distance};
    }

    std::optional<btVector3> normal;
};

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

    /// The leaves of a mesh's search tree that reach into a box around something that queries the mesh again and
    /// again, relative to the mesh's origin.
    struct Near {
        std::uint64_t tree = 0;  ///< The `Tree::id` of the tree that they come from.
        Extent box{Zero, Zero};
        /// That tree's, so that a search of the leaves below reads nothing of the tree.
        TriangleTree::Packing packing{Zero, Zero, Zero};
        /// The boxes of the leaves, without those of triangles that have no area, which are never visited. A search
        /// tests them alone, and reads the faces of the few that reach into its box.
        struct Box {
            unsigned short min[3], max[3];
        };
        std::vector<Box> boxes;
        /// What a visit of each of `boxes` is given: the corners relative to the origin, and the normal. Read from one
        /// line of memory each rather than from all over the tree, they cost few waits for the memory.
        struct alignas(64) Face {
            std::array<Vector3, 3> corners;
            double normal[3];
        };
        std::vector<Face> faces;
        std::vector<btQuantizedBvhNode> found;  ///< What the last search of the tree found, kept for its room.
    };

    /// Calls `visit` with each triangle that may reach into a box, in the order of the search tree. With `near`, it
    /// picks them from the leaves found for a larger box before, while that box holds this one.
    template <class Visit>
    void ForEachIn(const Extent& box, Visit visit, Near* near = nullptr) const {
        if (indices.empty()) return;
        const btVector3 min = box.min - origin, max = box.max - origin;
        if (!near) {
            const Tree& found = Searchable();
            return found.bvh.ForEachIn(min, max, [&](int triangle) {
                btVector3 corners[3];
                const btVector3 normal = found.Normal(triangle, corners);
                if (normal.fuzzyZero()) return;
                visit(Triangle{{corners[0] + origin, corners[1] + origin, corners[2] + origin}, normal.normalized()});
            });
        }
        // The id of the tree is kept beside it, so that leaves found before are used without a look into the tree.
        const Tree& found = Searchable();
        if (near->tree != treeId || !near->box.Contains({min, max})) Collect(found, {min, max}, *near);
        if (near->boxes.empty()) return;
        // As the tree's own `ForEachOf` does, with the faces that were worked out as above for the leaves.
        unsigned short low[3], high[3];
        near->packing.Pack(low, min, false);
        near->packing.Pack(high, max, true);
        const std::span<const Near::Box> boxes = near->boxes;
        const Near::Face* const faces = near->faces.data();
        // The faces of the leaves that reach into the box are fetched together before the first is visited: each is a
        // line of memory of its own, and waiting for them one after another cost more than the visits.
        constexpr std::size_t Batch = 16;
        std::uint32_t picked[Batch];
        for (std::size_t i = 0; i < boxes.size();) {
            std::size_t count = 0;
            for (; i < boxes.size() && count < Batch; ++i) {
                if (!testQuantizedAabbAgainstQuantizedAabb(low, high, boxes[i].min, boxes[i].max)) continue;
                __builtin_prefetch(&faces[i]);
                picked[count++] = static_cast<std::uint32_t>(i);
            }
            for (std::size_t k = 0; k < count; ++k) {
                const Near::Face& face = faces[picked[k]];
                visit(Triangle{{ToBullet(face.corners[0]) + origin, ToBullet(face.corners[1]) + origin,
                                ToBullet(face.corners[2]) + origin},
                               btVector3(face.normal[0], face.normal[1], face.normal[2])});
            }
        }
    }

private:
    /// The turned and scaled triangles relative to the origin, and their search tree.
    struct Tree {
        struct Turned;

        explicit Tree(const TriangleMesh& mesh);
        explicit Tree(const Turned& turned);

        void Corners(int triangle, btVector3 (&out)[3]) const {
            const Vector3* corner = corners.data() + 3 * static_cast<std::ptrdiff_t>(triangle);
            for (int i = 0; i < 3; ++i) out[i] = ToBullet(corner[i]);
        }
        /// Of the length of twice the triangle's area; it also gives the corners.
        btVector3 Normal(int triangle, btVector3 (&out)[3]) const {
            Corners(triangle, out);
            return (out[1] - out[0]).cross(out[2] - out[0]);
        }

        const std::uint64_t id;  ///< Never used twice.

        /// Three to a triangle. A search reads a triangle's corners from one place rather than through its indices.
        std::vector<Vector3> corners;
        TriangleTree bvh;
    };

    /// Builds the tree for the first query.
    const Tree& Searchable() const;
    /// Finds the leaves of the tree around a box, relative to the origin, for queries in and near it.
    static void Collect(const Tree& found, const Extent& box, Near& near);

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    Convex localBox;
    btMatrix3x3 linear = btMatrix3x3::getIdentity();
    btVector3 origin = Zero;
    mutable std::unique_ptr<Tree> tree;
    mutable std::uint64_t treeId = 0;  ///< Of `tree`; 0 while there is none.
};

}  // namespace Engine::Collide
