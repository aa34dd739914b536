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
    if (transform.Position() != after) before = after = transform.Position();
}

void Interpolation::EndStep() {
    before = std::exchange(after, transform.Position());
}

void Interpolation::Show(float fraction) {
    if (before == after || !wanted() || TruePosition() != after) return;
    transform.SetPosition(Lerp(before, after, fraction));
    shown = transform.Position();
}

}  // namespace Engine::Collide
