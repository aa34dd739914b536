#pragma once

#include "raft/common.h"

namespace Raft {

/// Sends a plane every two minutes.
class AirPlaneSystem : public Behaviour {
public:
    Template planeTemplate;
    float timer = 2;  ///< Seconds to the next plane.

    void OnUpdate() override;
};

/// Heads for the player, drops one box after entering a zone tagged "Air", and brings the rescue when a flare hits it.
/// Its first child is where the box comes out.
class AirPlane : public Behaviour, public TriggerListener {
public:
    float speed = 12;  ///< m/s
    Template box;
    Ref<AudioSource> source;
    bool isDrop = false;  ///< It has reached the zone, and flies straight on.

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Transform> player, point;
    float pitch = 0;      ///< Degrees, as at the start.
    float timer = 0;      ///< Seconds since the start.
    float timerDrop = 0;  ///< Seconds from entering the zone to the drop.
    float offset = 0;     ///< Metres along x and z by which it aims past the player.
};

/// A dropped box: it falls, and then floats or stays where it has landed. Its loot is in the `BoxItems` beside it.
class BoxAir : public Behaviour, public Engine::CollisionListener {
public:
    Ref<Rigidbody> rb;
    Ref<Collider> col;
    Ref<SceneObject> parachute;  ///< Shown until the fall ends.
    float height = .12f;         ///< Metres that it bobs.

    bool isFly = true;     ///< It has not reached the water.
    bool isReady = false;  ///< It floats.
    bool isHook = false;

    /// Leaves its movement to the hook.
    void Hook();

    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void EndFall();
    void Surface();
    void Float();

    bool isLerp = true;  ///< It has not begun to rise to the surface.
    float timer = 0, dt = 0;
    Vector3 orRot{};
};

}  // namespace Raft
