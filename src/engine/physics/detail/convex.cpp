#include "engine/physics/detail/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Engine::Collide {
namespace {

constexpr double Tolerance = 1e-6;    // Metres; gaps are closed this exactly.
constexpr double Parallel = 1e-5;     // A path that nears a surface more slowly than this runs along it.
constexpr double CoreContact = 1e-9;  // Cores nearer than this give no usable direction.
constexpr int MaxAdvances = 32;
/// Metres: far more than the gap at which a sweep stops, and than any rounding of the solvers.
constexpr double Clear = 1e-3;

/// The core of a shape, in the form that Bullet's distance and penetration solvers take.
struct Core {
    explicit Core(const Convex& shape) : box(shape.half), place(shape.basis, shape.center) {
        box.setMargin(0);
        box.setImplicitShapeDimensions(shape.half);
    }

    btBoxShape box;
    btTransform place;
};

/// The closest points of two cores; none when they cut each other.
std::optional<Contact> Apart(const Core& core, const btConvexShape& other, const btTransform& otherPlace,
                             const btVector3& guess) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&core.box, core.place, &other, otherPlace, guess, found)) return std::nullopt;
    const btVector3 between = found.witnesses[0] - found.witnesses[1];
    const double gap = between.length();
    if (gap < CoreContact) return std::nullopt;
    return Contact{found.witnesses[1], between / gap, gap};
}

/// The fields of a shape in a key: its centre, half size, radius and basis.
constexpr std::size_t ConvexWords = 16;

/// What `Closest` found for recent pairs of a shape and an obstacle, by the bits of the two. A body at rest asks the
/// same of the ground in every step, and a body or character that tries several ways from one place asks the same
/// within a step; the solvers' answer depends on nothing else. The physics runs on the main thread only.
template <std::size_t Words>
class RecentContacts {
public:
    using Key = std::array<double, Words>;

    /// `key` holds the shape's fields first and then the obstacle's, each starting with a point in it.
    template <class Find>
    Contact Get(const Key& key, Find find) {
        // The two points tell nearly all pairs apart; the key is compared whole anyway.
        std::uint64_t hash = 0;
        for (const std::size_t word :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, ConvexWords, ConvexWords + 1, ConvexWords + 2})
            hash = std::rotl(hash, 21) ^ (std::bit_cast<std::uint64_t>(key[word]) * 0x9E3779B97F4A7C15u);
        // The top bits of the product depend on all the bits of the hash.
        const std::size_t slot = (hash * 0x9E3779B97F4A7C15u) >> (64 - SizeBits);
        // The tags of all slots fit in a few lines of memory, which stay near at hand; a slot's key and answer are
        // read only when its tag matches. A tag is never 0, which marks a slot that is not used yet.
        const std::uint64_t tag = hash | 1;
        Entry& entry = entries[slot];
        if (tags[slot] != tag || !SameBits(entry.key, key)) {
            tags[slot] = tag;
            entry.key = key;
            entry.contact = find();
        }
        return entry.contact;
    }

private:
    static bool SameBits(const Key& a, const Key& b) {
        for (std::size_t i = 0; i < Words; ++i) {
            if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return false;
        }
        return true;
    }

    static constexpr int SizeBits = 10;  // Enough for the pairs of a few dozen bodies over a step.
    struct Entry {
        Key key;
        Contact contact;
    };
    std::array<std::uint64_t, std::size_t{1} << SizeBits> tags{};
    std::array<Entry, std::size_t{1} << SizeBits> entries{};
};

/// A shape's fields in the order of its key.
template <std::size_t Words>
std::size_t Append(std::array<double, Words>& key, std::size_t at, const btVector3& v) {
    key[at] = v.x();
    key[at + 1] = v.y();
    key[at + 2] = v.z();
    return at + 3;
}

template <std::size_t Words>
std::size_t Append(std::array<double, Words>& key, std::size_t at, const Convex& shape) {
    at = Append(key, Append(key, at, shape.center), shape.half);
    key[at++] = shape.radius;
    for (int row = 0; row < 3; ++row) at = Append(key, at, shape.basis[row]);
    return at;
}

RecentContacts<2 * ConvexWords> recentWithConvex;
RecentContacts<ConvexWords + 12> recentWithTriangles;

Contact FindClosest(const Convex& shape, const Convex& obstacle);
Contact FindClosest(const Convex& shape, const Triangle& obstacle);

/// Conservative advancement: a convex obstacle lies wholly behind the plane through its closest point, so the shape can
/// always go as far as that plane.
template <class Obstacle>
std::optional<Impact> Advance(const Convex& shape, const Path& path, const Obstacle& obstacle, double clearance,
                              Contact contact) {
    double distance = 0;
    for (int i = 0; i < MaxAdvances; ++i) {
        const double approach = -contact.normal.dot(path.direction);
        if (approach < Parallel) return std::nullopt;
        const double room = contact.gap - clearance;
        if (room < 2 * Tolerance) break;
        // Stopping a hair short leaves a gap from which the last normal can be read.
        distance += (room - Tolerance) / approach;
        if (distance > path.length) return std::nullopt;
        contact = Closest(shape.Moved(path.direction * distance), obstacle);
    }
    return Impact{contact.point, contact.normal, distance};
}

}  // namespace

Extent Extent::Swept(const btVector3& by) const {
    Extent swept = *this;
    swept.min.setMin(min + by);
    swept.max.setMax(max + by);
    return swept;
}

bool Extent::Contains(const Extent& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (other.min[axis] < min[axis] || other.max[axis] > max[axis]) return false;
    }
    return true;
}

double Extent::Gap(const Extent& other) const {
    double gap = -BT_LARGE_FLOAT;
    for (int axis = 0; axis < 3; ++axis)
        gap = std::max({gap, other.min[axis] - max[axis], min[axis] - other.max[axis]});
    return gap;
}

Convex Convex::Capsule(const btVector3& a, const btVector3& b, double radius) {
    const double length = a.distance(b);
    Convex capsule{(a + b) / 2, Up * length / 2, radius};
    if (length > Tolerance) capsule.basis.setRotation(shortestArcQuat(Up, (b - a) / length));
    return capsule;
}

Convex Convex::Shrunk(double by) const {
    const double ofCore = std::max(0.0, by - radius);
    Convex shrunk{center, half - btVector3(ofCore, ofCore, ofCore), std::max(0.0, radius - by), basis};
    shrunk.half.setMax(Zero);
    return shrunk;
}

Extent Convex::Bounds() const {
    const btVector3 reach = basis.absolute() * half;
    return Extent{center - reach, center + reach}.Grown(radius);
}

Contact Closest(const Convex& shape, const Convex& obstacle) {
    decltype(recentWithConvex)::Key key;
    Append(key, Append(key, 0, shape), obstacle);
    return recentWithConvex.Get(key, [&] { return FindClosest(shape, obstacle); });
}

Contact Closest(const Convex& shape, const Triangle& obstacle) {
    decltype(recentWithTriangles)::Key key;
    std::size_t at = Append(key, 0, shape);
    for (const btVector3& corner : obstacle.corners) at = Append(key, at, corner);
    Append(key, at, obstacle.normal);
    return recentWithTriangles.Get(key, [&] { return FindClosest(shape, obstacle); });
}

namespace {

Contact FindClosest(const Convex& shape, const Convex& obstacle) {
    const Core core(shape), other(obstacle);
    const btVector3 guess = (shape.center - obstacle.center) * shape.basis;
    std::optional<Contact> contact = Apart(core, other.box, other.place, guess);
    if (!contact) {
        btGjkEpaSolver2::sResults found;
        if (btGjkEpaSolver2::Penetration(&core.box, core.place, &other.box, other.place, guess, found, false)) {
            contact = Contact{found.witnesses[1], shape.basis * found.normal, found.distance};
        } else {
            // Cores that only just touch, or that have no volume between them.
            const btVector3 apart = shape.center - obstacle.center;
            contact = Contact{shape.center, apart.fuzzyZero() ? Up : apart.normalized(), 0};
        }
    }
    contact->point += contact->normal * obstacle.radius;
    contact->gap -= shape.radius + obstacle.radius;
    return *contact;
}

Contact FindClosest(const Convex& shape, const Triangle& obstacle) {
    btTriangleShape triangle(obstacle.corners[0], obstacle.corners[1], obstacle.corners[2]);
    std::optional<Contact> contact =
        Apart(Core(shape), triangle, btTransform::getIdentity(), obstacle.normal * shape.basis);
    if (!contact) {
        const double height = obstacle.Height(shape.center);
        return {shape.center - obstacle.normal * height, obstacle.normal, height - shape.Reach(obstacle.normal)};
    }
    contact->gap -= shape.radius;
    return *contact;
}

}  // namespace

bool RayMayMeet(const btVector3& from, const Path& path, const Convex& obstacle) {
    const btVector3 start = (from - obstacle.center) * obstacle.basis, direction = path.direction * obstacle.basis;
    bool isInside = true;
    double enter = 0, leave = path.length;
    for (int axis = 0; axis < 3; ++axis) {
        isInside = isInside && std::abs(start[axis]) < obstacle.half[axis] - Clear;
        const double reach = obstacle.half[axis] + obstacle.radius + Clear;
        if (direction[axis] == 0) {
            if (std::abs(start[axis]) > reach) return false;
            continue;
        }
        const double near = (-reach - start[axis]) / direction[axis], far = (reach - start[axis]) / direction[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return false;
    }
    return !isInside;
}

bool IsSurelyBeyond(const Convex& shape, const Convex& obstacle, double range) {
    // The closest points lie in the two shapes, so the gap that the solvers measure is never less than that of the
    // bounds.
    return shape.Bounds().Gap(obstacle.Bounds()) >= range + Clear;
}

std::optional<Impact> Sweep(const Convex& shape, const Path& path, const Convex& obstacle, double clearance,
                            Overlapped overlapped) {
    // Of the many bodies near a path most are too far from it to be met, which their bounds show. No gap measured on
    // the way is less than that of the bounds, so each advance goes at least that far, and the path ends before the
    // advances run out.
    const double apart = shape.Bounds().Swept(path.direction * path.length).Gap(obstacle.Bounds()) - clearance - Clear;
    if (apart > 0 && apart * MaxAdvances >= path.length) return std::nullopt;

    const Contact start = Closest(shape, obstacle);
    if (start.gap <= 0 && overlapped == Overlapped::Skip) return std::nullopt;
    return Advance(shape, path, obstacle, clearance, start);
}

std::optional<Impact> Sweep(const Convex& shape, const Path& path, const Triangle& obstacle, double clearance,
                            Overlapped overlapped) {
    // The triangle's plane alone rules out nearly every triangle, and above all the floor under a level move.
    const double approach = -obstacle.normal.dot(path.direction);
    if (approach < Parallel) return std::nullopt;
    const double height = obstacle.Height(shape.center), reach = shape.Reach(obstacle.normal);
    if (height + reach < 0 || height - reach - clearance > path.length * approach) return std::nullopt;

    const Contact start = Closest(shape, obstacle);
    if (start.gap < 0 && (overlapped == Overlapped::Skip || height < 0)) return std::nullopt;
    return Advance(shape, path, obstacle, clearance, start);
}

}  // namespace Engine::Collide
