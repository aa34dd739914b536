#pragma once

#include "framework/core/extended_behaviour.h"

namespace KorvoEngine {

/// The look of a shooter with a captured mouse and recoil. It turns its root object and pitches the camera.
class CMouseLookBase : public CExtendedBehaviour {
public:
    struct SInputData {
        bool LockCursor = false;  ///< The cursor is captured; only then does the look act.
        bool MouseInvert = false;
        float MouseX = 0;
        float MouseY = 0;
        float Sensitivity = 0;
        bool FocusKey = false;  ///< The key or click that captures the cursor was pressed.
    };

    static constexpr float C_SENSITIVITY_MODIFICATOR = 4;
    static constexpr float minimumX = -90, maximumX = 90;  ///< Degrees of pitch.

    float recoilModificatorX = 10;  ///< Least upward kick, in degrees a frame, per unit of force.
    float recoilModificatorY = 10;  ///< Largest sideways kick.

    virtual Engine::Transform& GetCameraTransform() const = 0;
    virtual SInputData GetInput() = 0;
    virtual void LockCursor() = 0;
    /// A factor on the look for the weapon that is held.
    virtual float GetWeaponModificator() const { return 1; }

    void RecoilImpulse(float force);

    void OnStart() override { cameraTargetRotation = GetCameraTransform().LocalRotation(); }
    void OnUpdate() override;

private:
    void UpdateRecoil();

    Engine::Quaternion cameraTargetRotation = Engine::noRotation;
    Engine::Vector2 targetRecoil{};  ///< Pitch and yaw still to come.
    Engine::Vector2 recoil{};        ///< Those of this frame.
};

}  // namespace KorvoEngine
