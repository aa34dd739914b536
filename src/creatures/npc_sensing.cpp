/*
 * Senses what is around a creature, mostly through a grid of short forward rays with one row per
 * metre of height. `CastHeightRays` fills the grid, and `HitCollider`, `HaveSpace` and
 * `FindRaycastHit` only read it, so their answers are as old as the last cast.
 * `IsColliderInFront`, `CanGoForward` and `CastRays` ask the physics directly instead.
 */
#include "creatures/npc_base.h"
#include "engine/physics/rigidbody.h"
#include "tables/layers.h"
#include "world/utility.h"

namespace Vornhold {

using namespace Engine;

namespace {

constexpr float rayLength = 1.f;  // Metres.

}  // namespace

Vector3 CNpcBase::FrontAt(float height) const {
    // `WithY` replaces the vertical part of the offset, so `height` counts from `Position()`.
    return Position() + WithY(transform->Forward() * raycastPivot.z, height);
}

std::span<const float> CNpcBase::LateralOffsets() const {
    static constexpr std::array narrow = {0.25f, -0.25f};
    static constexpr std::array wide = {0.8f, 0.f, -0.8f};
    static constexpr std::array<float, maxColumns> widest = {1.35f, 0.45f, -0.45f, -1.35f};
    switch (size.x) {
        case 1: return narrow;
        case 2: return wide;
        case 3: return widest;
        // Any other width has no columns: `CastHeightRays` then leaves the grid as it was, and
        // `CastRays` reports no free way.
        default: return {};
    }
}

void CNpcBase::CastHeightRays() {
    const Vector3 forward = transform->Forward(), right = transform->Right();
    const std::span<const float> offsets = LateralOffsets();
    if (offsets.empty()) return;
    // The rays of a few rows go together, so that the colliders around them are searched for once.
    constexpr std::size_t mostRays = 4 * maxColumns;
    std::array<Vector3, mostRays> origins;
    std::array<std::optional<RaycastHit>, mostRays> hits;
    // Rounds down so that a batch holds whole rows: with room for 16 rays, three columns give 5
    // rows, or 15 rays.
    const std::size_t rowsAtOnce = mostRays / offsets.size();
    Vector3 origin = FrontRayPosition();
    for (std::size_t first = 0; first < raycastHits.size(); first += rowsAtOnce) {
        const std::span<RayRow> rows =
            std::span(raycastHits).subspan(first).first(std::min(rowsAtOnce, raycastHits.size() - first));
        std::size_t count = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (const float offset : offsets) origins[count++] = origin + right * offset;
            // `origin` carries on across batches, so it must rise once for each row, in order.
            origin += Axis::up;
        }
        Physics::RaycastEach(std::span(origins).first(count), forward, rayLength, hits,
                             {LayerMasks::NotPlayer, Triggers::Ignore});
        count = 0;
        for (RayRow& row : rows) {
            for (std::size_t column = 0; column < offsets.size(); ++column, ++count) {
                const std::optional<RaycastHit>& hit = hits[count];
                // A hit on the creature's own body counts as none, and a miss overwrites the hit
                // of the previous cast.
                row[column] = hit && hit->body.Get() != body.Get() ? *hit : CUtility::emptyHit;
            }
        }
    }
}

bool CNpcBase::HitCollider(int pHeight, float pMaxDistance, bool pCanBeNpc) const {
    // Rows above `size.y` count as free, here and so in `HaveSpace`.
    if (pHeight > size.y) return false;
    return std::ranges::any_of(raycastHits.at(pHeight), [&](const RaycastHit& hit) {
        return hit.collider && !hit.collider->IsTrigger() && hit.distance <= pMaxDistance &&
               (pCanBeNpc || hit.collider->object->Layer() != Layer::NPC);
    });
}

bool CNpcBase::HaveSpace(int minHeight, int maxHeight) const {
    return HaveSpace(minHeight, Physics::Unlimited, maxHeight);
}

bool CNpcBase::HaveSpace(int minHeight, float maxDistance, int maxHeight) const {
    for (int row = minHeight; row <= maxHeight; ++row) {
        // Other creatures block here too. With `minHeight` above `maxHeight` no row is tested, and
        // the answer is true.
        if (HitCollider(row, maxDistance, true)) return false;
    }
    return true;
}

const RaycastHit& CNpcBase::FindRaycastHit(int pHeight) const {
    if (pHeight > size.y) return CUtility::emptyHit;
    // Returns the first column that hit, which need not be the nearest. The reference points into
    // the grid, so the next cast can change it.
    for (const RaycastHit& hit : raycastHits.at(pHeight)) {
        if (hit.collider) return hit;
    }
    return CUtility::emptyHit;
}

const RaycastHit& CNpcBase::FindRaycastHit(int minHeight, int maxHeight, bool pReversed) const {
    for (int step = 0; step <= maxHeight - minHeight; ++step) {
        // Rows 0 to 2 are read as 2, 1, 0 when reversed, so the topmost hit wins.
        const RaycastHit& hit = FindRaycastHit(pReversed ? maxHeight - step : minHeight + step);
        if (hit.collider) return hit;
    }
    return CUtility::emptyHit;
}

bool CNpcBase::IsColliderInFront() {
    if (movingType == EMovingType::Flying) return true;

    // True means chunk ground lies below the point in front: a creature 2 high looks 6 m down.
    const float depth = static_cast<float>(size.y) * 3.f;
    const bool hasGround =
        Physics::Raycast(FrontRayPosition(), Axis::down, depth, {LayerMasks::Chunk, Triggers::Ignore}).has_value();
    // Counts misses in a row; one hit resets it.
    frontObjectCounter = hasGround ? 0 : frontObjectCounter + 1;
    return hasGround;
}

bool CNpcBase::CanGoForward(float pAngle, float pDistance) const {
    const auto hit = body->SweepTest(AngleAxis(pAngle, Axis::up) * transform->Forward(), pDistance, Triggers::Ignore);
    // The player does not count as an obstacle, so a creature can walk right up to them.
    return !hit || hit->object->Layer() == Layer::Player;
}

bool CNpcBase::CastRays(Vector3 pPosition, Vector3 pDirection) const {
    const Vector3 right = transform->Right();
    const auto isBlocked = [&](float offset) {
        const QueryFilter filter{LayerMasks::Collidable, Triggers::Ignore};
        return Physics::Raycast(pPosition + right * offset, pDirection, rayLength, filter).has_value();
    };
    // `none_of` is true for an empty range, hence the separate test for a width without columns.
    return !LateralOffsets().empty() && std::ranges::none_of(LateralOffsets(), isBlocked);
}

}  // namespace Vornhold
