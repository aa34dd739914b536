#include <algorithm>

#include "engine/physics/detail/mover.h"
#include "engine/physics/physics.h"

namespace Engine::Physics {

using namespace Collide;

namespace {

constexpr double LongestCast = 1e5;  // As for every other cast.
/// Metres. Most long rays in a world of blocks are stopped within a block or two of the ground they start in.
constexpr double FirstStretch = 16;
constexpr double StretchGrowth = 4;

}  // namespace

std::optional<RaycastHit> RaycastNearFirst(Vector3 origin, Vector3 direction, float distance, QueryFilter filter) {
    // A cast lists every collider whose bounds the whole ray enters, sorted by entry and then by id, and tries them in
    // that order until the next one is entered beyond the nearest hit so far. The list for a part of the ray is the
    // start of the list for the whole, in the same order: the bounds of a node hold those below it, so a node is
    // entered no later than its leaves. So this tries the very same colliders with the very same paths, and lists the
    // colliders farther along only while nothing nearer than them has been hit.
    std::optional<Path> path = PathOf(ToBullet(direction));
    if (!path || !(distance > 0.f)) return std::nullopt;
    path->length = std::min<double>(distance, LongestCast);
    const double whole = path->length;
    const Convex ray{ToBullet(origin)};

    World& world = World::Get();
    world.Refresh();
    std::optional<RaycastHit> first;
    std::size_t tried = 0;
    for (double stretch = std::min(FirstStretch, whole);; stretch = std::min(stretch * StretchGrowth, whole)) {
        const std::span<const World::Candidate> candidates = world.Along(ray, {path->direction, stretch}, filter);
        for (const auto& [entry, proxy] : candidates.subspan(std::min(tried, candidates.size()))) {
            if (entry > path->length) return first;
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
