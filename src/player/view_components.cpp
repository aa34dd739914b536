/*
 * Swings a parent body towards NPCs caught by a sphere cast in each physics step, and starts one
 * randomly chosen camera flight on creation.
 */
#include "player/view_components.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "tables/layers.h"

namespace Vornhold {

using namespace Engine;

void CAutoaim::OnPhysicsStep() {
    constexpr float radius = .4f, reach = 10;
    const Vector3 origin = transform->Position(), forward = transform->Forward();
    for (const RaycastHit& hit : Physics::SphereCastAll(origin, radius, forward, reach, {LayerMasks::NPC})) {
        const Vector3 towards = Normalized(hit.object->transform->Position() - origin);
        // With the default .05 the cosine must exceed .95, so only creatures within about 18
        // degrees of forward count.
        if (Dot(towards, forward) <= 1 - angleThreshold) continue;
        const Quaternion look = LookRotation(towards);
        Transform& body = *transform->Parent();
        // Keeping just w and y, then normalising, leaves the yaw, so a higher or lower creature
        // doesn't tilt the body.
        body.SetLocalRotation(
            Slerp(body.LocalRotation(), glm::normalize(Quaternion(look.w, 0, look.y, 0)), cameraLerp));
    }
}

void CCameraMovement::OnCreate() {
    currentAnimation = Random::SceneryRange(1, static_cast<int>(animations.size()) + 1);
    animator->SetInteger("currentAnimation", currentAnimation);
}

}  // namespace Vornhold
