#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"

namespace Engine {

namespace Collide {
class Body;
}

enum class ForceMode {
    Force,         ///< N, for the next physics step.
    Acceleration,  ///< m/s^2, for the next physics step, whatever the mass.
    Impulse,       ///< N s, at once.
};

/// Lets its object fall, slide and tumble. Its shape is made of the solid boxes, spheres and capsules on the object and
/// below it. All its travel is swept, so no speed takes it through a wall; when it flies into something it stops there
/// and loses its speed one step later, so that a hook which looks ahead along the velocity still sees the obstacle.
/// Bodies stop each other but do not push each other. Setting the transform teleports a body, which then frees itself
/// from whatever it was put into. On the object of a `CharacterController` it is always kinematic.
class Rigidbody : public Component {
public:
    float mass = 1.f;  ///< kg
    float drag = 0.f;  ///< The share of its velocity that the body loses per second.
    bool useGravity = true;
    bool isKinematic = false;      ///< Moved by its transform only; it has no velocity.
    bool freezeRotation = false;   ///< Only game code turns it. Much cheaper, too.
    bool interpolate = false;      ///< Shows the object between its last two steps, so that it moves on every frame.
    Vector3 velocity{0.f};         ///< m/s
    Vector3 angularVelocity{0.f};  ///< rad/s

    Rigidbody();
    ~Rigidbody() override;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// An impulse in N s at a point in the world, which also spins a body that is free to turn.
    void AddImpulseAt(Vector3 impulse, Vector3 point);

    /// The simulated position; the transform's differs from it between steps when `interpolate` is set.
    Vector3 Position() const;
    /// Walks the body towards a place at once, sliding along whatever is in the way, and reports what it touches with
    /// the step's collisions. The velocity is left alone. A kinematic body simply goes there.
    void MovePosition(Vector3 target);
    void MoveRotation(Quaternion rotation);

    /// What the body would run into if it moved that way, among the layers that it collides with. With a zero
    /// direction or distance: something that it is stuck in; resting on or leaning against a thing does not count.
    std::optional<RaycastHit> SweepTest(Vector3 direction, float distance, Triggers triggers = Triggers::Hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Collide::Body> body;
};

}  // namespace Engine
