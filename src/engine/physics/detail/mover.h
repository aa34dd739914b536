#pragma once

#include <span>

#include "engine/physics/detail/world.h"

namespace Engine::Collide {

/// The gap, in metres, that moving shapes keep from everything. It is what lets them glide over the edges between
/// triangles and between meshes: an edge that lies in the floor or in a wall is never reached.
inline constexpr double Skin = 0.01;

/// What stopped a mover.
struct Obstruction : Impact {
    const Proxy* part;
    const Proxy* obstacle;
};

/// Tries out a way for one or more convex colliders that move as one. The colliders themselves stay where they are, so
/// a mover can be copied to try another way.
class Mover {
public:
    /// The world must be up to date, and `movingParts` must outlive the mover.
    Mover(const World& inWorld, std::span<const Proxy* const> movingParts) : world(&inWorld), parts(movingParts) {}

    /// The first obstacle on a path, with the distance at which the mover is still a skin away from it.
    std::optional<Obstruction> Probe(const Path& path) const;
    /// Goes along a path up to the first obstacle.
    std::optional<Obstruction> Go(const Path& path);

    /// Gets out of the fixed things that the mover is in or too near to: upwards out of ground, else the shortest way.
    void FreeFromScenery();
    /// Steps aside, a little at a time, from bodies and characters that the mover overlaps.
    void MakeRoom();

    /// Calls `visit(obstacle, contact, inFront)` for everything that stops `part` and is within `range` of `shape`.
    template <class Visit>
    void ForEachContact(const Proxy& part, const Convex& shape, double range, Visit visit) const {
        ForEachObstacle(part, shape.Bounds().Grown(range), [&](const Proxy& obstacle) {
            obstacle.ForEachContact(
                shape, range, [&](const Contact& contact, bool inFront) { visit(obstacle, contact, inFront); }, &part);
        });
    }

    btVector3 offset = Zero;  ///< How far the mover has come.
    bool isCrowded = false;   ///< `FreeFromScenery` saw a body or character that is too near.

private:
    template <class Visit>
    void ForEachObstacle(const Proxy& part, const Extent& box, Visit visit) const {
        world->ForEachSolidNear(part, box, world->layerMatrix[part.Layer()], [&](const Proxy& obstacle) {
            if (world->Interact(part, obstacle)) visit(obstacle);
        });
    }

    bool RiseOutOfGround();

    const World* world;
    std::span<const Proxy* const> parts;
};

/// The part of a vector that lies in a plane.
inline btVector3 AlongPlane(const btVector3& vector, const btVector3& normal) {
    return vector - normal * vector.dot(normal);
}

/// The path of a displacement; none for one too short to matter.
inline std::optional<Path> PathOf(const btVector3& displacement) {
    const double length = displacement.length();
    if (length < 1e-5) return std::nullopt;
    return Path{displacement / length, length};
}

}  // namespace Engine::Collide
