/*
 * Answers yes-or-no questions about physics queries: whether a body's sweep or a ray meets
 * anything, and what kind of object a hit belongs to, judged by the component on it. The ray is
 * cast again from beyond each hit on the body itself until it meets something else or its length
 * is used up.
 */
#include "player/physics_extensions.h"

#include "engine/physics/rigidbody.h"
#include "player/player_manager.h"
#include "world/chunks/chunk.h"

namespace Vornhold {

using namespace Engine;

bool ExtensionForRigidbody::SweepTest(const Rigidbody& body, Vector3 direction, float maxDistance, Triggers triggers) {
    return body.SweepTest(direction, maxDistance, triggers).has_value();
}

bool ExtensionForRigidbody::Raycast(const Rigidbody& body, Vector3 origin, Vector3 direction, float maxDistance,
                                    int layerMask, Triggers triggers, float step) {
    // However small the step, the ray must get past a surface that it starts on.
    constexpr float shortestStep = 1e-3f;
    while (maxDistance > 0) {
        const auto hit = Physics::Raycast(origin, direction, maxDistance, {layerMask, triggers});
        if (!hit) return false;
        if (hit->body != &body) return true;
        // With a step of 0.1, a hit at 0.5 moves the origin by 0.5, onto the surface; a hit at 0
        // from there moves it by 0.1, so the loop always gets on.
        const float advance = std::max({step, hit->distance, shortestStep});
        // Normalized, so that the origin moves by exactly the length taken off maxDistance.
        origin += Normalized(direction) * advance;
        maxDistance -= advance;
    }
    return false;
}

bool ExtensionForRaycastHit::IsPlayer(const RaycastHit& hit) {
    return hit.object && hit.object->GetComponent<CPlayerManager>();
}

bool ExtensionForRaycastHit::IsBlock(const RaycastHit& hit) {
    return hit.object && hit.object->GetComponent<CChunk>();
}

}  // namespace Vornhold
