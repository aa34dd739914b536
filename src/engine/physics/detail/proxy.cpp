/*
 * Answers sweeps, rays and overlap tests against one collider, which is a single convex or, when
 * `mesh` is set, many triangles. A mesh sweep can draw on a small cache that lives in the asking
 * collider, so even a const query may write to its asker.
 */
#include "engine/physics/detail/proxy.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/body.h"
#include "engine/scene/scene_object.h"

namespace Engine::Collide {

Proxy::Proxy(Collider& owner) : collider(owner), id(owner.Id()) {}

bool Proxy::IsMobile() const {
    return isCharacter || (body && !body->IsKinematic());
}

std::optional<Impact> Proxy::Sweep(const Convex& shape, Path path, double clearance, Overlapped overlapped,
                                   const Proxy* asker) const {
    if (!mesh) return Collide::Sweep(shape, path, convex, clearance, overlapped);

    // Flat ground is many triangles at one distance; asking the later ones to be clearly nearer spares testing them.
    constexpr double Tie = 2e-6;
    std::optional<Impact> first;
    // Each hit shortens the local copy of `path` for the triangles after it: with a hit at 3 m,
    // the rest are swept over 2.999998 m, so a coplanar neighbour is not reached.
    const auto nearer = [&](const Triangle& triangle) {
        const std::optional<Impact> impact = Collide::Sweep(shape, path, triangle, clearance, overlapped);
        if (!impact || (first && impact->distance >= first->distance)) return;
        first = impact;
        path.length = impact->distance - Tie;
    };
    mesh->ForEachIn(shape.Bounds().Swept(path.direction * path.length).Grown(clearance), nearer,
                    asker ? &asker->NearTrianglesOf(*mesh) : nullptr);
    return first;
}

TriangleMesh::Near& Proxy::NearTrianglesOf(const TriangleMesh& other) const {
    for (std::size_t at = 0; at < nearMeshes.size(); ++at) {
        if (nearMeshOf[at] == &other) return nearMeshes[at];
    }
    // A mesh that comes back after it gave way is searched again.
    if (nearMeshes.size() < NearMeshCount) {
        nearMeshOf[nearMeshes.size()] = &other;
        return nearMeshes.emplace_back();
    }
    // Slots are reused in turn, 0 to 7 and round again, however recently a mesh was used. A
    // reference handed out earlier may then describe another mesh, so it must not be kept across
    // calls.
    const std::size_t oldest = std::exchange(oldestNearMesh, (oldestNearMesh + 1) % NearMeshCount);
    nearMeshOf[oldest] = &other;
    nearMeshes[oldest].tree = 0;
    return nearMeshes[oldest];
}

std::optional<Impact> Proxy::Raycast(const btVector3& from, const Path& path) const {
    if (mesh) return mesh->Raycast(from, path);
    // The sweep's solvers cost far more than ruling out the many rays that pass by or start inside.
    if (!RayMayMeet(from, path, convex)) return std::nullopt;
    // The ray is swept as a shape of one point.
    return Collide::Sweep(Convex{from}, path, convex, 0, Overlapped::Skip);
}

std::optional<Contact> Proxy::Overlap(const Convex& shape) const {
    constexpr double Touching = 1e-6;
    if (!mesh) {
        if (IsSurelyBeyond(shape, convex, Touching)) return std::nullopt;
        const Contact contact = Closest(shape, convex);
        return contact.gap < Touching ? std::optional(contact) : std::nullopt;
    }
    std::optional<Contact> found;
    // The first triangle that touches settles it, so the contact need not be the deepest. A shape
    // whose centre is 0.7 from a triangle's plane but reaches only 0.5 towards it is ruled out
    // without `Closest`.
    mesh->ForEachIn(shape.Bounds(), [&](const Triangle& triangle) {
        if (found || std::abs(triangle.Height(shape.center)) > shape.Reach(triangle.normal)) return;
        if (const Contact contact = Closest(shape, triangle); contact.gap < Touching) found = contact;
    });
    return found;
}

}  // namespace Engine::Collide
