/*
 * Flies a straight projectile, finds what it strikes and fades its trail. BaseInit stores the
 * shot's values and calls Launch; each physics step then casts along the stretch covered by the
 * step before and moves on, while each frame updates the trail. A hit that DoHit accepts stops the
 * casts but not the motion, and DestroyProjectile follows once the trail is cut away.
 */
#include "framework/input/projectile_base.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr std::size_t mostHitsPerCast = 20;

}  // namespace

int ObjectDistanceComparer::Compare(const RaycastHit& x, const RaycastHit& y) const {
    const float toX = SqrLength(x.collider->transform->Position() - referenceTransform);
    const float toY = SqrLength(y.collider->transform->Position() - referenceTransform);
    return (toX > toY) - (toX < toY);
}

void CProjectileFlight::Launch(Vector3 start, Vector3 heading, Component* ignored) {
    Reset();
    launcher = ignored;
    // Setting all three keeps a reused projectile from casting along a stretch of its former
    // flight.
    startingPosition = currentPosition = previousPosition = start;
    direction = Normalized(heading);
    transform->SetPositionAndRotation(start, LookRotation(direction));
}

void CProjectileFlight::Reset() {
    isActive = handleVisibility = true;
    doDestroy = false;
    roughlyDistance = trailTintWeight = 0;
    destroyDistance = range;
    // Remembered once, before OwnMaterial is first used here, so that later resets can put the
    // shared material back.
    if (!material) material = trail->GetMaterial();
    trail->SetMaterial(material);
    trail->OwnMaterial().tintWeight = 0;
    trail->OwnMaterial().fillAmount = 1;
}

void CProjectileFlight::DisableProjectile() {
    isActive = false;
    doDestroy = true;
    destroyDistance = roughlyDistance;
}

void CProjectileFlight::UpdateMove() {
    if (isActive) ProcessHits(previousPosition, currentPosition, true);
    // Asked again, because the forward pass may just have ended the flight.
    if (isActive) ProcessHits(currentPosition, previousPosition, false);
    previousPosition = currentPosition;
    currentPosition += direction * speed * Time::Delta();
    transform->SetPosition(currentPosition);
}

void CProjectileFlight::ProcessHits(Vector3 from, Vector3 to, bool frontHit) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(from, to - from, Distance(from, to), {layerMask});
    hits.resize(std::min(hits.size(), mostHitsPerCast));
    std::ranges::stable_sort(hits, ObjectDistanceComparer{startingPosition});
    for (const RaycastHit& hit : hits) {
        // Comparing with the root spares everything in the launcher's hierarchy, not just its own
        // object.
        if (!hit.object || (launcher && hit.object->transform->IsWithin(launcher->transform->Root()))) continue;
        if (DoHit(hit, frontHit)) return DisableProjectile();
    }
}

void CProjectileFlight::OnUpdate() {
    if (Time::FrameCount() % 2 == 0) roughlyDistance = Distance(startingPosition, currentPosition);
    UpdateVisibility();
}

void CProjectileFlight::UpdateVisibility() {
    if (roughlyDistance > range || doDestroy) {
        // After a hit at 30 with a lenght of 2, the fill is 0.5 at 31 and 0 at 32. Without a hit,
        // destroyDistance is still the range set by Reset.
        const float trailCuttout = Clamp01(1 - (roughlyDistance - destroyDistance) / lenght);
        trail->OwnMaterial().fillAmount = trailCuttout;
        if (trailCuttout <= 0) DestroyProjectile();
    } else if (handleVisibility && roughlyDistance > showTraceRange) {
        trailTintWeight = Clamp01(trailTintWeight + Time::Delta() / showingSpeed);
        handleVisibility = trailTintWeight < 1;
        if (!handleVisibility) trail->SetMaterial(material);
        trail->OwnMaterial().tintWeight = trailTintWeight;
    }
}

}  // namespace KorvoEngine
