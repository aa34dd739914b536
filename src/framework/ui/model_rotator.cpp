#include "framework/ui/model_rotator.h"

#include "engine/core/log.h"

namespace KorvoEngine {

using namespace Engine;

void CModelRotator::SAxisMoveInfo::SetSpeed(float speed) {
    Value = speed;
    if (speed != 0) MoveDirection = speed > 0;
}

void CModelRotator::StartAutoRotate(SAxis& axis, SAxisMoveInfo& move, float speed) {
    axis.autorotate = speed;
    move.IsAutoRotate = true;
    move.SetSpeed(speed);
}

void CModelRotator::EndAutoRotate(const SAxis& axis, SAxisMoveInfo& move) {
    move.IsAutoRotate = false;
    move.SetSpeed(axis.autorotate);
}

void CModelRotator::OnCreate() {
    constexpr float slowest = 0.001f;
    if (std::abs(axis1.autorotate) > slowest) StartAutoRotateAxis1(axis1.autorotate);
    if (std::abs(axis2.autorotate) > slowest) StartAutoRotateAxis2(axis2.autorotate);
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
    FollowFinger(axis1, move1);
    FollowFinger(axis2, move2);
    lastPosNew = actualPosNew;
}

void CModelRotator::FollowFinger(const SAxis& axis, SAxisMoveInfo& move) const {
    if (axis.controlAxis == EControlAxis::None) return move.SetSpeed(move.Value);
    move.SetSpeed(axis.controlAxis == EControlAxis::X ? GetAxisXDelta() : GetAxisYDelta());
}

void CModelRotator::OnPhysicsStep() {
    if (IsAnyAxisAutoRotating() || isDragging) Turn();
    if (!smoothMoving || isDragging) return;
    Turn();
    SlowDown(axis1, move1);
    SlowDown(axis2, move2);
}

void CModelRotator::SlowDown(const SAxis& axis, SAxisMoveInfo& move) const {
    const float sign = move.MoveDirection ? 1 : -1;
    move.Value = sign * std::min(std::max(sign * move.Value - smoothness, axis.autorotate), axis.maxRotationSpeed);
}

void CModelRotator::Turn() {
    Transform& model = *objectToRotate->transform;
    for (const auto& [axis, speed] : {std::pair(axis1.axisToRotate, move1.Value), {axis2.axisToRotate, move2.Value}}) {
        if (axis == EAxis::None) continue;
        Vector3 angles{};
        angles[static_cast<int>(axis)] = speed;
        model.SetRotation(Euler(angles) * model.Rotation());
    }
}

}  // namespace KorvoEngine
