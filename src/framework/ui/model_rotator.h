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

    /// The settings of one rotation axis.
    struct SAxis {
        EAxis axisToRotate = EAxis::None;
        EControlAxis controlAxis = EControlAxis::None;  ///< The screen axis that drives it.
        float autorotate = 0;
        float maxRotationSpeed = 30;  ///< During a fling.
    };

    Engine::Ref<Engine::SceneObject> objectToRotate;
    Engine::Ref<Engine::EventTrigger> eventTrigger;  ///< When empty, the one on its object.
    float touchSensitivity = 0.1f;                   ///< Speed per pixel between the finger and where it came down.
    float smoothness = 0.2f;                         ///< Speed that a fling loses each step.
    bool smoothMoving = false;                       ///< A drag ends in a fling.
    SAxis axis1{EAxis::Y, EControlAxis::X};
    SAxis axis2;

    void StartAutoRotateAxis1(float speed) { StartAutoRotate(axis1, move1, speed); }
    void StartAutoRotateAxis2(float speed) { StartAutoRotate(axis2, move2, speed); }
    void EndAutoRotate1() { EndAutoRotate(axis1, move1); }
    void EndAutoRotate2() { EndAutoRotate(axis2, move2); }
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
    };

    static void StartAutoRotate(SAxis& axis, SAxisMoveInfo& move, float speed);
    static void EndAutoRotate(const SAxis& axis, SAxisMoveInfo& move);
    void FollowFinger(const SAxis& axis, SAxisMoveInfo& move) const;
    void SlowDown(const SAxis& axis, SAxisMoveInfo& move) const;
    void Turn();

    bool isDragging = false;
    SAxisMoveInfo move1, move2;
    Engine::Vector2 lastPosNew{};    ///< The finger in this frame's drag event.
    Engine::Vector2 actualPosNew{};  ///< Where it came down.
};

}  // namespace KorvoEngine
