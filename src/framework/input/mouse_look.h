#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace KorvoEngine {

/// Limits the turn about one axis (0 is x, 1 is y) to a range of degrees. The result is not normalised.
Engine::Quaternion ClampRotationAroundAxis(Engine::Quaternion rotation, int axis, float minimum, float maximum);

namespace Mobile {

class CTouchController;

/// Turns a touch controller's look delta into the yaw of a body and the pitch of its camera. Angles are degrees.
class CMouseLook {
public:
    float XSensitivity = 50;  ///< Yaw for a delta as long as the screen is wide in hundreds of pixels.
    float YSensitivity = 50;  ///< Likewise for the pitch and the screen's height.
    bool clampVerticalRotation = true;
    float MinimumX = -90;
    float MaximumX = 90;
    bool clampHorizontalRotation = false;  ///< Of `playerController`.
    float MinimumY = -90;
    float MaximumY = 90;
    Engine::Ref<Engine::SceneObject> playerController;
    float smoothFactor = 0;      ///< Weight of the previous frame's turn.
    bool lockCursor = true;      ///< `keyToUnlockCursor` stops the look until the next click has ended.
    bool simulateTouch = false;  ///< Turns only while a finger, or the mouse button, is down.
    Engine::Key keyToUnlockCursor = Engine::Key::LeftControl;

    /// The touch controller must outlive this look.
    void Init(Engine::Transform& body, Engine::Transform& view, const CTouchController& touches);
    /// Applies this frame's look.
    void LookRotation();
    void UpdateSmooth();
    void UpdateCursorLock();

    Engine::Quaternion ClampRotationAroundXAxis(Engine::Quaternion q) const {
        return ClampRotationAroundAxis(q, 0, MinimumX, MaximumX);
    }
    Engine::Quaternion ClampRotationAroundYAxis(Engine::Quaternion q) const {
        return ClampRotationAroundAxis(q, 1, MinimumY, MaximumY);
    }

private:
    void Turn();

    Engine::Ref<Engine::Transform> character;
    Engine::Ref<Engine::Transform> camera;
    const CTouchController* touchController = nullptr;
    Engine::Vector2 camRotation{};  ///< This frame's pitch and yaw.
    Engine::Vector2 lastCamRotation{};
    bool rotationEnabled = true;
};

}  // namespace Mobile
}  // namespace KorvoEngine
