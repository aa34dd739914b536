#pragma once

#include "framework/input/first_person_controller.h"

namespace Vornhold {

class CHandPicker;
class CPlayerManager;

/// Walking and flying among blocks: it adds ladders, the automatic jump onto a single block, and spikes under the feet.
class CVHFpsController : public KorvoEngine::Mobile::CFirstPersonController {
public:
    enum class EFootstepSoundType { None, Normal, Wet, Snow, Sand };

    Engine::Ref<CPlayerManager> player;
    Engine::Ref<CHandPicker> handPicker;
    float freezeTime = 0;  ///< Seconds of slow walking after leaving a ladder, in which an edge can still be climbed.
    Clips normalFootstepSounds, wetFootstepSounds, sandFootstepSounds, snowFootstepSounds;

    bool IsGrounded() const { return m_CharacterController->IsGrounded(); }

    /// Neither has any effect in flight.
    void ActivateGravity();
    void DeactivateGravity();

    void SwitchFootstepsSound(EFootstepSoundType pType);
    /// Sways what the hand holds: 0 for standing, anything else for walking.
    void SetAnimation(int pIndex);

    void OnPhysicsStep() override;
    void OnControllerHit(const Engine::ControllerHit& hit) override;

private:
    void UpdateVerticalSpeed(float speed, float forwardAxis);
    void CheckSpikes();
    void CheckAutoJump(const Engine::ControllerHit& hit);
    void ClimbOffLadder();
    bool CanClimb() const;
    bool CanJumpOverCollider(Engine::Vector3 direction, Engine::Vector3 normal) const;
    bool CanJumpOver(Engine::Vector3 offset) const;
    bool CheckBlockForjump(Engine::Vector3 offset) const;

    bool m_Climb = false;          ///< Climbs in the next physics step.
    bool m_Stick = false;          ///< Hangs on a ladder.
    bool m_Climbed = false;        ///< Has been on a ladder since the last slow-down.
    bool m_freezeAxis = false;     ///< The slow-down is on.
    float m_freezeAxisTime = .5f;  ///< Game time at which it began.
};

}  // namespace Vornhold
