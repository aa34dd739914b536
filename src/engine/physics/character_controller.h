#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace Engine {

namespace Collide {
class Interpolation;
}

/// The sides of a character that touched something in a move, as bits.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Something that a character touched in one of the sweeps of a move.
struct ControllerHit {
    Collider& collider;
    Rigidbody* body;      ///< The collider's body, if it has one.
    SceneObject& object;  ///< The collider's object.
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;  ///< Of that sweep: straight up, level, or straight down.
};

/// For components on a character's object. Called inside `Move`, with the object already at its new place, while the
/// controller's flags, grounded state and velocity are still those of the move before.
class ControllerHitListener {
public:
    virtual void OnControllerHit(const ControllerHit& hit) = 0;

protected:
    ~ControllerHitListener() = default;
};

/// An upright capsule that game code walks through the world. It knows no gravity. To everything else it is a collider.
class CharacterController : public CapsuleCollider {
public:
    float stepOffset = 0.3f;  ///< The highest step, in metres, that it walks up.
    float slopeLimit = 50.f;  ///< Degrees. Steeper ground cannot be walked up, and it slides off it.
    bool interpolate = true;  ///< Shows the object between the moves of the last two physics steps, for a smooth view.

    CharacterController();
    ~CharacterController() override;

    /// Frees the capsule from whatever it starts in, then sweeps it up, sideways and down, sliding along what it meets.
    /// Does nothing while the controller is switched off.
    CollisionFlags Move(Vector3 displacement);

    CollisionFlags Flags() const { return flags; }
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return HasFlag(flags, CollisionFlags::Below); }
    /// How far the last move really got, over the frame time: m/s.
    Vector3 Velocity() const { return velocity; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Collide::Interpolation> interpolation;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 velocity{0.f};
};

}  // namespace Engine
