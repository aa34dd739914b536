#pragma once

#include <memory>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/scene/behaviour.h"
#include "framework/input/mouse_look.h"
#include "framework/input/touch_controller.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace Engine

namespace KorvoEngine::Mobile {

/// The sway of the camera in time with the steps.
class CHeadBob {
public:
    Engine::Curve curve{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
    float horizontalRange = 0.33f;  ///< Metres.
    float verticalRange = 0.33f;
    float verticalToHorizontalRatio = 1;

    /// A unit of the curve's time lasts for `stepInterval` of the step cycle.
    void Setup(Engine::Vector3 cameraRestPosition, float stepInterval);
    /// Gives the camera's local position, and then advances by one frame at that speed.
    Engine::Vector3 DoHeadBob(float speed);

private:
    Engine::Vector3 restPosition{};
    Engine::Vector2 cycle{};
    float interval = 1;
};

/// The short dip of the camera after a landing.
class CJumpBob {
public:
    float duration = 0;  ///< Seconds down, and as many up again.
    float amount = 0;    ///< Metres.

    void Start() { startTime = Engine::Time::PreciseNow(); }
    float Offset() const;

private:
    std::optional<double> startTime;
};

/// Moves the character controller on its object by the virtual axes "Horizontal" and "Vertical" and the button "Jump",
/// and turns it and the main camera, which is below it, by touch. Speeds are metres a second.
class CFirstPersonController : public Engine::Behaviour, public Engine::ControllerHitListener {
public:
    using Clips = std::vector<std::shared_ptr<Engine::AudioClip>>;

    bool IsWalking = true;
    float m_WalkSpeed = 0;
    float m_RunSpeed = 0;
    float m_RunstepLenghten = 0;  ///< Weight of the running speed in the step cycle.
    float m_JumpSpeed = 0;
    float m_StickToGroundForce = 0;  ///< Downward speed while grounded.
    float m_GravityMultiplier = 0;
    CMouseLook m_MouseLook;
    CTouchController touchController;
    bool m_UseHeadBob = false;
    CHeadBob m_HeadBob;
    CJumpBob m_JumpBob;
    float m_StepInterval = 1;  ///< Step cycle between two footsteps. The cycle runs at about twice the walking speed.
    Clips m_FootstepSounds;
    std::shared_ptr<Engine::AudioClip> m_JumpSound;
    std::shared_ptr<Engine::AudioClip> m_LandSound;
    bool enabledMove = true;  ///< While false the body only falls: no walking, looking or jumping.

    /// True also without an audio source.
    bool MuteAudio() const;
    void SetMuteAudio(bool mute);
    /// In flight there is no gravity, and moving ahead follows the view up and down.
    void TurnFlyMode(bool flag);
    bool IsFlying() const { return m_FlyMode; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnControllerHit(const Engine::ControllerHit& hit) override { ProcessColliderHit(hit); }

protected:
    virtual void PlayLandingSound();
    virtual void PlayJumpSound();
    virtual void PlayFootStepAudio();

    // The steps of `OnPhysicsStep`, for subclasses that replace it.

    /// Reads the axes into `m_Input` and gives the speed to move at.
    float GetInput();
    /// The unit direction, along the ground under the body, for those axes; zero for none.
    Engine::Vector3 DirectionAlongGround(Engine::Vector2 axes) const;
    /// From -1 when the camera looks straight down to 1 when it looks straight up.
    float PitchFactor() const;
    /// Sets the vertical speed from the view and the forward axis, and performs a pending jump.
    void Fly(float speed, float forwardAxis);
    /// Presses the body to the ground, or performs a pending jump.
    void StickToGroundOrJump();
    void ProgressStepCycle(float speed);
    void UpdateCameraPosition(float speed);
    /// Pushes a loose body that the capsule has walked into.
    void ProcessColliderHit(const Engine::ControllerHit& hit);

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::CharacterController> m_CharacterController;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    Engine::Vector2 m_Input{};
    Engine::Vector3 m_MoveDir{};  ///< The velocity that it tries to move at.
    Engine::CollisionFlags m_CollisionFlags = Engine::CollisionFlags::None;
    bool m_Jump = false;      ///< A jump is pending.
    bool m_JumpNext = false;  ///< Asks for a jump at the next frame, as the button would.
    bool m_Jumping = false;   ///< In the air because of a jump.
    bool m_FlyMode = false;
    float origGravityMultiplier = 0;

private:
    float StepCycleSpeed(float speed) const;
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    bool m_PreviouslyGrounded = false;
    Engine::Vector3 m_OriginalCameraPosition{};
    float m_StepCycle = 0;
    float m_NextStep = 0;
};

}  // namespace KorvoEngine::Mobile
