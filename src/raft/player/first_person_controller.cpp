/*
 * Moves the player on foot and in water. OnUpdate reads the jump button and handles landing,
 * animation and head bob, while OnPhysicsStep picks walking or swimming by depth and moves the
 * controller. The two meet in m_Jump, which holds a press until a physics step uses it up, and in
 * m_Jumping, which blocks a new press meanwhile. stepCycle drives both footsteps and bobbing, so
 * sound and view stay in step.
 */
#include "raft/player/first_person_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/character_controller.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr float divingHeight = -.6f;
constexpr float buoyancy = .975f;  // The share of gravity that is left after each physics step in the water.
constexpr float steepestPitch = 89;

Vector2 MoveInput() {
    return ClampLength(Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")), 1);
}

}  // namespace

void FirstPersonController::OnCreate() {
    controller = object->Require<CharacterController>();
    audio = object->Require<AudioSource>();
    head = transform->Child(0);
    animHands = head->Child(0).object->Require<Animator>();
    headRest = head->LocalPosition();
    // DeltaAngle gives a signed angle, so a head tilted up, stored as 350 degrees, starts at -10
    // and fits the clamp in Look.
    pitch = DeltaAngle(0, head->LocalEulerAngles().x);
    standardGravity = m_GravityMultiplier;
}

void FirstPersonController::Look(Vector2 degrees) {
    if (isFishing) return;
    transform->Rotate({0, degrees.x, 0});
    pitch = std::clamp(pitch - degrees.y, -steepestPitch, steepestPitch);
    head->SetLocalEulerAngles({pitch, 0, 0});
}

void FirstPersonController::OnUpdate() {
    if (isFishing) return;

    // A swimmer at the surface is out of the water every other moment, and a press must not be lost then.
    const bool canJump = controller->IsGrounded() || transform->Position().y < 0;
    if (canJump && !m_Jumping && Input::IsButtonHeld("Jump")) m_Jump = true;
    if (!m_IsDiving) NoteLandingOrFall();
    animHands->SetBool("isWalk", MoveInput() != Vector2(0));
    BobHead();
}

void FirstPersonController::NoteLandingOrFall() {
    const bool grounded = controller->IsGrounded();
    if (grounded && !m_PreviouslyGrounded) audio->PlayOneShot(m_LandSound);
    // On the ground the vertical speed is held at -m_StickToGroundForce. Without this reset,
    // stepping off an edge would start the fall at 10 m/s.
    if (!grounded && m_PreviouslyGrounded && !m_Jumping) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

void FirstPersonController::OnPhysicsStep() {
    if (isFishing) return;
    m_IsDiving = transform->Position().y < divingHeight;
    // The loss compounds with each step under water: 2 becomes 1.95, then about 1.90. Leaving the
    // depth restores the full value at once.
    m_GravityMultiplier = m_IsDiving ? m_GravityMultiplier * buoyancy : standardGravity;

    const float speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    if (m_IsDiving)
        Swim(MoveInput(), speed);
    else
        Walk(MoveInput(), speed);

    // Without this, a player who hits a ceiling would hang there until gravity had used up the
    // upward speed.
    if (HasFlag(controller->Move(m_MoveDir * Time::Delta()), CollisionFlags::Above)) {
        lift = 0;
        m_MoveDir.y = std::min(m_MoveDir.y, 0.f);
    }
    ProgressStepCycle();
}

void FirstPersonController::Walk(Vector2 input, float speed) {
    const Vector3 direction = Normalized(transform->Forward() * input.y + transform->Right() * input.x);
    m_MoveDir = WithY(direction * speed, m_MoveDir.y);
    // Ends a swimming jump at the surface, while m_MoveDir.y keeps its speed and carries the
    // player out of the water.
    lift = 0;
    if (!controller->IsGrounded()) {
        m_MoveDir += Physics::Gravity * m_GravityMultiplier * Time::Delta();
        return;
    }
    m_Jumping = std::exchange(m_Jump, false);
    m_MoveDir.y = m_Jumping ? m_JumpSpeed : -m_StickToGroundForce;
    if (m_Jumping) audio->PlayOneShot(m_JumpSound);
}

void FirstPersonController::Swim(Vector2 input, float speed) {
    const float sinking = Physics::Gravity.y * m_GravityMultiplier * Time::Delta();
    // A press sets the full jump speed; after that gravity wears it down step by step, and it
    // stops at 0 so that it never pulls downwards.
    lift = std::exchange(m_Jump, false) ? m_JumpSpeed : std::max(lift + sinking, 0.f);
    m_Jumping = lift > 0;
    m_MoveDir = (head->Forward() * input.y + transform->Right() * input.x) * speed;
    // m_MoveDir was rebuilt just above, so without lift the sinking is one step's worth and does
    // not build up into a fall.
    m_MoveDir.y = m_Jumping ? lift : m_MoveDir.y + sinking;
}

void FirstPersonController::ProgressStepCycle() {
    if (m_IsDiving || !controller->IsGrounded()) return;
    const float before = stepCycle;
    stepCycle += Length(WithY(controller->Velocity(), 0)) * Time::Delta() / m_StepInterval;
    // A step sounds when the whole number changes, as from 2.9 to 3.1. Two clips are needed
    // because the swap below draws from index 1 upwards.
    if (FloorToInt(stepCycle) == FloorToInt(before) || m_FootstepSounds.size() < 2) return;

    // The clip just heard moves to the front, where it cannot be picked next.
    std::swap(m_FootstepSounds[0], m_FootstepSounds[Random::Range(1, static_cast<int>(m_FootstepSounds.size()))]);
    audio->PlayOneShot(m_FootstepSounds[0]);
}

void FirstPersonController::BobHead() {
    constexpr float followSpeed = 15;
    // The height is 0 at whole steps, when the footstep sounds, and greatest halfway, at 2.5 for
    // instance.
    const Vector3 wanted = headRest + Axis::up * std::abs(std::sin(stepCycle * pi)) * m_HeadBob;
    head->SetLocalPosition(Lerp(head->LocalPosition(), wanted, followSpeed * Time::Delta()));
}

}  // namespace Raft
