#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "creatures/animations.h"
#include "engine/physics/physics.h"
#include "framework/core/utils.h"
#include "tables/npc_types.h"
#include "world/blocks/block_type.h"
#include "world/blocks/position.h"
#include "world/damage/damage_handlers.h"
#include "world/game_behaviour.h"

namespace Engine {
struct Material;
}

namespace Vornhold {

class CAudioHandle;
class CBlock;
struct CSerializedNPC;

/// The name of the kind, which is also that of its model and of its voice.
std::string ToString(ENpcType type);

/// How a creature gets about. It decides how it falls when it dies, and whether it looks for ground ahead.
enum class EMovingType { None, TwoLegs, FourLegs, Flying, Swimming };

/// Something that a creature may give to the player who kills it.
struct SReward {
    EBlockType type = EBlockType::None;
    int amount = 0;
    float probability = 0.f;  ///< From 0 to 1.
};

/// Marks a collider that arrows hit. The creature is on an object above it.
class CNpcCollider : public Engine::Component {
public:
    bool IsHead = false;
};

/// One creature, on a pooled object whose origin is at its feet. It thinks in ticks of 0.1 to 0.3 s and moves in the
/// physics step; what it decides is up to the subclasses.
///
/// Velocities are metres per physics step, and are multiplied once more by the animator's speed.
class CNpcBase : public CGameBehaviour, public IDamageable, public Engine::CollisionListener {
public:
    // Set by the template

    ENpcType npcType = ENpcType::None;
    EMovingType movingType = EMovingType::None;
    std::int16_t maxHealth = 0;
    std::int16_t armor = 0;               ///< From 0 to 100.
    float walkMovement = 0.f;             ///< Metres per physics step, before the animation factor.
    float runMovement = 0.f;              ///< The same when running or following.
    float baseSpeedAnim = 1.f;            ///< The animation factor.
    float runningSpeedAnim = 1.f;         ///< The same when running or following.
    float jumpSpeed = 0.f;                ///< The height of a jump, in metres.
    KorvoEngine::RangedFloat soundTimer;  ///< Seconds between its calls.
    std::vector<SReward> rewards;
    /// Where the sensing rays start: y above the feet, z ahead of them.
    Engine::Vector3 raycastPivot{0.f};
    /// x: width class, 1 to 3. y: rows of rays above the lowest. z: metres swept when it looks for another way.
    CPosition3 size;
    std::vector<Engine::Ref<Engine::Renderer>> meshRenderers;  ///< They flash and fade.
    Engine::Ref<Engine::BoxCollider> mainCollider;
    /// For each `reachSlice` of height above its feet, metres from its upright axis to the farthest point of its model
    /// there in any of its motions. While it is alive, the player's eyes are kept further than that from the axis, so
    /// that no arm or face reaches through the view.
    std::vector<float> bodyReach;
    static constexpr float reachSlice = .1f;        ///< Metres.
    std::shared_ptr<Engine::Material> hitMaterial;  ///< Without one, a hit neither flashes nor lifts the creature.
    float hitMaterialTime = 0.3f;                   ///< Seconds.
    DamageInfo damageInfoToSpikes{1, EWeaponType::Hand, 0.f};

    CNpcBase();
    ~CNpcBase() override;

    /// Puts the placed creature into play. Health and armor that are both 0 stand for the template's.
    void Spawn(EMovingState pMovingState, Engine::Vector3 pVelocity, std::int16_t pHealth, std::int16_t pArmor,
               bool pClimbing);
    /// Takes it out of play and back to its pool.
    void Remove();
    virtual CSerializedNPC Save() const;

    ENpcType TypeOfNpc() const { return npcType; }
    EMovingType TypeOfMove() const { return movingType; }
    EMovingState MovingState() const { return movingState; }
    Engine::Vector3 Velocity() const { return velocity; }
    bool Alive() const { return !Dead(); }
    bool IsActive() const { return object->IsActive() && movingState != EMovingState::None; }
    bool IsInMove() const;
    bool IsFollowingOrAttacking() const;
    bool LastDamageWasFromPlayer() const;
    virtual float Speed() const;
    virtual float AnimSpeed() const;

    /// Where its feet are in the simulation; the transform trails by up to a physics step.
    Engine::Vector3 Position() const;
    Engine::Vector3 CenterPosition() const { return Position() + halfHeightVec; }

    void SetMovingState(EMovingState state);
    void SetIdle() { SetMovingState(EMovingState::Standing); }
    /// Turns by degrees, clockwise seen from above.
    void SetRotation(float pAngle);
    virtual void SetLookingDirection(Engine::Vector3 pLookAtVec);
    /// Turns 45 degrees to a random side, with `p3D` after a random pitch.
    void SetRandomLookingDirection(bool p3D);
    /// Now and then changes what the creature does; a forced decision draws from the outcomes that act.
    virtual void MakeRandomDecision(bool /*pForced*/) {}

    virtual void OnDayStart() {}
    virtual void OnNightStart() {}
    void Pause(bool pValue);

    /// Keeps an arrow that sticks in the creature, to hide it when the creature dies or leaves.
    void AddArrow(Engine::Transform& arrow);
    /// Forgets an arrow without touching it.
    void RemoveArrow(const Engine::Transform& arrow);
    void RemoveArrows();

    /// Draws each of `rewards` by its own probability.
    std::vector<SReward> GetRewards() const;

    bool GetDamage(const DamageInfo& pDamageInfo, bool pInstantKill = false) override;
    /// Also true while it is out of play.
    bool Dead() const override { return !damageHandler || damageHandler->Dead(); }
    std::shared_ptr<CDamageHandlerBase> DamageHandler() override { return damageHandler; }
    std::string ToString() const override;

    // Sensing. The grid has one row of forward rays for each metre of height, and keeps its hits between refreshes.

    void CastHeightRays();
    bool HitCollider(int pHeight, float pMaxDistance, bool pCanBeNpc) const;
    bool HaveSpace(int minHeight, int maxHeight) const;
    bool HaveSpace(int minHeight, float maxDistance, int maxHeight) const;
    bool SomethingInFront(int minHeight, int maxHeight) const { return !HaveSpace(minHeight, maxHeight); }
    /// The first hit of a row, or of the first row that has one; a hit without a collider when there is none.
    const Engine::RaycastHit& FindRaycastHit(int pHeight) const;
    const Engine::RaycastHit& FindRaycastHit(int minHeight, int maxHeight, bool pReversed) const;
    /// Whether there is ground ahead. It counts how often in a row there was none.
    bool IsColliderInFront();
    /// Whether the body could move that far, `pAngle` degrees off its heading, and meet nothing but the player.
    bool CanGoForward(float pAngle, float pDistance) const;
    /// Whether rays of 1 m across the creature's width are all free.
    bool CastRays(Engine::Vector3 pPosition, Engine::Vector3 pDirection) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    /// A creature that has found no ground ahead more often in a row than this stands still.
    static constexpr int maxTicksAtDrop = 9;

    virtual void SetData(bool /*pClimbing*/) {}
    /// The three steps of a tick, in their order; the last runs only while it moves.
    virtual void UpdateBehavior() {}
    virtual void CheckNpcReactions() {}
    virtual void ProcessMovingForward() {}
    virtual void ResetAnimations() {}
    virtual void RecomputeVelocity();
    virtual void OnNpcDied(const DamageInfo& pDamageInfo);
    virtual void DeathAnimation();

    /// The number on which a random decision falls: in [0, 1], or below `forcedRange` when it is forced.
    static float DrawDecision(bool forced, float forcedRange);
    void TurnAndWalk(bool in3D = false);
    void Face(Engine::Vector3 direction);
    void FaceAwayFrom(Engine::Vector3 point) { SetLookingDirection(2.f * Position() - point); }

    Engine::Vector3 FrontRayPosition() const { return FrontAt(raycastPivot.y); }
    Engine::Vector3 FrontBottomPosition() const { return FrontAt(0.f); }
    Engine::Vector3 FrontMidPosition() const { return FrontAt(halfHeightVec.y); }

    Engine::Vector3 velocity{0.f};
    bool jumping = false;        ///< A jump waits for the next physics step.
    bool externalForce = false;  ///< It is being knocked back, and does not think.
    int frontObjectCounter = 0;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::Animator> animator;
    std::unique_ptr<CAudioHandle> audioHandle;

private:
    static constexpr int maxColumns = 4;
    using RayRow = std::array<Engine::RaycastHit, maxColumns>;

    void SetUpdateTimer();
    void ReloadAnimations();
    void Animate(Engine::AnimatorId pAnimation, float pAnimSpeed);
    void TryToGetDamage(CBlock* block);
    void KeepOutOfPlayersView();
    void ShowHitMaterial(bool show);
    void SetAlpha(float alpha);
    Engine::Vector3 FrontAt(float height) const;
    /// Metres to the right of its middle at which the rays start.
    std::span<const float> LateralOffsets() const;

    EMovingState movingState = EMovingState::None;
    std::shared_ptr<CDamageEnemyHandler> damageHandler;
    Engine::Vector3 halfHeightVec{0.f};
    std::vector<RayRow> raycastHits;
    std::vector<Engine::Ref<Engine::Transform>> arrows;
    bool canGetDamage = true;  ///< Spikes may hurt it.
    bool isHitMaterialShown = false;
    Engine::RoutineHandle isHitMaterialShownTimer;
    float aiTimer = 0.f;         ///< Seconds since the last tick.
    float aiUpdateTimer = 0.2f;  ///< Seconds between ticks.
    /// Metres from its feet beyond which the player's eyes are clear of every part of it that `bodyReach` counts.
    float eyesApart = 0.f;
};

}  // namespace Vornhold
