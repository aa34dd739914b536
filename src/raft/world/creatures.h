#pragma once

#include "raft/common.h"

namespace Engine {
class NavAgent;
}

namespace Raft {

/// What the shark and the land animals have in common: health with its floating bar, and a bite.
class Fighter {
public:
    float maxHealth = 100;
    Ref<Transform> healthImg;  ///< The floating bar.
    Ref<Image> health;         ///< Its fill.
    Ref<Animator> anim;
    bool isDeath = false;

    /// `barTime` is how long the bar shows after a change, in seconds.
    Fighter(Behaviour& owner, float barTime) : owner(owner), barTime(barTime) {}

    float Health() const { return curHealth; }
    /// True for the killing blow, which earns the player a point of experience and meat. The dead do not change.
    bool SetHealth(float value);
    void TurnBarToPlayer();
    /// Unless the last bite is too recent.
    void Bite();

private:
    Behaviour& owner;
    float barTime;
    float curHealth = 0;
    bool isReady = true;
    RoutineHandle pendingHide;
};

/// Patrols the depths, and hunts a player who is under water and near.
class SharkAI : public Behaviour {
public:
    Fighter fighter{*this, 1.5f};
    float speed = 3;       ///< m/s
    float ceiling = -.9f;  ///< The height above which it does not swim.
    Template dieSharkTemplate;

    float timer = 0;  ///< Seconds to the next patrol point.
    Vector3 randomPos{};
    bool isChasing = false;

    float CurHealth() const { return fighter.Health(); }
    void SetCurHealth(float value);

    /// One frame's way down, or towards the patrol point.
    void Fall();
    void Move();

    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void Chase();
    void SwimOn();
    void ChoosePatrolPoint();

    Ref<Transform> player;
};

/// A land animal: it wanders over its island, and hunts a player who is out of the water and near.
class EnemyAI : public Behaviour {
public:
    Fighter fighter{*this, 2};
    float timerChangePoint = 8;  ///< Seconds between patrol targets.
    float radius = 8;            ///< Metres within which it picks the next one.

    float CurHealth() const { return fighter.Health(); }
    void SetCurHealth(float value);

    void OnStart() override;
    void OnUpdate() override;

private:
    void AnimateWalking();
    void Chase(float distance);
    void Patrol();

    Ref<Engine::NavAgent> agent;
    Ref<Transform> player;
    Vector3 oldPos{};
    float timer = 0;
    bool isRun = false;
};

}  // namespace Raft
