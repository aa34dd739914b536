#pragma once

#include <optional>

#include "creatures/npc_base.h"
#include "engine/animation/animator.h"

namespace Vornhold {

/// A set of directions. As an answer of the side test, `Left` and `Right` name the free sides and `Front` means none.
enum class ECompositeDirection { None = 0, Up = 1, Down = 2, Front = 4, Back = 8, Left = 16, Right = 32 };

constexpr ECompositeDirection operator|(ECompositeDirection a, ECompositeDirection b) {
    return static_cast<ECompositeDirection>(static_cast<int>(a) | static_cast<int>(b));
}

/// A hostile creature. It wanders until it notices the player, follows round or through what is in the way, and strikes
/// when its attack clip raises the event "OnAttackAnimation".
class CEnemyNpc : public CNpcBase, public Engine::AnimationEventListener {
public:
    /// A follower is stuck when it has not covered that many metres in that many ticks.
    static constexpr float MAX_STUCK_DISTANCE = 3.f;
    static constexpr int MAX_STUCK_TIME = 9;

    // Set by the template

    float nightSpeedRate = 1.f;             ///< Factor on its speed and on its animation at night.
    float visibilityRange = 0.f;            ///< Metres.
    float visibilityIncreaseAtNight = 0.f;  ///< Metres, before the factor of the day.
    float visibilityAngle = 0.f;            ///< Degrees: the whole cone, and half of it from creation on.
    DamageInfo damageInfo;                  ///< Its blow.
    float damageRange = 0.f;                ///< Metres from its front, and from its middle from creation on.
    float damageHeight = 0.f;               ///< Metres above its feet at which an arrow leaves.
    Engine::Vector3 playerRayOffset{0.f};   ///< From its centre to where it looks for the player from.
    float shoutDistance = 5.f;              ///< It shouts once when it attacks this near the player,
    float shoutDistanceReset = 10.f;        ///< and again only after it has been this far away.
    bool enabledToShout = true;

    bool canAttackAtPlayer = true;  ///< While clear, it takes no notice of the player.

    float Speed() const override { return CNpcBase::Speed() * NightFactor(); }
    float AnimSpeed() const override { return CNpcBase::AnimSpeed() * NightFactor(); }
    float VisibilityDistance() const;
    float GetVisibilityDistance(bool pIsDay, int pDayCount) const;

    /// To the player's feet, from its own feet or from the ground under its front.
    Engine::Vector3 GetPlayerDirection(bool pNpcFront) const;
    bool HaveDirectRayToPlayer(float maxAngle, float maxDistance) const;
    /// `hit` gets what the rays met, be it the player or not.
    bool HaveDirectRayToPlayer(float maxAngle, float maxDistance, Engine::RaycastHit& hit) const;
    bool HaveDirectRayToPlayer(float maxAngle, float maxDistance, DamagedObjectInfo& info) const;
    void LookAtPlayer(bool pReverse);

    void StartFollowPlayer();
    void StopFollowingPlayer();
    /// `pIsBlock` stands for any target but the player. The target may be null.
    void SetAttackingTarget(IDamageable* pDamageableObject, bool pIsBlock);
    void StopAttacking(bool pChangeBehaviour);
    bool IsPathFindingActive() const { return pathfindingState != 0; }

    bool GetDamage(const DamageInfo& pDamageInfo, bool pInstantKill = false) override;
    void MakeRandomDecision(bool pForced) override;
    void OnDayStart() override;
    void OnNightStart() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnAnimationEvent(std::string_view name) override;

protected:
    void UpdateBehavior() override;
    void CheckNpcReactions() override;
    void ProcessMovingForward() override;
    void ResetAnimations() override;

    virtual void OnAttackAnimation();
    /// The blow of an archer.
    void Shoot();

    virtual void NormalBehaviour();
    virtual void AttackingBehaviour();
    virtual void FollowingBehaviour();
    /// False when it has started a detour or an attack instead of going on.
    virtual bool OnPlayerOutOfDamageWhileFollowing();
    virtual void MakeRandomDecisionInDay(bool pForced);
    virtual void MakeRandomDecisionAtNight(bool pForced);

    /// Whether the living player is within its sight distance, and may be attacked.
    bool SensesPlayer() const;
    /// Attacks or follows a player whom it senses; false when it has not noticed the player.
    bool EngagePlayer();
    /// The part of a following tick that closes in on the player and ends detours.
    void ApproachPlayer();
    /// Attacks what a ray has hit; false, without an attack, when that is another enemy.
    bool AttackObstacle(const Engine::RaycastHit& hit);
    /// Starts a detour, or takes its next step.
    void FindOtherWay(ECompositeDirection pSuggestedDirection);

private:
    float NightFactor() const;
    /// Whether the player lies farther than that many metres from the point, so that no sphere of that radius around
    /// it, nor any ray of that length from it, can meet what the query sees of the player: with `triggers`, also the
    /// personal space. False whenever that is not certain. It stands for such a query, which is then left out.
    bool IsPlayerSurelyBeyond(Engine::Vector3 point, float reach, Engine::Triggers triggers) const;
    /// Whether the player's body surely reaches into the sphere of that many metres around the point. False whenever
    /// that is not certain. It stands for an overlap test of the sphere against the player's layer, which is then left
    /// out.
    bool IsPlayerSurelyWithin(Engine::Vector3 point, float reach) const;
    /// What `HaveDirectRayToPlayer` does; `met`, if given, gets what the rays met.
    bool SeesPlayer(float maxAngle, float maxDistance, Engine::RaycastHit* met) const;
    bool CanReachPlayer() const;
    void AttackPlayer();
    /// Whether there is a living target; if not, the attack ends.
    bool ConfirmTarget();
    void ShootArrow();
    /// The player is out of reach at the moment of the blow, or of the shot.
    void OnPlayerGotAwayForAttack();
    void OnPlayerGotAwayForShoot() { OnPlayerGotAwayForAttack(); }

    void ResetStuckState();
    void CheckForStuck();
    /// True when that settles the tick: it attacks the player, or the way ahead is free.
    bool PlayerIsCloseWhileFollowing();
    bool CheckDestroyingBlock();
    ECompositeDirection IsSpaceRightOrLeft() const;
    int ChooseDetourSide(ECompositeDirection suggestion) const;
    void StopPathfinding(bool pResetLastState);

    IDamageable* attackingTarget = nullptr;  ///< Cells and creatures are pooled, so it never dangles.
    bool isDamagingBlock = false;
    bool hasStruck = false;          ///< It has dealt a blow since it chose its target.
    bool obstacleMayBeGone = false;  ///< The ray grid may still show what it has just broken.
    int stuckTimer = 0;              ///< Ticks without progress.
    std::optional<Engine::Vector3> oldPosition;
    /// The sign is the side of the detour. 1 to 5: it turns; 10 and 11: it walks a leg; 0: there is no detour.
    int pathfindingState = 0;
    int lastPathfindingState = 0;
};

/// An enemy whose blow is an arrow.
class CShootingEnemy : public CEnemyNpc {
protected:
    void OnAttackAnimation() override { Shoot(); }
};

}  // namespace Vornhold
