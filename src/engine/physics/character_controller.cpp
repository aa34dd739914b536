#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/detail/body.h"
#include "engine/scene/scene_object.h"

namespace Engine {

using namespace Collide;

namespace {

constexpr int MaxSlides = 5;
/// A ceiling whose normal points down more steeply than this ends a rise; past a flatter one the head slides.
constexpr double CeilingNormal = -0.7;

btVector3 Level(const btVector3& vector) {
    return {vector.x(), 0, vector.z()};
}

/// One move of a character. It is a value, so that a way can be tried on a copy and dropped.
class Walk {
public:
    struct Bump {
        Obstruction hit;
        btVector3 direction;
    };

    Walk(const CharacterController& controller, const Mover& start, double feetHeight, const btVector3& displacement)
        : mover(start),
          side(Level(displacement)),
          feet(feetHeight),
          stepOffset(controller.stepOffset),
          groundNormal(std::cos(btRadians(controller.slopeLimit)) - 1e-4) {}

    void Rise(double distance) { Vertical(Up, distance); }

    /// Goes sideways, over a step if that gets farther than staying down.
    void Cross(bool mayStep) {
        Walk raised = *this;
        const std::optional<Obstruction> wall = Sideways();
        if (!wall || !mayStep || stepOffset <= 0) return;

        // An edge that meets the round foot shows how high the step is. Rising no more keeps the head under lintels.
        const double floor = raised.Feet();
        const double lift = wall->normal.y() > 0.05 ? std::min(stepOffset, wall->point.y() - floor + Skin) : stepOffset;
        const double before = raised.mover.offset.y();
        raised.mover.Go({Up, std::max(lift, Skin)});
        raised.Sideways();
        if ((raised.mover.offset - mover.offset).dot(side.normalized()) < Skin / 100) return;

        const std::optional<Obstruction> landing = raised.mover.Go({-Up, raised.mover.offset.y() - before});
        if (!landing || (raised.Carries(*landing) && landing->point.y() - floor <= stepOffset + Skin)) *this = raised;
    }

    /// Goes down. With `keepToGround`, it also follows ground that falls away by no more than a step.
    void Sink(double distance, bool keepToGround) {
        Vertical(-Up, distance);
        if (HasFlag(flags, CollisionFlags::Below) || !keepToGround || distance >= stepOffset) return;
        Walk lower = *this;
        lower.Vertical(-Up, stepOffset + 2 * Skin - distance);
        if (HasFlag(lower.flags, CollisionFlags::Below)) *this = lower;
    }

    Mover mover;
    CollisionFlags flags = CollisionFlags::None;
    std::vector<Bump> bumps;

private:
    double Feet() const { return feet + mover.offset.y(); }

    /// Whether the capsule can stand on what it came down on: gentle ground, or the edge of a step that it walks onto.
    bool Carries(const Obstruction& hit) const {
        if (hit.normal.y() >= groundNormal) return true;
        if (side.dot(hit.normal) >= 0 || hit.point.y() - Feet() > stepOffset + Skin) return false;
        constexpr double Inset = 0.005, Above = 0.05;
        const btVector3 overTheEdge = hit.point - Level(hit.normal).normalized() * Inset + Up * Above;
        const std::optional<Impact> top = hit.obstacle->Raycast(overTheEdge, {-Up, 2 * Above});
        return top && top->normal.y() >= groundNormal;
    }

    void Vertical(const btVector3& direction, double distance) {
        const bool isUp = direction.y() > 0;
        btVector3 heading = direction;
        bool touchedSide = false;
        for (int slide = 0; slide < MaxSlides; ++slide) {
            // Sliding keeps the vertical speed, so that brushing an edge does not slow a jump or a fall.
            const double steepness = std::max(heading.dot(direction), 0.5), before = mover.offset.y();
            const std::optional<Obstruction> hit = mover.Go({heading, distance / steepness});
            if (!hit) {
                if (touchedSide) flags = flags | CollisionFlags::Sides;
                return;
            }
            bumps.push_back({*hit, direction});
            const std::optional<Path> onward = PathOf(AlongPlane(direction, hit->normal));
            if (!onward || (isUp ? hit->normal.y() < CeilingNormal : Carries(*hit))) break;

            // Against a second surface, the way leads along the crease of the two.
            heading = onward->direction;
            if (touchedSide && heading.dot(bumps.end()[-2].hit.normal) < 0) {
                const std::optional<Path> crease = PathOf(hit->normal.cross(bumps.end()[-2].hit.normal));
                if (!crease || std::abs(crease->direction.y()) < 0.5) break;
                heading = crease->direction * (crease->direction.dot(direction) > 0 ? 1 : -1);
            }
            touchedSide = true;
            distance -= std::abs(mover.offset.y() - before);
        }
        flags = flags | (isUp ? CollisionFlags::Above : CollisionFlags::Below);
    }

    /// Returns the first wall that it met.
    std::optional<Obstruction> Sideways() {
        std::optional<Obstruction> firstWall;
        btVector3 rest = side, slope = Up, lastWall = Zero;
        for (int slide = 0; slide < MaxSlides && rest.dot(side) > 0; ++slide) {
            // A ramp adds height and takes nothing from the level speed.
            const std::optional<Path> path = PathOf(rest + Up * std::max(0.0, -rest.dot(slope) / slope.y()));
            const std::optional<Obstruction> hit = path ? mover.Go(*path) : std::nullopt;
            if (!hit) break;
            bumps.push_back({*hit, side.normalized()});
            rest *= 1 - hit->distance / path->length;
            if (hit->normal.y() >= groundNormal) {
                slope = hit->normal;
                continue;
            }

            // Anything steeper acts as an upright wall, which neither lifts the capsule nor presses it down.
            flags = flags | CollisionFlags::Sides;
            if (!firstWall) firstWall = hit;
            const std::optional<Path> away = PathOf(Level(hit->normal));
            if (!away) break;
            rest = AlongPlane(rest, away->direction);
            if (rest.dot(lastWall) < -1e-6) break;
            lastWall = away->direction;
        }
        return firstWall;
    }

    btVector3 side;
    double feet;  ///< The height of the capsule's lowest point before the move.
    double stepOffset;
    double groundNormal;  ///< The least upward part of the normal of walkable ground.
};

}  // namespace

CharacterController::CharacterController() {
    proxy->isCharacter = true;
}
CharacterController::~CharacterController() = default;

void CharacterController::OnCreate() {
    interpolation = std::make_unique<Interpolation>(*transform, [this] { return interpolate; });
}
void CharacterController::OnDestroy() {
    interpolation.reset();
}

CollisionFlags CharacterController::Move(Vector3 displacement) {
    if (!proxy->isOn) return CollisionFlags::None;
    interpolation->Restore();
    World& world = World::Get();
    world.Refresh();

    const Proxy* const capsule[] = {proxy.get()};
    Mover start(world, capsule);
    start.FreeFromScenery();

    Walk walk(*this, start, proxy->bounds.min.y(), ToBullet(displacement));
    if (displacement.y > 0.f) walk.Rise(displacement.y);
    walk.Cross(displacement.y <= 0.f);
    if (displacement.y < 0.f) walk.Sink(-displacement.y, IsGrounded());

    if (PathOf(walk.mover.offset))
        transform->SetPosition(ToEngine(ToBullet(transform->Position()) + walk.mover.offset));

    for (const Walk::Bump& bump : walk.bumps) {
        Collider& other = bump.hit.obstacle->collider;
        const ControllerHit hit{other,
                                other.AttachedBody(),
                                *other.object,
                                ToEngine(bump.hit.point),
                                ToEngine(bump.hit.normal),
                                ToEngine(bump.direction)};
        object->Send<ControllerHitListener>([&](auto& listener) { listener.OnControllerHit(hit); });
    }

    // Rounding leaves the capsule a hair off its skin; closing that hair is no movement.
    const btVector3 travelled = walk.mover.offset - start.offset;
    const bool hasMoved = travelled.length() > Skin / 10 && Time::Delta() > 0.f;
    velocity = hasMoved ? ToEngine(travelled / Time::Delta()) : Vector3(0.f);
    flags = walk.flags;
    return flags;
}

}  // namespace Engine
