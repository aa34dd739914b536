#pragma once

#include "creatures/enemy_npc.h"

namespace Vornhold {

/// An enemy that follows the player straight up and down walls, and never gives up because of distance.
class CSpider : public CEnemyNpc {
public:
    bool IsClimbing() const { return climbing; }
    bool CanClimbUp() const { return HaveBlocksToClimb(1, size.y) && HasSpaceUp(); }
    bool CanClimbDown() const { return HaveBlocksToClimb(0, size.y - 2) && HasSpaceDown(); }

    CSerializedNPC Save() const override;

    void OnEnable() override;

protected:
    void SetData(bool pClimbing) override;
    void RecomputeVelocity() override;
    void NormalBehaviour() override;
    void FollowingBehaviour() override;
    void OnNpcDied(const DamageInfo& pDamageInfo) override;

private:
    bool HasSpaceUp() const;
    bool HasSpaceDown() const;
    bool HasSpace(Engine::Vector3 from, Engine::Vector3 direction) const;
    /// Whether those rows of the ray grid show a wall with one gap at most.
    bool HaveBlocksToClimb(int minHeight, int maxHeight) const;
    /// Climbs up (1) or down (-1) if it can; else, and for 0, it lets go. True when it climbs.
    bool TryClimb(float verticalSpeed);
    void StartClimb(float pVerticalSpeed);
    void StopClimb();

    bool climbing = false;
    float climbingSpeed = 0.f;  ///< 1 up, -1 down.
};

}  // namespace Vornhold
