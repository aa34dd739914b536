/*
 * Advances a rigid body by one step, from its velocity and gathered acceleration to a new
 * transform and velocity. `Step` sends a body that may not turn, or has no parts, through `Fly`,
 * which only sweeps, and the others through `Tumble`, which solves contacts with Bullet, turns the
 * body and then sweeps. Sweeps gather their displacement in the mover's offset, and `Commit`
 * carries it to the transform. `Parts` fills the list that `Mass` and `SolveContacts` read, so it
 * has to run before them.
 */
#include "engine/physics/detail/body.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Engine::Collide {
namespace {

constexpr double Friction = 1.1;  // Just enough to stand on a ramp of 45 degrees.
constexpr double AngularDrag = 0.5;
constexpr double RestSpeed = 0.02;  // m/s and rad/s; a body slower than this on the ground lies still.
// Wider than one skin, so that a body resting a skin away from a surface still finds it.
constexpr double ContactRange = 3 * Skin;
constexpr int MaxSlides = 4;

}  // namespace

// One character collider is enough to make the whole body kinematic.
bool Body::IsKinematic() const {
    return owner.isKinematic || std::ranges::any_of(colliders, [&](const Proxy* proxy) { return proxy->isCharacter; });
}

// Refills the member list at each call, so an earlier span should not be kept across a new one.
std::span<const Proxy* const> Body::Parts() {
    World& world = World::Get();
    world.Refresh();
    parts.clear();
    for (const Proxy* proxy : colliders) {
        if (!proxy->isTrigger && !proxy->mesh && world.layerMatrix[proxy->Layer()] != 0) parts.push_back(proxy);
    }
    return parts;
}

// The stages must run in order, since each follows pointers that the one before has fetched. The
// ranges depend on the order of the members in `Proxy`.
void Body::Prefetch(int stage) const {
    const auto fetch = [](const void* from, const void* to) {
        constexpr std::ptrdiff_t Line = 64;
        const char* const end = static_cast<const char*>(to);
        for (const char* at = static_cast<const char*>(from); at < end; at += Line) __builtin_prefetch(at);
    };
    switch (stage) {
        case 0: fetch(this, this + 1); break;
        case 1:
            fetch(&owner, &owner + 1);
            fetch(colliders.data(), colliders.data() + colliders.size());
            break;
        default:
            // The shape, the kind and what was found near it; not the rest of the world's bookkeeping.
            for (const Proxy* proxy : colliders) {
                fetch(proxy, &proxy->bounds);
                fetch(&proxy->nearSolids, &proxy->oldestNearMesh);
            }
    }
}

void Body::Step(double seconds) {
    // Whether a character's collider belongs to the body is only known once the world is up to date.
    World::Get().Refresh();
    // Taken before the kinematic test, so that pushes on a kinematic body are dropped instead of
    // piling up.
    const btVector3 pushed = std::exchange(acceleration, Zero);
    if (IsKinematic()) {
        owner.velocity = owner.angularVelocity = Vector3(0.f);
        return;
    }
    Mover mover(World::Get(), Parts());

    btVector3 velocity = ToBullet(owner.velocity) + pushed * seconds;
    if (owner.useGravity) velocity += ToBullet(Physics::Gravity) * seconds;
    // The clamp keeps strong drag from reversing the motion: drag 60 over 0.02 s would give a
    // factor of -0.2.
    velocity *= std::max(0.0, 1 - owner.drag * seconds);

    mover.FreeFromScenery();
    if (mover.isCrowded) mover.MakeRoom();
    // `Tumble` needs at least one part, because `Mass` takes its axes from the first.
    if (owner.freezeRotation || parts.empty()) {
        owner.angularVelocity = Vector3(0.f);
        Fly(mover, velocity, seconds);
    } else {
        Tumble(mover, velocity, seconds);
    }
    owner.velocity = ToEngine(velocity);
    Commit(mover);
}

// Moves the body without reading or changing its velocity, and without friction.
void Body::Walk(const btVector3& displacement) {
    Mover mover(World::Get(), Parts());
    Slide(mover, displacement);
    Commit(mover);
}

std::optional<Obstruction> Body::Go(Mover& mover, const Path& path) {
    const std::optional<Obstruction> hit = mover.Go(path);
    if (hit) World::Get().reports.Touch(*hit->part, *hit->obstacle, *hit);
    return hit;
}

void Body::Commit(Mover& mover) {
    if (PathOf(mover.offset))
        owner.transform->SetPosition(ToEngine(ToBullet(owner.transform->Position()) + mover.offset));
    // Cleared so that the mover can go on from the new place. `Tumble` commits before its contacts
    // and `Step` commits again at the end; the first offset would otherwise count twice.
    mover.offset = Zero;
}

void Body::Fly(Mover& mover, btVector3& velocity, double seconds) {
    for (int slide = 0; slide < MaxSlides; ++slide) {
        const std::optional<Path> path = PathOf(velocity * seconds);
        const std::optional<Obstruction> hit = path ? Go(mover, *path) : std::nullopt;
        if (!hit || hit->distance > Skin) return;  // A body that has just arrived keeps its speed for one more step.

        seconds *= 1 - hit->distance / path->length;
        // Measured before the velocity is laid along the surface, which removes the part that
        // presses on it. Landing on level ground at (3, -2, 0) brakes by 1.1 * 2 = 2.2 and leaves
        // 0.8 of the 3; at (2, -2, 0) the body stops.
        const double braking = Friction * std::abs(velocity.dot(hit->normal));
        velocity = AlongPlane(velocity, hit->normal);
        const double speed = velocity.length();
        velocity *= speed > braking ? 1 - braking / speed : 0;
    }
    velocity = Zero;  // Wedged.
}

void Body::Slide(Mover& mover, const btVector3& displacement) {
    btVector3 rest = displacement;
    std::optional<btVector3> lastNormal;
    for (int slide = 0; slide < MaxSlides && rest.dot(displacement) > 0; ++slide) {
        const std::optional<Path> path = PathOf(rest);
        const std::optional<Obstruction> hit = path ? Go(mover, *path) : std::nullopt;
        if (!hit) return;

        rest = AlongPlane(rest * (1 - hit->distance / path->length), hit->normal);
        // In a corner, the new direction may lead back into the surface met before. The rest then
        // follows the line where the two meet, and without such a line it becomes zero, which ends
        // the loop.
        if (lastNormal && rest.dot(*lastNormal) < 0) {
            const std::optional<Path> crease = PathOf(lastNormal->cross(hit->normal));
            rest = crease ? crease->direction * rest.dot(crease->direction) : Zero;
        }
        lastNormal = hit->normal;
    }
}

Body::MassShape Body::Mass() const {
    // The mass is spread evenly through the box around the parts, taken along the first part's axes.
    const btMatrix3x3& basis = parts.front()->convex.basis;
    std::optional<Extent> box;
    for (const Proxy* part : parts) {
        const Convex& shape = part->convex;
        // Multiplying by the basis from the right applies its transpose, which takes the centre
        // from world axes into those of the first part.
        const Extent local =
            Convex{shape.center * basis, shape.half, shape.radius, basis.transposeTimes(shape.basis)}.Bounds();
        if (!box) box = local;
        box->min.setMin(local.min);
        box->max.setMax(local.max);
    }
    // The added skin keeps a side without thickness from counting as zero.
    const btVector3 size = box->Grown(Skin).max - box->min, square = size * size;
    // The moments of a solid box, without mass / 12: sides 1, 2 and 3 give 4 + 9 = 13 about x.
    const btVector3 inertia(square.y() + square.z(), square.x() + square.z(), square.x() + square.y());
    return {btTransform(basis, basis * ((box->min + box->max) / 2)), inertia * owner.mass / 12};
}

void Body::Spin(const btVector3& impulse, const btVector3& point) {
    if (Parts().empty() || owner.freezeRotation) return;
    const MassShape mass = Mass();
    const btMatrix3x3& basis = mass.center.getBasis();
    const btVector3 torque = (point - mass.center.getOrigin()).cross(impulse);
    // The inertia holds one number for each axis of the box, so the torque is divided in those
    // axes and the result turned back to the world's.
    owner.angularVelocity += ToEngine(basis * ((torque * basis) / mass.inertia));
}

void Body::Tumble(Mover& mover, btVector3& velocity, double seconds) {
    // Contacts are measured from the placed parts, which do not include the mover's offset until
    // it is committed and the world refreshed.
    Commit(mover);
    World::Get().Refresh();
    btVector3 spin = ToBullet(owner.angularVelocity) * (1 - AngularDrag * seconds);
    SolveContacts(mover, velocity, spin, seconds);
    owner.angularVelocity = ToEngine(spin);

    if (const std::optional<Path> turn = PathOf(spin * seconds)) {
        const btQuaternion by(turn->direction, turn->length), rotation = by * ToBullet(owner.transform->Rotation());
        // The body turns about its centre of mass, so the object's origin has to circle around
        // that point.
        const btVector3 pivot = Mass().center.getOrigin();
        owner.transform->SetPosition(ToEngine(pivot + quatRotate(by, ToBullet(owner.transform->Position()) - pivot)));
        owner.transform->SetRotation(ToEngine(rotation));
        World::Get().Refresh();
    }

    const std::optional<Path> path = PathOf(velocity * seconds);
    const std::optional<Obstruction> hit = path ? Go(mover, *path) : std::nullopt;
    // A surface farther off than a skin ends the motion for this step; one already touched is slid
    // along.
    if (hit && hit->distance <= Skin) Slide(mover, path->direction * (path->length - hit->distance));
}

void Body::SolveContacts(const Mover& mover, btVector3& velocity, btVector3& spin, double seconds) {
    const MassShape mass = Mass();
    btEmptyShape noShape;
    // Zero mass makes the ground immovable to Bullet. All obstacles share it, so other bodies also
    // count as immovable here.
    btRigidBody self(owner.mass, nullptr, &noShape, mass.inertia), ground(0, nullptr, &noShape);
    btPersistentManifold manifold(&self, &ground, 0, ContactRange, ContactRange);

    const auto addContacts = [&](const Proxy& part, const Convex& shape) {
        mover.ForEachContact(
            part, shape, ContactRange, [&](const Proxy& obstacle, const Contact& contact, bool inFront) {
                // The edges between the triangles of a floor must not hold the body back.
                const double gap =
                    contact.normal.dot(part.convex.center - contact.point) - part.convex.Reach(contact.normal);
                // Measures the whole part against the contact's plane. A box of half size 0.5
                // above a floor edge with a sideways normal gives 0 - 0.5 and is skipped; with the
                // floor's upward normal it gives about 0.
                if (!inFront || gap < -Skin) return;
                // Within a skin counts as touching, and beyond it the solver lets the body close
                // the remaining gap.
                btManifoldPoint point(mass.center.invXform(contact.point), contact.point, contact.normal,
                                      std::max(0.0, contact.gap - Skin));
                // The solver takes its lever arms from the world positions, which the constructor
                // does not set.
                point.m_positionWorldOnA = point.m_positionWorldOnB = contact.point;
                point.m_combinedFriction = Friction;
                // A corner may repeat a point already found; `getCacheEntry` returns -1 only when
                // none is close by.
                if (manifold.getCacheEntry(point) < 0) manifold.addManifoldPoint(point);
                World::Get().reports.Touch(part, obstacle, {contact.point, contact.normal, 0});
            });
    };
    for (const Proxy* part : parts) {
        const Convex& shape = part->convex;
        addContacts(*part, shape);
        if (manifold.getNumContacts() == 0) continue;
        // The closest point is one point only; a box that lies flat rests on its corners.
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the number choose the signs: corner 5 is (1, -1, 1).
            const btVector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            addContacts(*part, {shape.center + shape.basis * (shape.half * signs), Zero, shape.radius});
        }
    }
    if (manifold.getNumContacts() == 0) return;

    self.setCenterOfMassTransform(mass.center);
    self.setLinearVelocity(velocity);
    self.setAngularVelocity(spin);
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = 20;
    settings.m_splitImpulse = false;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    btCollisionObject* objects[] = {&self};
    btPersistentManifold* manifolds[] = {&manifold};
    btSequentialImpulseConstraintSolver().solveGroup(objects, 1, manifolds, 1, nullptr, 0, settings, nullptr, nullptr);

    // Reached only with contacts, so a body that is slow at the top of its flight is not stopped
    // in the air.
    const bool rests = self.getLinearVelocity().length() < RestSpeed && self.getAngularVelocity().length() < RestSpeed;
    velocity = rests ? Zero : self.getLinearVelocity();
    spin = rests ? Zero : self.getAngularVelocity();
}

}  // namespace Engine::Collide
