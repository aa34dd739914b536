/*
 * Moves a walking, jumping or flying body, with the work split over two callbacks. OnUpdate reads
 * touch, turns the view, latches a jump request in m_Jump and notices landings. OnPhysicsStep
 * builds the velocity m_MoveDir from the axes, uses up the request, moves the controller, and then
 * derives footsteps and camera bob from the velocity that resulted. OnCreate must run before both,
 * as it finds the components they use.
 */
#include "framework/input/first_person_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/core/utils.h"

namespace KorvoEngine::Mobile {

using namespace Engine;

void CHeadBob::Setup(Vector3 cameraRestPosition, float stepInterval) {
    restPosition = cameraRestPosition;
    interval = stepInterval;
}

// The curve is read before the phases advance, so the first call gives the curve's value at 0.
// With speed 5, interval 5 and a step of 0.02 s, each call advances cycle.x by 0.02, and the
// default curve, 2 long, repeats after 100 calls.
Vector3 CHeadBob::DoHeadBob(float speed) {
    const Vector3 position(restPosition.x + curve.Evaluate(cycle.x) * horizontalRange,
                           restPosition.y + curve.Evaluate(cycle.y) * verticalRange, 0);
    const float advance = speed * Time::Delta() / interval;
    cycle.x = Repeat(cycle.x + advance, curve.Duration());
    cycle.y = Repeat(cycle.y + advance * verticalToHorizontalRatio, curve.Duration());
    return position;
}

float CJumpBob::Offset() const {
    if (!startTime || duration <= 0) return 0;
    const float halves = static_cast<float>(Time::PreciseNow() - *startTime) / duration;
    // A triangle over halves from 0 to 2. With duration 0.2 and amount 0.1, the dip is 0.05 after
    // 0.1 s, 0.1 after 0.2 s and gone after 0.4 s. The clamp keeps it at 0 from then on, so
    // startTime needs no reset.
    return amount * Clamp01(1 - std::abs(halves - 1));
}

void CFirstPersonController::OnCreate() {
    m_CharacterController = object->Require<CharacterController>();
    // Its own camera is not yet the main one while the hooks of a new scene are still running.
    m_Camera = object->GetComponentInChildren<Camera>();
    if (!m_Camera) m_Camera = Camera::Main();
    // Must be read before any bob moves the camera, because both the sway and the standing height
    // are measured from it.
    m_OriginalCameraPosition = m_Camera->transform->LocalPosition();
    m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
    m_AudioSource = object->GetComponent<AudioSource>();
    m_MouseLook.Init(*transform, *m_Camera->transform, touchController);
    origGravityMultiplier = m_GravityMultiplier;
    enabledMove = true;
    touchController.Init();
}

bool CFirstPersonController::MuteAudio() const {
    return !m_AudioSource || m_AudioSource->mute;
}

void CFirstPersonController::SetMuteAudio(bool mute) {
    if (m_AudioSource) m_AudioSource->mute = mute;
}

void CFirstPersonController::TurnFlyMode(bool flag) {
    m_FlyMode = flag;
    // Leaving flight restores the multiplier that OnCreate saved, so a value assigned in between
    // is lost.
    m_GravityMultiplier = flag ? 0 : origGravityMultiplier;
}

void CFirstPersonController::OnUpdate() {
    // Touch comes first, because LookRotation uses the delta of this frame.
    touchController.Update();
    if (enabledMove) m_MouseLook.LookRotation();

    const bool grounded = m_CharacterController->IsGrounded();
    // On foot a request stays latched until a physics step uses it, since several frames may pass
    // between two steps. In flight it is taken anew each frame and needs no ground.
    if (m_FlyMode || !m_Jump) m_Jump = m_JumpNext || ((m_FlyMode || grounded) && Input::IsButtonHeld("Jump"));
    m_JumpNext = false;

    if (grounded && !m_PreviouslyGrounded) {
        m_JumpBob.Start();
        PlayLandingSound();
        m_MoveDir.y = 0;
        m_Jumping = false;
    }
    // The body has walked off an edge. Without this the fall would start at the stick-to-ground
    // speed; m_Jumping exempts a jump, which must keep its upward speed.
    if (!grounded && m_PreviouslyGrounded && !m_Jumping) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

void CFirstPersonController::OnPhysicsStep() {
    const float speed = GetInput();
    const Vector3 horizontal = enabledMove ? DirectionAlongGround(m_Input) * speed : Axis::zero;
    // Replaces x and z and carries y over, so that gravity can add up from step to step. The y of
    // a sloping direction is dropped here too.
    m_MoveDir = WithY(horizontal, m_MoveDir.y);

    if (m_FlyMode) {
        Fly(speed, enabledMove ? m_Input.y : 0);
    } else if (m_CharacterController->IsGrounded()) {
        StickToGroundOrJump();
    } else {
        m_MoveDir += Physics::Gravity * m_GravityMultiplier * Time::Delta();
    }
    m_CollisionFlags = m_CharacterController->Move(m_MoveDir * Time::Delta());
    ProgressStepCycle(speed);
    UpdateCameraPosition(speed);
}

float CFirstPersonController::GetInput() {
    m_Input = ClampLength(Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")), 1);
    return IsWalking ? m_WalkSpeed : m_RunSpeed;
}

Vector3 CFirstPersonController::DirectionAlongGround(Vector2 axes) const {
    const Vector3 wanted = transform->Forward() * axes.y + transform->Right() * axes.x;
    // A zero vector has no direction to normalise.
    if (wanted == Axis::zero) return wanted;
    const auto ground = Physics::SphereCast(transform->Position(), m_CharacterController->Radius(), Axis::down,
                                            m_CharacterController->Height() / 2, {Layers::All, Triggers::Ignore});
    // Normalising discards how far the axes are pushed: 0.3 ahead moves as fast as 1, and the
    // walking or running speed alone sets the pace.
    return Normalized(ground ? ProjectOnPlane(wanted, ground->normal) : wanted);
}

float CFirstPersonController::PitchFactor() const {
    // The x angle grows downwards, and DeltaAngle folds it to a signed one: 330 becomes -30, which
    // gives a third upwards.
    return -DeltaAngle(0, m_Camera->transform->EulerAngles().x) / 90;
}

void CFirstPersonController::Fly(float speed, float forwardAxis) {
    // Looking 45 degrees up at speed 6 with the axis at 1 climbs at 3; moving backwards with the
    // same view sinks at 3.
    m_MoveDir.y = speed * forwardAxis * PitchFactor();
    if (enabledMove && std::exchange(m_Jump, false)) m_MoveDir.y += m_JumpSpeed;
}

void CFirstPersonController::StickToGroundOrJump() {
    m_MoveDir.y = -m_StickToGroundForce;
    // The exchange clears the request, so that it lifts the body once.
    if (!enabledMove || !std::exchange(m_Jump, false)) return;
    m_MoveDir.y = m_JumpSpeed;
    m_Jumping = true;
    PlayJumpSound();
}

float CFirstPersonController::StepCycleSpeed(float speed) const {
    // The real and the nominal speed are added: walking at 5 gives 10, and running at 10 with a
    // weight of 0.7 gives 17.
    return Length(m_CharacterController->Velocity()) + speed * (IsWalking ? 1 : m_RunstepLenghten);
}

void CFirstPersonController::ProgressStepCycle(float speed) {
    // Both are required, so neither being pushed without input nor pressing against a wall without
    // moving makes footsteps.
    if (m_CharacterController->Velocity() != Axis::zero && m_Input != CVector2::zero) {
        m_StepCycle += StepCycleSpeed(speed) * Time::Delta();
    }
    if (m_StepCycle <= m_NextStep) return;
    // Counted from the cycle itself, not from the old mark, so a long frame yields one footstep
    // instead of a burst.
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootStepAudio();
}

void CFirstPersonController::UpdateCameraPosition(float speed) {
    if (!m_UseHeadBob) return;
    // Resting on the ground leaves a trace of velocity, which must not count as walking.
    const bool walking = SqrLength(m_CharacterController->Velocity()) > 1e-4f && m_CharacterController->IsGrounded();
    Transform& view = *m_Camera->transform;
    const Vector3 position =
        walking ? m_HeadBob.DoHeadBob(StepCycleSpeed(speed)) : WithY(view.LocalPosition(), m_OriginalCameraPosition.y);
    // The local position still holds the last dip, which is why y is set back to a fresh height
    // above; otherwise the dips would add up.
    view.SetLocalPosition(position + Axis::down * m_JumpBob.Offset());
}

void CFirstPersonController::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!m_AudioSource || !clip) return;
    m_AudioSource->clip = clip;
    m_AudioSource->Play();
}

void CFirstPersonController::PlayJumpSound() {
    Play(m_JumpSound);
}

void CFirstPersonController::PlayLandingSound() {
    Play(m_LandSound);
    // Puts the next footstep half a unit of the cycle after the landing, whatever was left of the
    // old interval. An override that omits this keeps the old mark.
    m_NextStep = m_StepCycle + 0.5f;
}

void CFirstPersonController::PlayFootStepAudio() {
    if (!m_CharacterController->IsGrounded() || !m_AudioSource || m_FootstepSounds.empty()) return;
    m_AudioSource->clip = CExtensionForCollections::NextUnrepeated(m_FootstepSounds);
    m_AudioSource->PlayOneShot(m_AudioSource->clip);
}

void CFirstPersonController::ProcessColliderHit(const ControllerHit& hit) {
    if (m_CollisionFlags == CollisionFlags::Below || !hit.body || hit.body->isKinematic) return;
    hit.body->AddImpulseAt(m_CharacterController->Velocity() * 0.1f, hit.point);
}

}  // namespace KorvoEngine::Mobile
