#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"
#include "framework/core/extended_behaviour.h"

namespace Engine {
struct Material;
}

namespace KorvoEngine {

/// Orders hits by how far the hit colliders' objects are from a point.
struct ObjectDistanceComparer {
    Engine::Vector3 referenceTransform;

    /// -1 when the first is nearer, 1 when it is further, else 0.
    int Compare(const Engine::RaycastHit& x, const Engine::RaycastHit& y) const;
    bool operator()(const Engine::RaycastHit& x, const Engine::RaycastHit& y) const { return Compare(x, y) < 0; }
};

/// The flight of a fast, straight projectile, whoever shot it. Each step is cast forwards for entry hits and then
/// backwards for exit hits. Distances are metres.
class CProjectileFlight : public CExtendedBehaviour {
public:
    Engine::Ref<Engine::Renderer> trail;
    float showTraceRange = 6;  ///< After which the trail fades in.
    float showingSpeed = 2;    ///< Seconds that this takes.
    float lenght = 2;          ///< Over which the trail is cut away after a hit, or at the end of the range.

    /// Removes or pools the projectile, once its trail is gone.
    virtual void DestroyProjectile() = 0;
    /// True ends the flight's hit tests.
    virtual bool DoHit(const Engine::RaycastHit& hit, bool frontHit) = 0;

    void Reset();
    void DisableProjectile();

    void OnPhysicsStep() override { UpdateMove(); }
    void OnUpdate() override;

protected:
    void Launch(Engine::Vector3 start, Engine::Vector3 heading, Engine::Component* ignored);

    float speed = 100;  ///< Metres a second.
    std::optional<float> impactForce = 20;
    float damage = 0;
    float initialDamage = 0;
    float range = 0;
    int layerMask = 0;
    Engine::Vector3 startingPosition{}, currentPosition{}, previousPosition{}, direction{};
    float roughlyDistance = 0;  ///< From the start; refreshed every second frame.

private:
    void UpdateMove();
    void ProcessHits(Engine::Vector3 from, Engine::Vector3 to, bool frontHit);
    void UpdateVisibility();

    Engine::Ref<Engine::Component> launcher;
    std::shared_ptr<Engine::Material> material;  ///< The trail's shared one.
    bool isActive = false;
    bool doDestroy = false;
    bool handleVisibility = false;
    float destroyDistance = 0;
    float trailTintWeight = 0;
};

/// A projectile that never hits the hierarchy of its shooter, a component of type `T`.
template <class T>
class CProjectileBase : public CProjectileFlight {
public:
    void BaseInit(Engine::Vector3 start, Engine::Vector3 heading, float hitDamage, float flightSpeed,
                  std::optional<float> force, T* shotBy, float flightRange, int layers) {
        damage = initialDamage = hitDamage;
        speed = flightSpeed;
        impactForce = force;
        shooter = shotBy;
        range = flightRange;
        layerMask = layers;
        Launch(start, heading, shotBy);
    }

protected:
    Engine::Ref<T> shooter;
};

}  // namespace KorvoEngine
