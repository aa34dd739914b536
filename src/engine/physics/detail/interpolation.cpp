/*
 * Draws a stepped object between its last two step positions and puts it back before the
 * simulation reads it. `before` and `after` are the ends of the last step, and `shown` is where it
 * was last drawn. BeginFrame comes before a frame's steps, EndStep after each step and Show last;
 * a transform that has left `shown` was moved by other code, and that move is kept.
 */
#include "engine/physics/detail/interpolation.h"

#include "engine/physics/detail/world.h"
#include "engine/scene/transform.h"

namespace Engine::Collide {

Interpolation::Interpolation(Transform& moved, std::function<bool()> isWanted)
    : transform(moved), wanted(std::move(isWanted)), before(moved.Position()), after(before) {
    World::Get().interpolations.push_back(this);
}

Interpolation::~Interpolation() {
    std::erase(World::Get().interpolations, this);
}

Vector3 Interpolation::TruePosition() const {
    const Vector3 position = transform.Position();
    return shown == position ? after : position;
}

void Interpolation::Restore() {
    if (shown && *shown == transform.Position()) transform.SetPosition(after);
    shown.reset();
}

void Interpolation::BeginFrame() {
    Restore();
    // A position set from outside becomes both ends, so the object jumps there instead of gliding.
    if (transform.Position() != after) before = after = transform.Position();
}

void Interpolation::EndStep() {
    before = std::exchange(after, transform.Position());
}

void Interpolation::Show(float fraction) {
    if (before == after || !wanted() || TruePosition() != after) return;
    transform.SetPosition(Lerp(before, after, fraction));
    // Read back rather than taken from Lerp, as later checks compare it exactly with what the
    // transform reports.
    shown = transform.Position();
}

void Interpolation::BeginFrame(std::span<Interpolation* const> all) {
    static std::vector<const Transform*> moving;
    moving.clear();
    for (const Interpolation* each : all)
        if (each->shown) moving.push_back(&each->transform);
    Transform::PrefetchBranches(moving);
    for (Interpolation* each : all) each->BeginFrame();
}

void Interpolation::Show(std::span<Interpolation* const> all, float fraction) {
    static std::vector<const Transform*> moving;
    moving.clear();
    for (const Interpolation* each : all)
        if (each->before != each->after) moving.push_back(&each->transform);
    Transform::PrefetchBranches(moving);
    for (Interpolation* each : all) each->Show(fraction);
}

}  // namespace Engine::Collide
