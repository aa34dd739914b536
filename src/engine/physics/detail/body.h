#pragma once

#include <vector>

#include "engine/physics/detail/interpolation.h"
#include "engine/physics/detail/mover.h"

namespace Engine::Collide {

/// The simulation of a `Rigidbody`. Travel is swept rather than left to a solver: creatures are walked by position into
/// one-sided triangles, which a solver lets them sink through. Bullet's solver works out how a free body spins.
class Body {
public:
    explicit Body(Rigidbody& rigidbody) : owner(rigidbody) {}

    bool IsKinematic() const;
    void Step(double seconds);
    /// Moves at once, sliding along obstacles.
    void Walk(const btVector3& displacement);
    void Spin(const btVector3& impulse, const btVector3& point);
    /// Brings the world up to date, and returns the colliders that make up the body's shape.
    std::span<const Proxy* const> Parts();
    /// Asks for the memory that a step of the body reads first, so that a loop over many bodies need not wait for it.
    /// Each stage reads what the one before it fetched: the body itself (0), its owner and list of colliders (1), and
    /// the colliders (2).
    void Prefetch(int stage) const;

    Rigidbody& owner;
    std::vector<Proxy*> colliders;
    btVector3 acceleration = Zero;  ///< From the forces added for the next step.
    std::optional<Interpolation> interpolation;

private:
    struct MassShape {
        btTransform center;
        btVector3 inertia;  ///< About the axes of `center`.
    };

    MassShape Mass() const;
    void Fly(Mover& mover, btVector3& velocity, double seconds);
    void Slide(Mover& mover, const btVector3& displacement);
    void Tumble(Mover& mover, btVector3& velocity, double seconds);
    void SolveContacts(const Mover& mover, btVector3& velocity, btVector3& spin, double seconds);
    std::optional<Obstruction> Go(Mover& mover, const Path& path);
    void Commit(Mover& mover);

    std::vector<const Proxy*> parts;
};

}  // namespace Engine::Collide
