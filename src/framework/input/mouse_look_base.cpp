/*
 * Turns mouse movement and weapon recoil into yaw of the root and pitch of the camera.
 * RecoilImpulse raises a target that decays to zero while the applied recoil follows it; all this
 * stands still while the cursor is free.
 */
#include "framework/input/mouse_look_base.h"

#include "engine/math/random.h"
#include "framework/input/mouse_look.h"

namespace KorvoEngine {

using namespace Engine;

void CMouseLookBase::RecoilImpulse(float force) {
    targetRecoil.x += Random::Range(recoilModificatorX * force, 2.4f * recoilModificatorX * force);
    targetRecoil.y += Random::Range(-recoilModificatorY * force, recoilModificatorY * force);
}

void CMouseLookBase::UpdateRecoil() {
    // At 60 frames a second this is 0.25: a target of 8 falls to 6, and recoil rises from 0 to
    // 1.5.
    const float blend = Time::Delta() * 15;
    targetRecoil = Lerp(targetRecoil, Vector2(0), blend);
    recoil = Lerp(recoil, targetRecoil, blend);
}

void CMouseLookBase::OnUpdate() {
    const SInputData input = GetInput();
    if (!input.LockCursor) {
        if (input.FocusKey) LockCursor();
        return;
    }
    UpdateRecoil();
    const float scale = input.Sensitivity * C_SENSITIVITY_MODIFICATOR * GetWeaponModificator();
    const float yaw = input.MouseX * scale + recoil.y;
    const float pitch = (input.MouseInvert ? input.MouseY : -input.MouseY) * scale - recoil.x;
    cameraTargetRotation = ClampRotationAroundAxis(cameraTargetRotation * Euler(pitch, 0, 0), 0, minimumX, maximumX);
    root()->Rotate({0, yaw, 0});

    Transform& view = GetCameraTransform();
    // ClampRotationAroundAxis returns w as 1, so the length must be restored before angles are
    // taken.
    view.SetLocalEulerAngles(EulerAngles(glm::normalize(cameraTargetRotation)) + Vector3(0, 0, view.EulerAngles().z));
}

}  // namespace KorvoEngine
