#pragma once

#include <optional>

#include "creatures/npc_base.h"

namespace Vornhold {

/// An animal. It wanders, grazes, and runs from whoever hurts it.
class CFriendlyNpc : public CNpcBase {
public:
    /// It runs straight away from an attacker nearer than this, in metres, and any way from others.
    static constexpr float MAX_DISTANCE_TO_RUN = 5.f;
    static constexpr float RUNNING_AWAY_TIME = 5.f;  ///< Seconds.

    bool eatsGrass = false;

    /// Starts on the block under its feet, if that is grass.
    void Eat();
    /// Leaves bare ground, on which the grass grows back.
    void CompleteEat();
    bool IsRunningAway() const { return runningAway; }
    void StopRunningAway();
    void MoveForward(bool pRunning) { SetMovingState(pRunning ? EMovingState::Running : EMovingState::Walking); }

    bool GetDamage(const DamageInfo& pDamageInfo, bool pInstantKill = false) override;
    void MakeRandomDecision(bool pForced) override;

    void OnEnable() override;

protected:
    void UpdateBehavior() override;
    void ProcessMovingForward() override;
    void ResetAnimations() override;
    void OnNpcDied(const DamageInfo& pDamageInfo) override;

private:
    std::optional<CPosition3> eatingBlock;
    bool runningAway = false;
};

/// It lays no eggs in play; they are part of its loot.
class CChicken : public CFriendlyNpc {
public:
    float eggProbability = 0.6f;

    void LayEgg() {}
    void OnDayStart() override {}
};

}  // namespace Vornhold
