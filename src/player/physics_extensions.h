#pragma once

#include "engine/physics/physics.h"

namespace Vornhold {

struct ExtensionForRigidbody {
    /// Whether the body would run into something. With a zero direction or distance: whether it is stuck in something.
    static bool SweepTest(const Engine::Rigidbody& body, Engine::Vector3 direction, float maxDistance,
                          Engine::Triggers triggers);

    /// Whether a ray hits anything but the body itself. Past each hit on the body it goes on, by at least `step`
    /// metres.
    static bool Raycast(const Engine::Rigidbody& body, Engine::Vector3 origin, Engine::Vector3 direction,
                        float maxDistance, int layerMask, Engine::Triggers triggers, float step);
};

struct ExtensionForRaycastHit {
    static bool IsPlayer(const Engine::RaycastHit& hit);
    static bool IsBlock(const Engine::RaycastHit& hit);
};

struct ExtensionForEngineObject {
    /// A destroyed object counts as absent.
    static bool IsNotNull(const Engine::Entity* entity) { return entity && entity->IsAlive(); }
};

}  // namespace Vornhold
