/*
 * Steers an enemy towards the player and around what blocks it. FollowingBehaviour leads to
 * ApproachPlayer, which asks one of two checks, by distance, whether the way is clear. A blocked
 * check may call FindOtherWay, which moves the detour on by one step per call; a clear one brings
 * the detour to its end. The steps live in pathfindingState, whose sign is the side taken, and
 * lastPathfindingState remembers that side for the next detour.
 */
#include "creatures/enemy_npc.h"
#include "engine/physics/rigidbody.h"
#include "player/physics_extensions.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "tables/layers.h"
#include "world/chunks/world.h"
#include "world/utility.h"

namespace Vornhold {

using namespace Engine;
using Side = ECompositeDirection;

namespace {

// The steps of a detour: `pathfindingState` without its sign.
constexpr int firstTurn = 1, givingUp = 5, walkingLeg = 10, legBlocked = 11;

constexpr float detourAngle = 45.f;  // Degrees.

int SignOf(int value) {
    return value < 0 ? -1 : 1;
}

int RandomSide() {
    return Random::Value() < 0.5f ? -1 : 1;
}

}  // namespace

void CEnemyNpc::StartFollowPlayer() {
    // Facing the player during a detour would undo its turns.
    if (!IsPathFindingActive()) LookAtPlayer(false);
    SetMovingState(EMovingState::Following);
}

void CEnemyNpc::StopFollowingPlayer() {
    StopPathfinding(true);
    ResetStuckState();
    MakeRandomDecision(true);
}

void CEnemyNpc::FollowingBehaviour() {
    if (jumping) return;
    if (Game().playerManager->Dead() || Length(GetPlayerDirection(true)) > VisibilityDistance()) {
        return StopFollowingPlayer();
    }
    ApproachPlayer();
}

void CEnemyNpc::ApproachPlayer() {
    const bool isOutOfReach = Length(GetPlayerDirection(true)) > damageRange;
    // True means that no detour step is needed now; false leaves the detour as the check has set
    // it.
    if (isOutOfReach ? !OnPlayerOutOfDamageWhileFollowing() : PlayerIsCloseWhileFollowing()) return;

    // A detour ends in two clear passes: the first turns any other step into the walking leg, the
    // second stops the detour but keeps the remembered side.
    if (std::abs(pathfindingState) == walkingLeg) {
        StopPathfinding(false);
    } else if (IsPathFindingActive()) {
        pathfindingState = SignOf(pathfindingState) * walkingLeg;
    }
}

bool CEnemyNpc::PlayerIsCloseWhileFollowing() {
    if (CanReachPlayer()) {
        AttackPlayer();
        return true;
    }
    const bool isFree = CanGoForward(0.f, 1.5f);
    // Counted even when the way is free, because the timer is shared with the check for a player
    // out of reach.
    CheckForStuck();
    if (isFree) return true;

    if (const Side side = IsSpaceRightOrLeft(); side != Side::Front) {
        FindOtherWay(side);
        return false;
    }
    // A skeleton goes straight to the detour. Others attack what the ray finds, and go around it
    // only if it is another enemy.
    if (npcType != ENpcType::Skeleton) {
        const RaycastHit& hit = FindRaycastHit(0, size.y, true);
        if (!hit.collider || AttackObstacle(hit)) return false;
    }
    FindOtherWay(Side::None);
    return false;
}

bool CEnemyNpc::OnPlayerOutOfDamageWhileFollowing() {
    CheckForStuck();
    const bool isStuck = stuckTimer >= MAX_STUCK_TIME;
    if (isStuck && CheckDestroyingBlock()) return true;

    if (SomethingInFront(1, size.y)) {
        const Side side = IsSpaceRightOrLeft();
        // A stuck enemy has already tried CheckDestroyingBlock above, so it is not tried twice in
        // one pass.
        if (side == Side::Front && !isStuck && CheckDestroyingBlock()) return true;
        FindOtherWay(side == Side::Front ? Side::None : side);
        return false;
    }
    if (!IsPathFindingActive()) LookAtPlayer(false);
    return true;
}

// Obstacles

void CEnemyNpc::ResetStuckState() {
    oldPosition = Position();
    stuckTimer = 0;
}

// The timer counts calls, not seconds. Distance is measured from the last reset, so moving to and
// fro within MAX_STUCK_DISTANCE still counts as stuck.
void CEnemyNpc::CheckForStuck() {
    if (!oldPosition) return;
    if (Distance(Position(), *oldPosition) > MAX_STUCK_DISTANCE) {
        ResetStuckState();
    } else {
        ++stuckTimer;
    }
}

bool CEnemyNpc::AttackObstacle(const RaycastHit& hit) {
    IDamageable* target = hit.collider ? CUtility::GetDamagedObjectInfo(hit, *Game().world).damageable : nullptr;
    // A null target is no enemy, so it is passed on and reported as handled.
    if (dynamic_cast<CEnemyNpc*>(target)) return false;
    SetAttackingTarget(target, true);
    return true;
}

bool CEnemyNpc::CheckDestroyingBlock() {
    int spared = 0;
    // Starts at the top, so the highest obstacle that can be attacked is taken first.
    for (int row = size.y; row >= 0; --row) {
        const RaycastHit& hit = FindRaycastHit(row);
        if (!hit.collider) continue;
        if (npcType != ENpcType::Skeleton && AttackObstacle(hit)) return true;
        ++spared;
    }
    return spared != size.y;
}

Side CEnemyNpc::IsSpaceRightOrLeft() const {
    const auto isBlocked = [this](Vector3 sideways) {
        return ExtensionForRigidbody::Raycast(*body, CenterPosition(), 0.7f * transform->Forward() + sideways, 1.25f,
                                              LayerMasks::Collidable, Triggers::Ignore, 0.01f);
    };
    // These are true when that side is blocked. Front therefore stands for no room on either side,
    // and Left | Right for room on both.
    const bool right = isBlocked(transform->Right()), left = isBlocked(-transform->Right());
    if (left) return right ? Side::Front : Side::Right;
    return right ? Side::Left : Side::Left | Side::Right;
}

// Detours

int CEnemyNpc::ChooseDetourSide(Side suggestion) const {
    // Set only once a detour has met a second obstacle. From then on a single free side wins, two
    // free sides are drawn by lot, and no suggestion repeats the old side.
    if (lastPathfindingState != 0) {
        if (suggestion == Side::Left) return 1;
        if (suggestion == Side::Right) return -1;
        return suggestion == (Side::Left | Side::Right) ? RandomSide() : SignOf(lastPathfindingState);
    }
    const auto reach = static_cast<float>(size.z);
    if (suggestion != Side::Right && CanGoForward(detourAngle, reach)) return 1;
    if (suggestion != Side::Left && CanGoForward(-detourAngle, reach)) return -1;
    return RandomSide();
}

void CEnemyNpc::FindOtherWay(Side pSuggestedDirection) {
    if (IsPathFindingActive()) {
        lastPathfindingState = pathfindingState;
    } else {
        pathfindingState = ChooseDetourSide(pSuggestedDirection) * firstTurn;
        // The enemy stands still while it turns; StopPathfinding or the walking leg gives it its
        // velocity back.
        velocity = Axis::zero;
    }

    // Read after a new detour has been set up, so its first turn happens in the same call. From
    // state -3, side is -1, the turn is +45 degrees and the state becomes -4. Steps 1 to 4 each
    // turn, and the call at step 5 gives up.
    const int side = SignOf(pathfindingState), step = std::abs(pathfindingState);
    const float turnAside = -detourAngle * static_cast<float>(side);
    if (step < givingUp) {
        SetRotation(turnAside);
        pathfindingState += side;
    } else if (step == givingUp) {
        StopPathfinding(true);
    } else if (step == walkingLeg) {
        RecomputeVelocity();
        pathfindingState = side * legBlocked;
    } else if (step == legBlocked) {
        // Blocked again after the leg: turn the opposite way, then start over from the first step
        // on the same side.
        SetRotation(-turnAside);
        pathfindingState = side * firstTurn;
    }
}

void CEnemyNpc::StopPathfinding(bool pResetLastState) {
    pathfindingState = 0;
    if (pResetLastState) lastPathfindingState = 0;
    // Needed because a new detour has set the velocity to zero.
    RecomputeVelocity();
}

}  // namespace Vornhold
