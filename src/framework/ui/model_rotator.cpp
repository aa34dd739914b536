/*
 * Turns pointer input and preset speeds into a rotation applied in the physics step. Pointer
 * events record positions and the drag flag, each frame of a drag turns the recorded offset into
 * one speed per axis, and the physics step rotates the model by those speeds. They stay stored
 * after release, which is what a fling wears down.
 */
#include "framework/ui/model_rotator.h"

#include "engine/core/log.h"

namespace KorvoEngine {

using namespace Engine;

void CModelRotator::SAxisMoveInfo::SetSpeed(float speed) {
    Value = speed;
    // Zero leaves the direction as it was, so a stopped model still has a sign for `SlowDown` to
    // work with.
    if (speed != 0) MoveDirection = speed > 0;
}

void CModelRotator::SAxisMoveInfo::SetAutoRotate(bool state, float speed) {
    IsAutoRotate = state;
    SetSpeed(speed);
}

void CModelRotator::StartAutoRotateAxis1(float speed) {
    axis1Autorotate = speed;
    move1.SetAutoRotate(true, speed);
}

void CModelRotator::StartAutoRotateAxis2(float speed) {
    axis2Autorotate = speed;
    move2.SetAutoRotate(true, speed);
}

void CModelRotator::OnCreate() {
    constexpr float slowest = 0.001f;
    if (std::abs(axis1Autorotate) > slowest) StartAutoRotateAxis1(axis1Autorotate);
    if (std::abs(axis2Autorotate) > slowest) StartAutoRotateAxis2(axis2Autorotate);
}

void CModelRotator::OnStart() {
    if (!eventTrigger) eventTrigger = object->GetComponent<EventTrigger>();
    if (!eventTrigger) {
        return Log::Error(
            "CModelRotator potřebuje mít EventTrigger na stejném objectu nebo jeho referenci v eventTrigger proměnné");
    }
    eventTrigger->onPointerDown.Add(this, &CModelRotator::OnPointerDown);
    eventTrigger->onDrag.Add(this, &CModelRotator::OnDrag);
    eventTrigger->onEndDrag.Add(this, &CModelRotator::OnDragEnd);
    // A tap has no end of drag, and would otherwise hold the model for good.
    eventTrigger->onPointerUp.Add(this, &CModelRotator::OnDragEnd);
}

void CModelRotator::OnPointerDown(const PointerEvent& event) {
    StopMovement();
    lastPosNew = actualPosNew = event.position;
    isDragging = true;
}

void CModelRotator::OnDragEnd(const PointerEvent& event) {
    lastPosNew = actualPosNew = event.position;
    isDragging = false;
}

void CModelRotator::OnUpdate() {
    if (!isDragging) return;
    FollowFinger(move1, controlAxis1);
    FollowFinger(move2, controlAxis2);
    // Uses up the offset: a frame without a new drag event then gives a speed of 0, so a finger
    // held still holds the model still.
    lastPosNew = actualPosNew;
}

void CModelRotator::FollowFinger(SAxisMoveInfo& move, EControlAxis controlAxis) const {
    if (controlAxis == EControlAxis::None) return move.SetSpeed(move.Value);
    move.SetSpeed(controlAxis == EControlAxis::X ? GetAxisXDelta() : GetAxisYDelta());
}

void CModelRotator::OnPhysicsStep() {
    if (IsAnyAxisAutoRotating() || isDragging) Turn();
    if (!smoothMoving || isDragging) return;
    Turn();
    SlowDown(move1, axis1Autorotate, axis1MaxRotationSpeed);
    SlowDown(move2, axis2Autorotate, axis2MaxRotationSpeed);
}

void CModelRotator::SlowDown(SAxisMoveInfo& move, float slowest, float fastest) const {
    const float sign = move.MoveDirection ? 1 : -1;
    // Measures the speed along the last direction, so one formula serves both signs. With a
    // smoothness of 0.2, a `slowest` of 0 and a `fastest` of 30, -5 becomes -4.8 and -40 becomes
    // -30.
    move.Value = sign * std::min(std::max(sign * move.Value - smoothness, slowest), fastest);
}

void CModelRotator::Turn() {
    Transform& model = *objectToRotate->transform;
    for (const auto& [axis, speed] : {std::pair(axisToRotate1, move1.Value), {axisToRotate2, move2.Value}}) {
        // `None` is 3, which would index past the vector's three components.
        if (axis == EAxis::None) continue;
        Vector3 rotateVec{};
        rotateVec[static_cast<int>(axis)] = speed;
        // The step stands on the left of the product, so it turns about the world's axes and not
        // the model's own.
        model.SetRotation(Euler(rotateVec) * model.Rotation());
    }
}

}  // namespace KorvoEngine
