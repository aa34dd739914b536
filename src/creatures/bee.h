#pragma once

#include "creatures/enemy_npc.h"

namespace Vornhold {

/// An enemy that flies where its nose points, attacks whatever is in its way, and drops when it dies.
class CBee : public CEnemyNpc {
public:
    Engine::Ref<Engine::Collider> deathCollider;  ///< Takes the place of the main collider once it is dead.
    float maxHeight = 0.f;                        ///< Metres above the ground at which it turns back.

    /// Whole metres down to the first block, or its altitude when there is none.
    float GetHeight() const;
    void SetLookingDirection(Engine::Vector3 pLookAtVec) override;

    void OnEnable() override;

protected:
    void ProcessMovingForward() override;
    void RecomputeVelocity() override;
    void DeathAnimation() override;
    bool OnPlayerOutOfDamageWhileFollowing() override;
    void MakeRandomDecisionInDay(bool pForced) override;
    void MakeRandomDecisionAtNight(bool pForced) override;
};

}  // namespace Vornhold
