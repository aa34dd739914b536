#pragma once

#include <LinearMath/btMatrix3x3.h>

#include <array>
#include <optional>

#include "engine/math/math.h"

/// The inside of the physics. It works in double precision, so that it behaves the same far from the origin.
namespace Engine::Collide {

inline const btVector3 Up(0, 1, 0);
inline const btVector3 Zero(0, 0, 0);

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 ToEngine(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion ToEngine(const btQuaternion& q) {
    return Quaternion(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

/// A box along the world's axes.
struct Extent {
    btVector3 min, max;

    Extent Grown(double by) const { return {min - btVector3(by, by, by), max + btVector3(by, by, by)}; }
    /// All that the box covers on its way.
    Extent Swept(const btVector3& by) const;
    bool Contains(const Extent& other) const;
    /// A lower bound of the distance between the two boxes: their distance along the axis that parts them most. It is
    /// not positive when they overlap.
    double Gap(const Extent& other) const;
};

/// A box with a rounded rim. Points, spheres, capsules and plain boxes are all of this one kind.
struct Convex {
    btVector3 center = Zero;
    btVector3 half = Zero;  ///< Half the size of the core, along the axes of `basis`.
    double radius = 0;      ///< How far the surface lies outside the core.
    btMatrix3x3 basis = btMatrix3x3::getIdentity();

    static Convex Capsule(const btVector3& a, const btVector3& b, double radius);

    Convex Moved(const btVector3& by) const { return {center + by, half, radius, basis}; }
    Convex Shrunk(double by) const;
    /// From the centre to the farthest point in a unit direction.
    double Reach(const btVector3& direction) const { return (direction * basis).absolute().dot(half) + radius; }
    Extent Bounds() const;
};

struct Triangle {
    std::array<btVector3, 3> corners;
    btVector3 normal;

    /// How far a point lies in front of the triangle's plane.
    double Height(const btVector3& point) const { return normal.dot(point - corners[0]); }
};

/// Where a shape comes closest to an obstacle.
struct Contact {
    btVector3 point;   ///< On the obstacle.
    btVector3 normal;  ///< The way out of the obstacle.
    double gap;        ///< Negative when they overlap.
};

/// A shape's first touch on its way.
struct Impact {
    btVector3 point;
    btVector3 normal;
    double distance;
};

/// A straight path for a shape.
struct Path {
    btVector3 direction;  ///< Of unit length.
    double length;
};

Contact Closest(const Convex& shape, const Convex& obstacle);
/// A core that cuts the triangle is led out through its front.
Contact Closest(const Convex& shape, const Triangle& obstacle);

/// False when a ray surely meets nothing of the obstacle: it passes clear of the box around the obstacle, or it starts
/// deep inside the obstacle's core, which a sweep that skips overlaps ignores. True when it may meet it.
bool RayMayMeet(const btVector3& from, const Path& path, const Convex& obstacle);
/// True when the gap between two shapes surely measures `range` or more, as their bounds show.
bool IsSurelyBeyond(const Convex& shape, const Convex& obstacle, double range);

/// What a sweep makes of an obstacle that the shape overlaps from the start.
enum class Overlapped { Skip, Block };

/// Finds where the gap between a travelling shape and an obstacle closes to `clearance`.
std::optional<Impact> Sweep(const Convex& shape, const Path& path, const Convex& obstacle, double clearance,
                            Overlapped overlapped);
std::optional<Impact> Sweep(const Convex& shape, const Path& path, const Triangle& obstacle, double clearance,
                            Overlapped overlapped);

}  // namespace Engine::Collide
