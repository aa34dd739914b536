/*
 * Drives a hostile creature from noticing the player to striking, and its wandering in between.
 * Each tick, UpdateBehavior picks one handler by the moving state; what the handler changes takes
 * effect in a later tick's choice. Blows come not from the tick but from animation events, which
 * check the target again before they deal damage. The target, isDamagingBlock and hasStruck link
 * the two paths, so SetAttackingTarget sets them as a group.
 */
#include "creatures/enemy_npc.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "player/hand/hand_item_controller.h"
#include "player/physics_extensions.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/daycycle/day_controller.h"
#include "tables/config_npc.h"
#include "tables/layers.h"
#include "world/chunks/world.h"
#include "world/utility.h"

namespace Vornhold {

using namespace Engine;
using enum EMovingState;

namespace {

constexpr float strikingAngle = 60.f;  // Degrees, as the next.
constexpr float anyAngle = 180.f;
constexpr float eyeSpacing = 0.05f;    // Metres to either side of its middle.
constexpr float stepDistance = 0.4f;   // Metres before a step at which it jumps.
constexpr float knockBackLift = 0.2f;  // Metres per physics step, as the next.
constexpr float spikeRecoil = 0.1f;

}  // namespace

void CEnemyNpc::OnCreate() {
    CNpcBase::OnCreate();
    // These lines change the template's values in place, so they must run once per creature; in
    // OnEnable they would repeat on each reuse. A cone of 120 degrees becomes 60, to compare with
    // the angle that EngagePlayer measures.
    visibilityAngle /= 2.f;
    damageRange += raycastPivot.z;
    damageInfo.source = {transform, this};
}

void CEnemyNpc::OnEnable() {
    CNpcBase::OnEnable();
    // A reused creature must not start with the stuck count, detour or target of its previous
    // life.
    stuckTimer = 0;
    pathfindingState = lastPathfindingState = 0;
    oldPosition.reset();
    canAttackAtPlayer = true;
    attackingTarget = nullptr;
    isDamagingBlock = false;
}

void CEnemyNpc::ResetAnimations() {
    for (const AnimatorId trigger : {Animations::Idle, Animations::Walk, Animations::Attack, Animations::Run}) {
        animator->ResetTrigger(trigger);
    }
}

// Noticing the player

float CEnemyNpc::NightFactor() const {
    return Game().dayController->isDay ? 1.f : nightSpeedRate;
}

float CEnemyNpc::VisibilityDistance() const {
    const CDayController& day = *Game().dayController;
    return GetVisibilityDistance(day.isDay, day.dayCount);
}

float CEnemyNpc::GetVisibilityDistance(bool pIsDay, int pDayCount) const {
    if (pIsDay) return visibilityRange;
    // With a range of 10, an increase of 5 and a factor of 1.2, the night gives 10 + 5 * 1.2 = 16
    // metres.
    const float factor = CConfigNPC::ForDay(CConfigNPC::increaseEnemyVisibilityRangeAtNightPerDay, pDayCount);
    return visibilityRange + visibilityIncreaseAtNight * factor;
}

Vector3 CEnemyNpc::GetPlayerDirection(bool pNpcFront) const {
    return Game().playerManager->BottomPosition() - (pNpcFront ? FrontBottomPosition() : Position());
}

bool CEnemyNpc::IsPlayerSurelyBeyond(Vector3 point, float reach, Triggers triggers) const {
    constexpr float margin = .1f;  // Metres: more than any rounding of the query's own test.
    // The player's capsule and personal space are all that lies on the player's layer, and the capsule is all of the
    // player that a query without triggers can meet.
    const CPlayerManager& player = *Game().playerManager;
    const Collider& capsule = player.object->Require<CharacterController>();
    const float farthest = reach + margin;
    const auto isNear = [&](const Collider& collider) {
        // The box encloses its collider, so it is at least as near as the collider. A box out of
        // reach therefore proves the collider out of reach, while a near box proves nothing and
        // leaves the query to the caller.
        return SqrLength(collider.GetBounds().ClosestPoint(point) - point) <= farthest * farthest;
    };
    if (isNear(capsule)) return false;
    if (triggers == Triggers::Hit && player.personalSpace && isNear(*player.personalSpace)) return false;

    // The query left out would have brought the physics world up to date here, and so must this: the order in which
    // moved colliders enter its search tree decides ties in later sweeps.
    capsule.AttachedBody();
    return true;
}

bool CEnemyNpc::IsPlayerSurelyWithin(Vector3 point, float reach) const {
    constexpr float margin = .1f;  // Metres, as above.
    const CharacterController& capsule = Game().playerManager->object->Require<CharacterController>();
    if (!capsule.IsActiveAndEnabled() || capsule.object->Layer() != Layer::Player) return false;

    // The capsule as the physics world places it: its core runs along its object's up axis.
    const Transform& placed = *capsule.transform;
    const Vector3 scale = placed.WorldScale(), size = glm::abs(scale);
    const float radius = capsule.Radius() * std::max(size.x, size.z);
    // With radius 0.4 and height 1.8 at scale 1, the core reaches 0.9 - 0.4 = 0.5 metres each way
    // from the centre. A capsule no taller than it is wide gets a core of length zero and counts
    // as a sphere.
    const float half = std::max(0.f, capsule.Height() * size.y / 2.f - radius);
    const Vector3 center = placed.Position() + placed.Rotation() * (capsule.Center() * scale), axis = placed.Up();
    const Vector3 nearest = center + axis * std::clamp(Dot(point - center, axis), -half, half);
    const float surely = reach + radius - margin;
    // A negative sum would turn positive when squared and could pass for an overlap, hence the
    // sign test first.
    if (surely <= 0.f || SqrLength(point - nearest) >= surely * surely) return false;

    capsule.AttachedBody();  // As in `IsPlayerSurelyBeyond`.
    return true;
}

bool CEnemyNpc::HaveDirectRayToPlayer(float maxAngle, float maxDistance) const {
    return SeesPlayer(maxAngle, maxDistance, nullptr);
}

bool CEnemyNpc::HaveDirectRayToPlayer(float maxAngle, float maxDistance, RaycastHit& hit) const {
    return SeesPlayer(maxAngle, maxDistance, &hit);
}

bool CEnemyNpc::SeesPlayer(float maxAngle, float maxDistance, RaycastHit* met) const {
    RaycastHit hit;
    const auto answer = [&](bool sees) {
        if (met) *met = hit;
        return sees;
    };
    const Vector3 direction = GetPlayerDirection(false);
    // This is a sine on the scale of degrees. It never passes 57.3, so a wider limit lets the enemy see all round.
    if (Cross(transform->Forward(), Normalized(direction)).y * radiansToDegrees >= maxAngle) return answer(false);

    const Vector3 eyes = CenterPosition() + playerRayOffset;
    // Rays that cannot reach the player are cast only for a caller who wants to know what they meet.
    const bool castsRays = maxDistance > 0.f && Length(direction) >= 1e-3f;
    // Each ray starts 0.05 metres beside the eyes, so the reach is widened by that much to keep
    // the shortcut true for both.
    if (!met && castsRays && IsPlayerSurelyBeyond(eyes, maxDistance + eyeSpacing, Triggers::Ignore)) return false;
    for (const float side : {eyeSpacing, -eyeSpacing}) {
        const auto found = Physics::Raycast(eyes + transform->Right() * side, direction, maxDistance,
                                            {LayerMasks::Collidable, Triggers::Ignore});
        const bool isPlayer = found && ExtensionForRaycastHit::IsPlayer(*found);
        // The player replaces whatever the first ray met; otherwise the first obstacle is kept. If
        // the right ray meets a block and the left one the player, the caller gets the player.
        if (found && (isPlayer || !hit.collider)) hit = *found;
        if (isPlayer) return answer(true);
    }
    return answer(false);
}

bool CEnemyNpc::HaveDirectRayToPlayer(float maxAngle, float maxDistance, DamagedObjectInfo& info) const {
    RaycastHit hit;
    const bool sees = HaveDirectRayToPlayer(maxAngle, maxDistance, hit);
    info = sees ? CUtility::GetDamagedObjectInfo(hit, *Game().world) : DamagedObjectInfo::none;
    return sees;
}

bool CEnemyNpc::CanReachPlayer() const {
    return HaveDirectRayToPlayer(strikingAngle, damageRange);
}

bool CEnemyNpc::SensesPlayer() const {
    return canAttackAtPlayer && !Game().playerManager->Dead() &&
           Length(GetPlayerDirection(true)) < VisibilityDistance();
}

// Striking is tried first; failing that, a grudge, the night or the half cone is enough to give
// chase. The answer is read from the resulting state, so a wanderer with an unnoticed player
// yields false.
bool CEnemyNpc::EngagePlayer() {
    if (CanReachPlayer()) {
        AttackPlayer();
    } else if (LastDamageWasFromPlayer() || Game().dayController->isNight() ||
               Angle(GetPlayerDirection(true), transform->Forward()) < visibilityAngle) {
        StartFollowPlayer();
    }
    return IsFollowingOrAttacking();
}

void CEnemyNpc::LookAtPlayer(bool pReverse) {
    const Vector3 player = Game().playerTransform->Position();
    pReverse ? FaceAwayFrom(player) : SetLookingDirection(player);
}

// The tick

void CEnemyNpc::UpdateBehavior() {
    // StopAttacking sets the flag after work on a block. The rays must be cast again before a
    // handler asks HaveSpace, or the broken block could still seem to be in the way.
    if (std::exchange(obstacleMayBeGone, false)) CastHeightRays();

    switch (MovingState()) {
        case Standing:
        case Walking:
        case Running:
        case Eating: return NormalBehaviour();
        case Attacking: return AttackingBehaviour();
        case Following: return FollowingBehaviour();
        case None:
        case EMovingState::Dead: return;
    }
}

void CEnemyNpc::NormalBehaviour() {
    const bool engaged = SensesPlayer() && EngagePlayer();
    if (!engaged && !HaveSpace(2, size.y)) return FindOtherWay(ECompositeDirection::None);
    // Up to a count of 8 it draws its next move at random. From 9 on it sweeps its body half a
    // metre ahead instead, and turns away if that meets a block.
    if (stuckTimer < MAX_STUCK_TIME) return MakeRandomDecision(false);

    const auto hit = body->SweepTest(transform->Forward(), 0.5f, Triggers::Ignore);
    if (hit && ExtensionForRaycastHit::IsBlock(*hit)) FaceAwayFrom(hit->point);
}

void CEnemyNpc::AttackingBehaviour() {
    ResetStuckState();
    if (!isDamagingBlock) return LookAtPlayer(false);

    // The reasons to stop also hold for a hole that is too small. Stopping before the blow, it would never get through.
    if (!hasStruck) return;
    // A player in sight takes priority over the block, even if still out of reach; the next blow
    // then finds that out and starts the chase.
    if (SensesPlayer() && HaveDirectRayToPlayer(anyAngle, VisibilityDistance())) return AttackPlayer();
    if (HaveSpace(2, size.y) || IsSpaceRightOrLeft() != ECompositeDirection::Front) StopAttacking(true);
}

// Two distances prevent repeated shouts at one border. With 5 and 10, a player who steps from 4
// metres to 7 and back sets off one shout, and must get beyond 10 to arm the next. The geometric
// tests settle the clear cases, and the sphere query decides the rest.
void CEnemyNpc::CheckNpcReactions() {
    const auto isPlayerWithin = [this](float distance) {
        if (IsPlayerSurelyBeyond(Position(), distance, Triggers::Hit)) return false;
        if (IsPlayerSurelyWithin(Position(), distance)) return true;
        return Physics::CheckSphere(Position(), distance, {LayerMasks::Player, Triggers::Hit});
    };
    if (!enabledToShout) {
        enabledToShout = !isPlayerWithin(shoutDistanceReset);
    } else if (MovingState() == Attacking && isPlayerWithin(shoutDistance)) {
        audioHandle->PlaySound(npcType, false, false);
        enabledToShout = false;
    }
}

void CEnemyNpc::ProcessMovingForward() {
    jumping = false;
    CastHeightRays();
    if (IsColliderInFront()) {
        jumping = HitCollider(0, stepDistance, false) && HaveSpace(1, stepDistance, size.y);
    } else if (frontObjectCounter > maxTicksAtDrop) {
        SetIdle();
    } else if (IsPathFindingActive()) {
        FindOtherWay(ECompositeDirection::None);
    } else {
        SetRandomLookingDirection(false);
    }
}

// Attacking

void CEnemyNpc::SetAttackingTarget(IDamageable* pDamageableObject, bool pIsBlock) {
    SetMovingState(Attacking);
    isDamagingBlock = pIsBlock;
    if (!pIsBlock) StopPathfinding(true);
    attackingTarget = pDamageableObject;
    // AttackingBehaviour does not abandon a block until this is set, so it must be cleared for
    // each new target.
    hasStruck = false;
}

void CEnemyNpc::AttackPlayer() {
    SetAttackingTarget(Game().playerManager.Get(), false);
}

// With pChangeBehaviour false, no new state is chosen, so the caller must set one at once, as
// OnPlayerGotAwayForAttack does. isDamagingBlock is left as it is, because the last two lines
// still read it.
void CEnemyNpc::StopAttacking(bool pChangeBehaviour) {
    ResetStuckState();
    attackingTarget = nullptr;
    obstacleMayBeGone = isDamagingBlock;
    if (pChangeBehaviour) isDamagingBlock ? StartFollowPlayer() : MakeRandomDecision(true);
}

void CEnemyNpc::OnAnimationEvent(std::string_view name) {
    // The clip runs on until the animator has taken up the next trigger.
    if (MovingState() != Attacking) return;
    hasStruck = true;
    if (name == "OnAttackAnimation") OnAttackAnimation();
    if (name == "Shoot") Shoot();
}

bool CEnemyNpc::ConfirmTarget() {
    if (attackingTarget && !attackingTarget->Dead()) return true;
    StopAttacking(true);
    return false;
}

void CEnemyNpc::OnAttackAnimation() {
    if (!ConfirmTarget()) return;
    // The player may have moved since the clip began, so the reach is tested again at the moment
    // of the blow.
    if (!isDamagingBlock && !CanReachPlayer()) return OnPlayerGotAwayForAttack();
    if (attackingTarget->GetDamage(damageInfo, false)) StopAttacking(true);
}

void CEnemyNpc::Shoot() {
    if (!ConfirmTarget()) return;
    isDamagingBlock || CanReachPlayer() ? ShootArrow() : OnPlayerGotAwayForShoot();
}

void CEnemyNpc::ShootArrow() {
    const Vector3 start = Position() + transform->Forward() + Axis::up * damageHeight;
    Quaternion aim = LookRotation(Game().playerTransform->Position() - start);
    // Both turns are multiplied on the right, hence about the arrow's own axes. The first spreads
    // shots evenly to either side; the second runs from -2 to 18 degrees, so on average it tilts
    // the shot 8 degrees off the straight line.
    aim *= AngleAxis(Random::Range(-1.9f, 1.9f), Axis::up);
    aim *= AngleAxis(Random::Range(-2.f, 18.f), Axis::left);
    Game().handItemController->ShootArrow(*transform, start, aim, Vector2(0.f));
    audioHandle->PlaySound(EWeaponType::Arrow, false, false);
}

void CEnemyNpc::OnPlayerGotAwayForAttack() {
    StopAttacking(false);
    StartFollowPlayer();
}

// True means dead, not merely hurt. The early return keeps a further blow on a dead creature from
// calling OnNpcDied again.
bool CEnemyNpc::GetDamage(const DamageInfo& pDamageInfo, bool pInstantKill) {
    if (Dead()) return true;
    if (CNpcBase::GetDamage(pDamageInfo, pInstantKill)) {
        OnNpcDied(pDamageInfo);
        return true;
    }

    externalForce = true;
    SetIdle();
    if (pDamageInfo.source) {
        const Vector3 away = Normalized(Position() - pDamageInfo.source.attacker->Position());
        // The height difference counts in the normalizing before WithY replaces it, so it weakens
        // the push: an attacker 3 metres to the side and 4 above leaves 3/5 of the force over the
        // ground.
        velocity = WithY(away * pDamageInfo.force, knockBackLift);
    } else {
        velocity = -transform->Forward() * spikeRecoil;
    }
    if (LastDamageWasFromPlayer()) {
        // Without this, SensesPlayer would go on answering false for a creature that had been
        // taking no notice of the player.
        canAttackAtPlayer = true;
        StartFollowPlayer();  // This turns the knock-back into a lurch at the player.
    }
    return false;
}

// Wandering

void CEnemyNpc::MakeRandomDecision(bool pForced) {
    if (MovingState() == None || MovingState() == EMovingState::Dead) return;
    Game().dayController->isDay ? MakeRandomDecisionInDay(pForced) : MakeRandomDecisionAtNight(pForced);
}

void CEnemyNpc::MakeRandomDecisionInDay(bool pForced) {
    const float x = DrawDecision(pForced, 0.002f);
    if (x >= 0.002f) return;

    // A walker stops in the lower half of the accepted range and turns in the upper: 0.0005 stops
    // it, 0.0015 turns it.
    if (MovingState() == Walking) return x < 0.001f ? SetIdle() : SetRandomLookingDirection(false);
    if (x < 0.001f) {
        SetRandomLookingDirection(false);
        SetIdle();
    }
    TurnAndWalk();
}

void CEnemyNpc::MakeRandomDecisionAtNight(bool pForced) {
    const float x = DrawDecision(pForced, 0.01f);
    if (x >= 0.01f) return;

    // The limit is five times the day's, and for a walker half of the range aims at the player:
    // 0.002 stops it, 0.004 turns it at random, 0.007 turns it toward the player.
    if (MovingState() == Walking) {
        if (x < 0.0025f) return SetIdle();
        x < 0.005f ? SetRandomLookingDirection(false) : LookAtPlayer(false);
    } else if (MovingState() == Standing) {
        x < 0.005f ? SetRandomLookingDirection(false) : LookAtPlayer(false);
        SetMovingState(Walking);
    } else {
        if (x < 0.005f) {
            SetRandomLookingDirection(false);
            SetIdle();
        }
        TurnAndWalk();
    }
}

void CEnemyNpc::OnNightStart() {
    if (Dead()) return;
    // AnimSpeed applies the night factor at the moment of the call, so the animator needs the
    // value again when day and night change.
    if (animator) animator->speed = AnimSpeed();
    LookAtPlayer(false);
    if (Random::Value() < 0.5f) SetMovingState(Walking);
}

void CEnemyNpc::OnDayStart() {
    if (Dead()) return;
    if (MovingState() == Standing || MovingState() == Walking || MovingState() == Running) LookAtPlayer(true);
    if (animator) animator->speed = AnimSpeed();
}

}  // namespace Vornhold
