/*
 * Answers casts and overlap tests by searching the one `World`, and drives that world through a
 * `System`. Each query turns its arguments into a `Convex`, refreshes the world so that changed
 * colliders are in their place, picks colliders by their bounds and then tests the exact shapes.
 * Casts all end in `Try`, whose callback returns how far is still worth looking; that alone
 * decides between the nearest hit and all of them. The candidate lists belong to the world, so a
 * callback must not start another cast.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/physics/detail/interpolation.h"
#include "engine/physics/detail/mover.h"

namespace Engine::Physics {

using namespace Collide;

namespace {

// Also keeps an infinite distance finite: multiplied by a zero component of the direction, it
// would give NaN in the box of `RaycastEach`.
constexpr double LongestCast = 1e5;

/// The path of a cast, if it goes anywhere.
std::optional<Path> PathOfCast(Vector3 direction, float distance) {
    std::optional<Path> path = PathOf(ToBullet(direction));
    // Written as a negation so that a NaN distance is turned away too.
    if (!path || !(distance > 0.f)) return std::nullopt;
    path->length = std::min<double>(distance, LongestCast);
    return path;
}

/// Calls `found(proxy, impact)` for those of the candidates that a shape meets. It returns how far the cast still has
/// to look.
template <class Found>
void Try(std::span<const World::Candidate> candidates, const Convex& shape, Path path, Found found) {
    const bool isRay = shape.radius == 0 && shape.half.isZero();
    for (const auto& [entry, proxy] : candidates) {
        // Candidates come sorted by where their bounds are entered, and nothing is hit before
        // that. After a hit at 3, one entered at 2.5 is still tested, but one at 3.2 ends the
        // loop.
        if (entry > path.length) break;
        const std::optional<Impact> impact =
            isRay ? proxy->Raycast(shape.center, path) : proxy->Sweep(shape, path, 0, Overlapped::Skip);
        if (impact) path.length = std::min(path.length, found(*proxy, *impact));
    }
}

/// Calls `found(proxy, impact)` for the colliders that a shape meets, as `Try` does.
template <class Found>
void Cast(const Convex& shape, Vector3 direction, float distance, QueryFilter filter, Found found) {
    const std::optional<Path> path = PathOfCast(direction, distance);
    if (!path) return;
    World& world = World::Get();
    world.Refresh();
    Try(world.Along(shape, *path, filter), shape, *path, found);
}

/// For `Try`: keeps the nearest hit.
auto KeepNearest(std::optional<RaycastHit>& first) {
    // Overwrites the earlier hit without comparing: it relies on `Try` having cut the path to that
    // hit's distance.
    return [&first](const Proxy& proxy, const Impact& impact) {
        first = MakeHit(proxy, impact);
        return impact.distance;
    };
}

std::optional<RaycastHit> CastFirst(const Convex& shape, Vector3 direction, float distance, QueryFilter filter) {
    std::optional<RaycastHit> first;
    Cast(shape, direction, distance, filter, KeepNearest(first));
    return first;
}

std::vector<RaycastHit> CastAll(const Convex& shape, Vector3 direction, float distance, QueryFilter filter) {
    std::vector<RaycastHit> hits;
    Cast(shape, direction, distance, filter, [&](const Proxy& proxy, const Impact& impact) {
        hits.push_back(MakeHit(proxy, impact));
        // No path is longer than this, so the minimum in `Try` leaves the length alone and
        // colliders behind a hit are tested too.
        return LongestCast;
    });
    // Candidates are in order of their bounds, not their hits: one entered at 1 may be hit at 5,
    // after another entered and hit at 2.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

template <class Found>
void ForEachOverlap(const Convex& shape, QueryFilter filter, Found found) {
    World& world = World::Get();
    world.Refresh();
    world.ForEachIn(shape.Bounds(), filter, [&](const Proxy& proxy) {
        if (proxy.Overlap(shape)) found(&proxy.collider);
    });
}

std::vector<Collider*> AllOverlaps(const Convex& shape, QueryFilter filter) {
    std::vector<Collider*> colliders;
    ForEachOverlap(shape, filter, [&](Collider* collider) { colliders.push_back(collider); });
    return colliders;
}

// With a radius of zero this is what `Try` takes for a ray.
Convex Sphere(Vector3 center, float radius) {
    return {ToBullet(center), Zero, radius};
}

class PhysicsSystem : public System {
    void BeginFrame() override { Interpolation::BeginFrame(World::Get().interpolations); }

    // The interpolations end their step after the world's, once the bodies have moved.
    void StepPhysics() override {
        World::Get().Step(Time::Delta());
        for (Interpolation* each : World::Get().interpolations) each->EndStep();
    }

    void BeforeUpdate() override { Interpolation::Show(World::Get().interpolations, Time::PhysicsBlend()); }
};

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance, QueryFilter filter) {
    return SphereCast(origin, 0.f, direction, distance, filter);
}

void RaycastEach(std::span<const Vector3> origins, Vector3 direction, float distance,
                 std::span<std::optional<RaycastHit>> hits, QueryFilter filter) {
    // `hits` needs room for at least as many entries as `origins`. They are emptied before the
    // early return, so no old result survives.
    std::ranges::fill(hits.first(origins.size()), std::nullopt);
    const std::optional<Path> path = PathOfCast(direction, distance);
    if (!path || origins.empty()) return;
    // Grows to hold both ends of every ray, and so the whole of each, as `AlongGathered` demands.
    // Origins at x 0 and 2, cast 5 along x, give 0 to 7.
    Extent around{ToBullet(origins.front()), ToBullet(origins.front())};
    for (Vector3 origin : origins) {
        const btVector3 from = ToBullet(origin), to = from + path->direction * path->length;
        around.min.setMin(from);
        around.min.setMin(to);
        around.max.setMax(from);
        around.max.setMax(to);
    }
    World& world = World::Get();
    world.Refresh();
    world.Gather(around, filter);
    for (std::size_t i = 0; i < origins.size(); ++i) {
        const Convex ray = Sphere(origins[i], 0.f);
        // `Try` takes the path by value, so a hit on one ray does not shorten the next.
        Try(world.AlongGathered(ray, *path), ray, *path, KeepNearest(hits[i]));
    }
}

std::optional<RaycastHit> SphereCast(Vector3 center, float radius, Vector3 direction, float distance,
                                     QueryFilter filter) {
    return CastFirst(Sphere(center, radius), direction, distance, filter);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance, QueryFilter filter) {
    return SphereCastAll(origin, 0.f, direction, distance, filter);
}

std::vector<RaycastHit> SphereCastAll(Vector3 center, float radius, Vector3 direction, float distance,
                                      QueryFilter filter) {
    return CastAll(Sphere(center, radius), direction, distance, filter);
}

std::vector<RaycastHit> CapsuleCastAll(Vector3 a, Vector3 b, float radius, Vector3 direction, float distance,
                                       QueryFilter filter) {
    return CastAll(Convex::Capsule(ToBullet(a), ToBullet(b), radius), direction, distance, filter);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    return AllOverlaps(Sphere(center, radius), filter);
}

std::span<Collider*> OverlapSphere(Vector3 center, float radius, std::span<Collider*> buffer, QueryFilter filter) {
    size_t count = 0;
    ForEachOverlap(Sphere(center, radius), filter, [&](Collider* collider) {
        // Once the buffer is full, further colliders are dropped; those kept are the first in
        // search order, not the nearest.
        if (count < buffer.size()) buffer[count++] = collider;
    });
    return buffer.first(count);
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, QueryFilter filter) {
    return AllOverlaps({ToBullet(center), ToBullet(halfExtents)}, filter);
}

bool CheckSphere(Vector3 center, float radius, QueryFilter filter) {
    std::array<Collider*, 1> one;
    return !OverlapSphere(center, radius, one, filter).empty();
}

void SyncColliders() {
    World::Get().Refresh();
}

std::unique_ptr<System> MakeSystem() {
    return std::make_unique<PhysicsSystem>();
}

}  // namespace Engine::Physics
