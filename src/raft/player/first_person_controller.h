#pragma once

#include "raft/common.h"

namespace Engine {
class CharacterController;
}

namespace Raft {

/// Walks, jumps and swims the player by the axes "Horizontal" and "Vertical" and the button "Jump". Its object carries
/// a character controller and an audio source; the first child is the camera, whose first child animates the hands.
class FirstPersonController : public Behaviour {
public:
    bool m_IsWalking = true;                 ///< Else it runs. There is no key for that.
    float m_WalkSpeed = 5, m_RunSpeed = 10;  ///< m/s
    float m_JumpSpeed = 8;                   ///< m/s
    float m_StickToGroundForce = 10;         ///< m/s, downwards while on the ground.
    float m_GravityMultiplier = 2;
    float m_StepInterval = 2.2f;  ///< Metres from one footstep to the next.
    float m_HeadBob = .035f;      ///< Metres by which the view rises with each step.
    std::vector<std::shared_ptr<AudioClip>> m_FootstepSounds;
    std::shared_ptr<AudioClip> m_JumpSound, m_LandSound;

    bool m_IsDiving = false;
    bool isFishing = false;  ///< Freezes look and movement.

    /// Turns the body to the right by x and the view upwards by y, in degrees.
    void Look(Vector2 degrees);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void NoteLandingOrFall();
    void Walk(Vector2 input, float speed);
    void Swim(Vector2 input, float speed);
    void ProgressStepCycle();
    void BobHead();

    Ref<Engine::CharacterController> controller;
    Ref<AudioSource> audio;
    Ref<Transform> head;
    Ref<Animator> animHands;
    Vector3 headRest{};
    Vector3 m_MoveDir{};  ///< m/s
    float standardGravity = 0;
    float pitch = 0;      ///< Degrees below level.
    float lift = 0;       ///< The upward speed of a jump in the water, which lasts up to the surface.
    float stepCycle = 0;  ///< Steps walked.
    bool m_Jump = false, m_Jumping = false, m_PreviouslyGrounded = true;
};

}  // namespace Raft
