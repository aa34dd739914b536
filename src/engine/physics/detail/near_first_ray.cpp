#include "engine/physics/detail/near_first_ray.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/run_local.h"
#include "engine/physics/detail/mover.h"
#include "engine/physics/physics.h"

namespace Engine::Collide {
namespace {

/// Equal to the last bit: the searches may treat a negative zero apart from a positive one.
bool Same(const btVector3& a, const btVector3& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::bit_cast<std::uint64_t>(a[axis]) != std::bit_cast<std::uint64_t>(b[axis])) return false;
    }
    return true;
}

bool Same(const btMatrix3x3& a, const btMatrix3x3& b) {
    return Same(a[0], b[0]) && Same(a[1], b[1]) && Same(a[2], b[2]);
}

/// A shape's core as `Closest` hands it to Bullet.
struct Core {
    explicit Core(const Convex& shape) : box(shape.half), place(shape.basis, shape.center) {
        box.setMargin(0);
        box.setImplicitShapeDimensions(shape.half);
    }

    btBoxShape box;
    btTransform place;
};

/// Whether the distance search that `Closest` starts with finds the cores of a ray's start and a box apart.
bool CoresApart(const Convex& start, const Convex& box) {
    const Core core(start), other(box);
    btGjkEpaSolver2::sResults found;
    const btVector3 guess = (start.center - box.center) * start.basis;
    return btGjkEpaSolver2::Distance(&core.box, core.place, &other.box, other.place, guess, found);
}

}  // namespace

bool InsideStarts::Skips(const btVector3& from, const Convex& box) {
    // The two differences that the searches start from: the box as the ray's start sees it, and the first guess.
    const btVector3 offset = box.center - from, back = from - box.center;
    for (std::size_t i = 0; i < count; ++i) {
        const Known& each = known[i];
        if (Same(each.offset, offset) && Same(each.half, box.half) &&
            std::bit_cast<std::uint64_t>(each.radius) == std::bit_cast<std::uint64_t>(box.radius) &&
            Same(each.basis, box.basis) && Same(each.back, back)) {
            return each.skips;
        }
    }

    const Convex start{from};
    // Cores found apart give a gap measured in the world: the sweep must decide.
    const bool skips = !CoresApart(start, box) && Closest(start, box).gap <= 0;
    known[next] = {offset, back, box.half, box.radius, box.basis, skips};
    next = (next + 1) % Capacity;
    count = std::max(count, next == 0 ? Capacity : next);
    return skips;
}

}  // namespace Engine::Collide

namespace Engine::Physics {

using namespace Collide;

namespace {

constexpr double LongestCast = 1e5;  // As for every other cast.
/// Metres. Most long rays in a world of blocks are stopped within a block or two of the ground they start in.
constexpr double FirstStretch = 16;
constexpr double StretchGrowth = 4;

}  // namespace

std::optional<RaycastHit> RaycastNearFirst(Vector3 origin, Vector3 direction, float distance, QueryFilter filter) {
    // The cast in physics.cpp lists every collider whose bounds the whole ray enters, sorted by entry and then by id,
    // and tries them in that order until the next one is entered beyond the nearest hit so far. The list for a part of
    // the ray is the start of the list for the whole, in the same order; so this tries the very same colliders with
    // the very same paths, and lists the colliders farther along only while nothing nearer than them has been hit.
    std::optional<Path> path = PathOf(ToBullet(direction));
    if (!path || !(distance > 0.f)) return std::nullopt;
    path->length = std::min<double>(distance, LongestCast);
    const double whole = path->length;
    const Convex ray{ToBullet(origin)};

    static RunLocal<InsideStarts> insideStarts;
    World& world = World::Get();
    world.Refresh();
    std::optional<RaycastHit> first;
    std::size_t tried = 0;
    for (double stretch = std::min(FirstStretch, whole);; stretch = std::min(stretch * StretchGrowth, whole)) {
        const std::span<const World::Candidate> candidates = world.Along(ray, {path->direction, stretch}, filter);
        for (const auto& [entry, proxy] : candidates.subspan(std::min(tried, candidates.size()))) {
            if (entry > path->length) return first;
            // The ray starts within the bounds of this box.
            if (!proxy->mesh && entry < 0 && insideStarts->Skips(ray.center, proxy->convex)) continue;
            if (const std::optional<Impact> impact = proxy->Raycast(ray.center, *path)) {
                first = MakeHit(*proxy, *impact);
                path->length = std::min(path->length, impact->distance);
            }
        }
        tried = candidates.size();
        // Every collider not yet listed is entered at `stretch` or beyond.
        if (stretch >= whole || path->length < stretch) return first;
    }
}

}  // namespace Engine::Physics
