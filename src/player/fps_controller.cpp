/*
 * Each physics step turns the move input into a horizontal direction, chooses a vertical rule for
 * flight, climbing, standing, hanging or falling, and moves the character controller by the
 * result. Contacts reported to `OnControllerHit` do not move the player themselves: they leave
 * `m_JumpNext` or `m_Climb` set for a step to act on. Blocks are looked up around the player's
 * position, so ladders, spikes and jumps depend on the cells there as well as on the collision.
 */
#include "player/fps_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "player/hand/hand_picker.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

using namespace Engine;

constexpr float slowDownFactor = 5;
constexpr float levelTolerance = .01f;  ///< The largest y of a unit vector that still counts as level.

CBlock* BlockAt(Vector3 point) {
    return Game().world->GetBlock(CPosition3(point), true);
}

bool IsLadder(Vector3 point) {
    const CBlock* block = BlockAt(point);
    return block && block->type == EBlockType::WoodLadder;
}

}  // namespace

void CVHFpsController::ActivateGravity() {
    if (!m_FlyMode) m_GravityMultiplier = origGravityMultiplier;
}

// Clears the speed too, so a fall does not go on. It lasts only while `m_Stick` holds: otherwise
// the next step restores the multiplier.
void CVHFpsController::DeactivateGravity() {
    if (m_FlyMode) return;
    m_GravityMultiplier = 0;
    m_MoveDir = Axis::zero;
}

void CVHFpsController::SwitchFootstepsSound(EFootstepSoundType pType) {
    switch (pType) {
        case EFootstepSoundType::None: m_FootstepSounds.clear(); break;
        case EFootstepSoundType::Wet: m_FootstepSounds = wetFootstepSounds; break;
        case EFootstepSoundType::Snow: m_FootstepSounds = snowFootstepSounds; break;
        case EFootstepSoundType::Sand: m_FootstepSounds = sandFootstepSounds; break;
        default: m_FootstepSounds = normalFootstepSounds;
    }
}

void CVHFpsController::SetAnimation(int pIndex) {
    handPicker->OnHandMove(pIndex);
}

void CVHFpsController::OnPhysicsStep() {
    if (Time::Now() > m_freezeAxisTime + freezeTime) m_freezeAxis = false;
    // Comes before the vertical speed is worked out, so gravity returns in the same step in which
    // the player's cell stops being a ladder.
    m_Stick = m_Stick && CanClimb();

    const Vector2 axes = enabledMove ? m_Input : Vector2(0);
    const float speed = GetInput();
    // Only walking is slowed. With a speed of 5 the pace is 1, while a climb over the edge still
    // gets the full 5.
    const float pace = m_freezeAxis && !m_FlyMode ? speed / slowDownFactor : speed;
    // The old y is kept because falling speed builds up from step to step.
    m_MoveDir = WithY(DirectionAlongGround(axes) * pace, m_MoveDir.y);
    UpdateVerticalSpeed(speed, axes.y);

    m_CollisionFlags = m_CharacterController->Move(m_MoveDir * Time::Delta());
    SetAnimation(m_MoveDir.x != 0 || m_MoveDir.z != 0);
    ProgressStepCycle(speed);
    UpdateCameraPosition(speed);
}

void CVHFpsController::UpdateVerticalSpeed(float speed, float forwardAxis) {
    // A climb request serves one step and must be renewed by another contact. It is used up in
    // flight as well, so it cannot linger until landing.
    const bool climbs = std::exchange(m_Climb, false);
    if (m_FlyMode) return Fly(speed, forwardAxis);

    if (climbs) {
        m_Stick = true;
        m_GravityMultiplier = 0;
        // Above the last rung there is only `freezeTime` to clear the edge, which a shallow gaze would not manage.
        const bool overTheTop = PitchFactor() >= 0 && !CanClimb() && IsLadder(transform->Position() + Axis::down);
        // With speed 4, full forward input and a pitch factor of .5 the player rises at 2; a
        // negative factor leads down. Over the top the factor is 1, giving 4.
        m_MoveDir.y = speed * forwardAxis * (overTheTop ? 1 : PitchFactor());
    } else if (IsGrounded()) {
        m_GravityMultiplier = origGravityMultiplier;
        StickToGroundOrJump();
    } else if (m_Stick && m_GravityMultiplier == 0) {
        // Keeps the height when no climb is requested. The multiplier is 0 only after climbing, so
        // a player who has since stood on the ground can jump although `m_Stick` is still set.
        m_MoveDir.y = 0;
    } else {
        m_GravityMultiplier = origGravityMultiplier;
        m_MoveDir += Physics::Gravity * m_GravityMultiplier * Time::Delta();
    }
}

void CVHFpsController::OnControllerHit(const ControllerHit& hit) {
    ProcessColliderHit(hit);
    if (hit.object.tag == "NPC") {
        m_JumpNext = false;
        return;
    }
    // The comparison is exact: a step that also touches a side does not count.
    if (m_CollisionFlags == CollisionFlags::Below && Game().gameMode() == EGameMode::SurvivalMode) CheckSpikes();
    CheckAutoJump(hit);
}

void CVHFpsController::CheckSpikes() {
    if (player->CanGetDamage()) player->TryToGetDamage(BlockAt(transform->Position() + Axis::down));
}

void CVHFpsController::CheckAutoJump(const ControllerHit& hit) {
    const Vector3 direction = hit.moveDirection;
    // Steep downward contacts come from the floor and say nothing about walls or ladders.
    if (direction.y <= -.5f) return;

    if (!m_Jumping && HasFlag(m_CollisionFlags, CollisionFlags::Sides) && IsGrounded() &&
        CanJumpOverCollider(direction, hit.normal)) {
        m_JumpNext = true;
    } else if (std::abs(direction.y) <= levelTolerance) {
        if (CanClimb())
            m_Climbed = m_Climb = true;
        else
            ClimbOffLadder();
    }
}

// Prolongs the climb past the last rung. The first contact off the ladder uses up `m_Climbed` and
// starts the slow-down; later ones keep climbing until `freezeTime` has passed. With .5 and a
// start at 10, contacts climb until 10.5.
void CVHFpsController::ClimbOffLadder() {
    const bool recently = Time::Now() < m_freezeAxisTime + freezeTime;
    m_Climb = recently || m_Climbed;
    if (!m_Climb || (recently && m_freezeAxis)) return;
    m_Climbed = false;
    m_freezeAxis = true;
    m_freezeAxisTime = Time::Now();
}

bool CVHFpsController::CanClimb() const {
    return IsLadder(transform->Position());
}

// Takes the larger horizontal component as the way ahead and refuses walls that face mostly
// sideways. Direction (.9, 0, .3) with normal (-1, 0, 0) probes one cell along x. A sideways part
// in the normal shifts the second probe towards the wall.
bool CVHFpsController::CanJumpOverCollider(Vector3 direction, Vector3 normal) const {
    if (std::abs(normal.y) > levelTolerance) return false;

    const bool alongX = std::abs(direction.x) > std::abs(direction.z);
    const int ahead = alongX ? 0 : 2, across = alongX ? 2 : 0;
    if (std::abs(normal[across]) > .5f) return false;

    Vector3 step(0), aside(0);
    step[ahead] = direction[ahead] > 0 ? 1 : -1;
    aside[across] = normal[across];
    return CanJumpOver(step) && CanJumpOver(step - aside);
}

// The cell ahead must be blocked, the two above it clear, and so must the one two above the
// player's position, to leave headroom.
bool CVHFpsController::CanJumpOver(Vector3 offset) const {
    constexpr Vector3 upTwo{0, 2, 0};
    return !CheckBlockForjump(offset) && CheckBlockForjump(offset + Axis::up) && CheckBlockForjump(offset + upTwo) &&
           CheckBlockForjump(upTwo);
}

// True means clear: an empty cell, or a block with a box collider and no mesh collider.
bool CVHFpsController::CheckBlockForjump(Vector3 offset) const {
    const CBlock* block = BlockAt(transform->Position() + offset);
    return !block || (block->blockData->hasBoxCollider && !block->blockData->hasMeshCollider);
}

}  // namespace Vornhold
