#include "creatures/spider.h"

#include "engine/physics/rigidbody.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "shell/saves/save_records.h"
#include "tables/layers.h"

namespace Vornhold {

using namespace Engine;

namespace {

constexpr float gripDistance = 0.9f;  // Metres from the middle of its front.
constexpr float levelMargin = 0.25f;  // Metres above or below it within which the player counts as level.

}  // namespace

void CSpider::OnEnable() {
    // Only a parked spider comes here with a wall to hold, and it has stood inactive since it was spawned.
    if (MovingState() == EMovingState::None) climbing = false;
    climbingSpeed = 0.f;
    CEnemyNpc::OnEnable();
}

void CSpider::SetData(bool pClimbing) {
    climbing = pClimbing;
    if (climbing) RecomputeVelocity();
}

CSerializedNPC CSpider::Save() const {
    CSerializedNPC record = CEnemyNpc::Save();
    record.climb = climbing;
    return record;
}

void CSpider::OnNpcDied(const DamageInfo& pDamageInfo) {
    StopClimb();
    CEnemyNpc::OnNpcDied(pDamageInfo);
}

void CSpider::RecomputeVelocity() {
    velocity = (climbing ? transform->Up() * climbingSpeed : transform->Forward()) * Speed();
}

void CSpider::NormalBehaviour() {
    if (climbing) {
        // One that a blow has stopped lets go, or it would hang there for good.
        if (climbingSpeed != 0.f) TryClimb(IsInMove() ? climbingSpeed : 0.f);
    } else if (SensesPlayer()) {
        EngagePlayer();
    } else if (HaveSpace(2, size.y)) {
        MakeRandomDecision(false);
    } else {
        jumping = true;
    }
}

void CSpider::FollowingBehaviour() {
    if (Game().playerManager->Dead()) return StopFollowingPlayer();

    const float rise = GetPlayerDirection(true).y;
    const float wanted = std::abs(rise) > levelMargin ? Sign(rise) : 0.f;
    if (climbing) {
        TryClimb(wanted);
    } else if (!jumping && !TryClimb(wanted)) {
        ApproachPlayer();
    }
}

bool CSpider::HasSpaceUp() const {
    return HasSpace(Position() + Axis::up * static_cast<float>(size.y), Axis::up);
}

bool CSpider::HasSpaceDown() const {
    return HasSpace(Position(), Axis::down);
}

bool CSpider::HasSpace(Vector3 from, Vector3 direction) const {
    // The rays miss a ledge that only the rim of the body rests on, and the spider would push against it for good.
    return CastRays(from, direction) && !body->SweepTest(direction, 0.1f, Triggers::Ignore);
}

bool CSpider::HaveBlocksToClimb(int minHeight, int maxHeight) const {
    int gaps = 0;
    for (int row = minHeight; row <= maxHeight; ++row) {
        const RaycastHit& hit = FindRaycastHit(row);
        const bool isWall = hit.collider && hit.collider->object->Layer() != Layer::NPC &&
                            Distance(hit.point, FrontMidPosition()) <= gripDistance;
        if (!isWall) ++gaps;
    }
    return gaps <= 1;
}

bool CSpider::TryClimb(float verticalSpeed) {
    const bool can = (verticalSpeed > 0.f && CanClimbUp()) || (verticalSpeed < 0.f && CanClimbDown());
    can ? StartClimb(verticalSpeed) : StopClimb();
    return can;
}

void CSpider::StartClimb(float pVerticalSpeed) {
    if (pVerticalSpeed == climbingSpeed) return;
    climbingSpeed = pVerticalSpeed;
    climbing = true;
    if (animator) animator->SetBool(Animations::Climbing, true);
    body->useGravity = false;
    RecomputeVelocity();
}

void CSpider::StopClimb() {
    if (!climbing) return;
    climbing = false;
    climbingSpeed = 0.f;
    if (animator) animator->SetBool(Animations::Climbing, false);
    body->useGravity = true;
    RecomputeVelocity();
}

}  // namespace Vornhold
