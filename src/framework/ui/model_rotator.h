#pragma once

#include "engine/ui/pointer.h"
#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

/// Turns a preview model about up to two world axes: by a drag over a UI area, by itself, and by a fling that slows
/// down. All speeds are degrees per physics step.
class CModelRotator : public CExtendedBehaviour {
public:
    enum class EAxis { X = 0, Y = 1, Z = 2, None = 3 };
    enum class EControlAxis { X = 0, Y = 1, None = 2 };

    Engine::Ref<Engine::SceneObject> objectToRotate;
    Engine::Ref<Engine::EventTrigger> eventTrigger;  ///< When empty, the one on its object.
    float mouseSensitivity = 1;                      ///< Without effect: the mouse counts as a finger.
    float touchSensitivity = 0.1f;                   ///< Speed per pixel between the finger and where it came down.
    float smoothness = 0.2f;                         ///< Speed that a fling loses each step.
    bool smoothMoving = false;                       ///< A drag ends in a fling.

    EAxis axisToRotate1 = EAxis::Y;
    EControlAxis controlAxis1 = EControlAxis::X;  ///< The screen axis that drives it.
    float axis1Autorotate = 0;
    float axis1MaxRotationSpeed = 30;  ///< During a fling.

    EAxis axisToRotate2 = EAxis::None;
    EControlAxis controlAxis2 = EControlAxis::None;
    float axis2Autorotate = 0;
    float axis2MaxRotationSpeed = 30;

    void StartAutoRotateAxis1(float speed);
    void StartAutoRotateAxis2(float speed);
    void EndAutoRotate1() { move1.SetAutoRotate(false, axis1Autorotate); }
    void EndAutoRotate2() { move2.SetAutoRotate(false, axis2Autorotate); }
    void StopMovement() { move1.Value = move2.Value = 0; }
    bool HasAnyAxisValue() const { return move1.Value != 0 || move2.Value != 0; }
    bool IsAnyAxisAutoRotating() const { return move1.IsAutoRotate || move2.IsAutoRotate; }
    float GetAxisXDelta() const { return (actualPosNew.x - lastPosNew.x) * touchSensitivity; }
    float GetAxisYDelta() const { return (actualPosNew.y - lastPosNew.y) * touchSensitivity; }

    void OnPointerDown(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event) { lastPosNew = event.position; }
    void OnDragEnd(const Engine::PointerEvent& event);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    struct SAxisMoveInfo {
        bool MoveDirection = false;  ///< The last speed that was not 0 was positive.
        bool IsAutoRotate = false;
        float Value = 0;

        void SetSpeed(float speed);
        void SetAutoRotate(bool state, float speed);
    };

    void FollowFinger(SAxisMoveInfo& move, EControlAxis controlAxis) const;
    void SlowDown(SAxisMoveInfo& move, float slowest, float fastest) const;
    void Turn();

    bool isDragging = false;
    SAxisMoveInfo move1, move2;
    Engine::Vector2 lastPosNew{};    ///< The finger in this frame's drag event.
    Engine::Vector2 actualPosNew{};  ///< Where it came down.
};

}  // namespace KorvoEngine
