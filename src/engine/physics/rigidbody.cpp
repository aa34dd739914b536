/*
 * Ties the fields that game code sets to the `Body` that the physics world simulates. Enabling
 * adds that `Body` to the world and gives it interpolation, and disabling undoes both. Forces
 * gather in the `Body` as acceleration, while impulses change `velocity` directly. Sweep tests ask
 * the world about each part of the body in turn and keep the nearest hit.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/detail/body.h"
#include "engine/scene/transform.h"

namespace Engine {

using namespace Collide;

namespace {

/// Something that a body reaches into by more than resting or leaning would explain.
std::optional<RaycastHit> FindOverlap(const World& world, const Proxy& part, QueryFilter filter) {
    constexpr double Resting = 0.03;
    const Convex shape = part.convex.Shrunk(Resting);
    std::optional<RaycastHit> hit;
    world.ForEachIn(shape.Bounds(), filter, [&](const Proxy& other) {
        if (hit || !world.Interact(part, other)) return;
        if (const auto contact = other.Overlap(shape)) hit = MakeHit(other, {contact->point, contact->normal, 0});
    });
    return hit;
}

// `path` is a copy that each hit cuts short, so what is swept later can only replace the hit by
// one no farther away: after a hit at 2 m on a 5 m path, the rest are swept over 2 m.
std::optional<RaycastHit> FindObstacle(const World& world, const Proxy& part, Path path, QueryFilter filter) {
    std::optional<RaycastHit> hit;
    world.ForEachIn(part.bounds.Swept(path.direction * path.length), filter, [&](const Proxy& other) {
        if (!world.Interact(part, other)) return;
        if (const auto impact = other.Sweep(part.convex, path, 0, Overlapped::Skip)) {
            hit = MakeHit(other, *impact);
            path.length = impact->distance;
        }
    });
    return hit;
}

}  // namespace

Rigidbody::Rigidbody() : body(std::make_unique<Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    World::Get().Add(*body);
    body->interpolation.emplace(*transform, [this] { return interpolate && !isKinematic; });
}

void Rigidbody::OnDisable() {
    World::Get().Remove(*body);
    body->interpolation.reset();
    // A pooled body must not carry its last fall into its next life.
    velocity = angularVelocity = Vector3(0.f);
    body->acceleration = Zero;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    // At a mass of 2 kg, a force of 10 N adds 5 m/s^2 to the waiting acceleration, and an impulse
    // of 10 N s adds 5 m/s at once.
    if (mode != ForceMode::Acceleration) force /= mass;
    if (mode != ForceMode::Impulse) {
        body->acceleration += ToBullet(force);
    } else {
        velocity += force;
    }
}

void Rigidbody::AddImpulseAt(Vector3 impulse, Vector3 point) {
    if (isKinematic) return;
    AddForce(impulse, ForceMode::Impulse);
    body->Spin(ToBullet(impulse), ToBullet(point));
}

Vector3 Rigidbody::Position() const {
    return body->interpolation ? body->interpolation->TruePosition() : transform->Position();
}

void Rigidbody::MovePosition(Vector3 target) {
    // Between steps the transform may hold the shown position. The walk is measured from the
    // transform, so the simulated position has to be back first.
    if (body->interpolation) body->interpolation->Restore();
    if (isKinematic) {
        transform->SetPosition(target);
    } else {
        body->Walk(ToBullet(target) - ToBullet(transform->Position()));
    }
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    transform->SetRotation(rotation);
}

std::optional<RaycastHit> Rigidbody::SweepTest(Vector3 direction, float distance, Triggers triggers) const {
    const World& world = World::Get();
    // A zero direction, or a distance that is not above 0, leaves no heading and turns the test
    // into a search for overlaps.
    const std::optional<Path> heading = distance > 0.f ? PathOf(ToBullet(direction)) : std::nullopt;
    std::optional<RaycastHit> first;
    for (const Proxy* part : body->Parts()) {
        const QueryFilter filter{world.layerMatrix[part->Layer()], triggers};
        const std::optional<RaycastHit> hit = heading
                                                  ? FindObstacle(world, *part, {heading->direction, distance}, filter)
                                                  : FindOverlap(world, *part, filter);
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    }
    return first;
}

}  // namespace Engine
