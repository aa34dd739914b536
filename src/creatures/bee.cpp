/*
 * Adapts the walking enemy to flight. Velocity follows the full forward direction, so turning the
 * nose up or down also makes the bee climb or sink, and the random decisions steer it by turning
 * it. Obstacles on the way to the player are attacked, with a detour as the second choice.
 */
#include "creatures/bee.h"

#include "engine/physics/rigidbody.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"

namespace Vornhold {

using namespace Engine;
using enum EMovingState;

// Undoes the collider swap of DeathAnimation, so a bee that is enabled again starts with its
// living shape.
void CBee::OnEnable() {
    CEnemyNpc::OnEnable();
    body->useGravity = false;
    mainCollider->SetEnabled(true);
    deathCollider->SetEnabled(false);
}

void CBee::DeathAnimation() {
    mainCollider->SetEnabled(false);
    deathCollider->SetEnabled(true);
    CEnemyNpc::DeathAnimation();
}

// At y = 7.4 above a block at y = 4 the search starts at 7 and returns 3. Below y = 0 the loop
// does not run and the negative altitude comes back.
float CBee::GetHeight() const {
    const Vector3 position = Position();
    const int x = RoundToInt(position.x), z = RoundToInt(position.z), top = FloorToInt(position.y);
    for (int y = top; y >= 0; --y) {
        if (Game().world->GetBlock(x, y, z, true)) return static_cast<float>(top - y);
    }
    return position.y;
}

void CBee::SetLookingDirection(Vector3 pLookAtVec) {
    Face(pLookAtVec - Position());
}

void CBee::RecomputeVelocity() {
    velocity = transform->Forward() * Speed();
}

void CBee::ProcessMovingForward() {
    CastHeightRays();
    // The whole velocity is reversed while the nose stays put. It then points down, so the next
    // pass does not flip it again unless it has been recomputed.
    if (velocity.y > 0.f && GetHeight() > maxHeight) velocity = -velocity;
}

bool CBee::OnPlayerOutOfDamageWhileFollowing() {
    if (HaveSpace(0, size.y - 1)) {
        if (!IsPathFindingActive()) LookAtPlayer(false);
        RecomputeVelocity();
        return true;
    }
    // AttackObstacle refuses only another enemy, so that is the case that starts a detour.
    if (!AttackObstacle(FindRaycastHit(0, size.y - 1, true))) FindOtherWay(ECompositeDirection::None);
    return false;
}

void CBee::MakeRandomDecisionInDay(bool pForced) {
    const float x = DrawDecision(pForced, 0.004f);
    if (x < 0.001f) {
        if (MovingState() == Walking) return SetIdle();
        if (MovingState() == Standing) SetRandomLookingDirection(true);
    } else if (x < 0.004f) {
        TurnAndWalk(x >= 0.002f);
    }
}

void CBee::MakeRandomDecisionAtNight(bool pForced) {
    // Draws from 0.012 up change nothing. A standing bee ignores those from 0.006 up as well;
    // below that it turns, at random or to the player, and sets off.
    const float x = DrawDecision(pForced, 0.012f);
    if (MovingState() == Walking) {
        if (x < 0.002f) return SetIdle();
        if (x < 0.004f) return SetRandomLookingDirection(false);
        if (x < 0.006f) LookAtPlayer(false);
    } else if (MovingState() == Standing) {
        if (x >= 0.006f) return;
        x < 0.003f ? SetRandomLookingDirection(false) : LookAtPlayer(false);
        SetMovingState(Walking);
    } else if (x < 0.012f) {
        TurnAndWalk(x >= 0.008f);
    }
}

}  // namespace Vornhold
