#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/convex.h"
#include "engine/physics/detail/leaf_grid.h"
#include "engine/physics/detail/triangle_mesh.h"

namespace Engine {
class Collider;
class SceneObject;
}  // namespace Engine

namespace Engine::Collide {

class Body;

/// A collider as the world keeps it: its shape in world space, and the world's bookkeeping.
struct Proxy {
    explicit Proxy(Collider& owner);

    /// Its object's layer when it was last placed: a change of layer replaces the collider, as a move does.
    int Layer() const { return layer; }
    /// Whether it moves out of the way by itself when it overlaps something: a character or a free body.
    bool IsMobile() const;
    Extent Bounds() const { return mesh ? mesh->Bounds() : convex.Bounds(); }

    /// Where a travelling shape first comes within `clearance` of this one. With `asker`, the collider that moves the
    /// shape, a mesh's triangles are picked from those found near it before.
    std::optional<Impact> Sweep(const Convex& shape, Path path, double clearance, Overlapped overlapped,
                                const Proxy* asker = nullptr) const;
    std::optional<Impact> Raycast(const btVector3& from, const Path& path) const;
    /// Where a shape reaches into this one, if it does.
    std::optional<Contact> Overlap(const Convex& shape) const;

    /// Calls `visit(contact, inFront)` for each part of this shape that lies within `range` of another. `inFront` is
    /// false for a triangle that has the other shape's centre behind it. `asker` is as for `Sweep`.
    template <class Visit>
    void ForEachContact(const Convex& shape, double range, Visit visit, const Proxy* asker = nullptr) const {
        if (!mesh) {
            if (IsSurelyBeyond(shape, convex, range)) return;
            if (const Contact contact = Closest(shape, convex); contact.gap < range) visit(contact, true);
            return;
        }
        const auto near = [&](const Triangle& triangle) {
            const double height = triangle.Height(shape.center);
            if (std::abs(height) - shape.Reach(triangle.normal) >= range) return;
            if (const Contact contact = Closest(shape, triangle); contact.gap < range) visit(contact, height >= 0);
        };
        mesh->ForEachIn(shape.Bounds().Grown(range), near, asker ? &asker->NearTrianglesOf(*mesh) : nullptr);
    }

    /// What a search of a mesh's tree found around this collider, for its own queries.
    TriangleMesh::Near& NearTrianglesOf(const TriangleMesh& other) const;

    Collider& collider;
    const std::uint64_t id;  ///< Never used twice, and rising in the order of creation.
    Convex convex;
    std::unique_ptr<TriangleMesh> mesh;  ///< Stands in for `convex` in a mesh collider.
    bool isTrigger = false;
    bool isCharacter = false;
    Body* body = nullptr;

    bool isOn = false;
    bool layerKnown = false;  ///< False once its object has been put on another layer, until it is placed again.
    int layer = 0;
    const SceneObject* object = nullptr;  ///< The collider's, from its first placing on.
    Extent bounds{Zero, Zero};
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    int staleSlot = -1;
    int changedSlot = -1;
    int layerInTree = 0;         ///< `layer` when it was last put in its tree.
    LeafGrid::Place gridPlace;   ///< Of a trigger's leaf.
    LeafGrid::Place solidPlace;  ///< Of a solid's leaf.
    /// A collider that a search found, with its leaf's box, which stays as it is for as long as the finding holds.
    struct Found {
        btDbvtVolume volume;
        Proxy* proxy;
    };
    /// The triggers that a search of a box around the collider found, in the order of the search, while the tree of
    /// triggers stood as it did in `epoch`. Those of the world's later changes to the tree that have been checked and
    /// found not to reach into the box are counted in `checked`. Any trigger that the collider reaches is among them.
    struct NearTriggers {
        std::vector<Found> found;
        Extent box{Zero, Zero};
        int layers = 0;
        std::uint64_t epoch = 0;
        std::size_t checked = 0;
    } nearTriggers;
    /// The solid colliders that a search of a box around the collider found, in the order of the search, while the
    /// tree of solids stood as it did in `epoch`. Those of the world's later changes to the tree that have been checked
    /// and found not to reach into the box are counted in `checked`. Any solid that the collider's own queries reach is
    /// among them.
    struct NearSolids {
        std::vector<Found> found;
        Extent box{Zero, Zero};
        int layers = 0;
        std::uint64_t epoch = 0;
        std::size_t checked = 0;
    };
    mutable NearSolids nearSolids;
    /// A few of the meshes that the collider met, with what was found in them around it in `nearMeshes`; the oldest
    /// gives way. The meshes stand on their own, so that looking one up reads a single line of memory.
    static constexpr std::size_t NearMeshCount = 8;  // Enough for the chunks around a creature.
    mutable std::array<const TriangleMesh*, NearMeshCount> nearMeshOf{};
    mutable std::vector<TriangleMesh::Near> nearMeshes;
    mutable std::size_t oldestNearMesh = 0;
    /// The body that the collider belongs to, as found when the world's bodies were in `bodyAboveVersion`. Zero when
    /// the hierarchy above it has changed since.
    Body* bodyAbove = nullptr;
    std::uint64_t bodyAboveVersion = 0;
    /// What placing a box worked out from its world rotation and scale, which a move alone leaves as they were: the
    /// way from its object's origin to its centre, and from its centre to the corner of its bounds.
    struct Turned {
        Quaternion rotation{0, 0, 0, 0};
        Vector3 scale{0};
        btVector3 offset = Zero, reach = Zero;
        bool known = false;
    } turned;
};

}  // namespace Engine::Collide
