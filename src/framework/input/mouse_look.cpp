#include "framework/input/mouse_look.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "framework/input/touch_controller.h"

namespace KorvoEngine {

using namespace Engine;

Quaternion ClampRotationAroundAxis(Quaternion rotation, int axis, float minimum, float maximum) {
    // The turn is about one axis. What rounding leaves on the other two is dropped: divided by a w near 0, as after a
    // step past the limit, it would grow with every clamped step until the rotation is no number at all.
    const float around = Vector3(rotation.x, rotation.y, rotation.z)[axis];
    const float angle = std::clamp(2 * radiansToDegrees * std::atan(around / rotation.w), minimum, maximum);
    Vector3 tangents = Axis::zero;
    tangents[axis] = std::tan(angle * degreesToRadians / 2);
    return Quaternion(1, tangents);
}

namespace Mobile {
namespace {

/// Degrees. From the pitch limit, a larger step would pass the half turn and be clamped to the opposite limit.
constexpr float largestPitchStep = 89;

float Hundreds(int pixels) {
    return static_cast<float>(std::max(pixels / 100, 1));
}

}  // namespace

void CMouseLook::Init(Transform& body, Transform& view, const CTouchController& touches) {
    character = body;
    camera = view;
    touchController = &touches;
    rotationEnabled = true;
}

void CMouseLook::LookRotation() {
    if (!simulateTouch || !Input::Touches().empty()) {
        if (rotationEnabled) Turn();
        UpdateCursorLock();
    }
    UpdateSmooth();
}

void CMouseLook::Turn() {
    const Vector2 sensitivity(YSensitivity / Hundreds(Screen::Height()), XSensitivity / Hundreds(Screen::Width()));
    camRotation = touchController->lastTouchDelta * sensitivity;
    if (smoothFactor > 0) camRotation += (lastCamRotation - camRotation) * smoothFactor;

    camera->Rotate({-std::clamp(camRotation.x, -largestPitchStep, largestPitchStep), 0, 0});
    character->Rotate({0, camRotation.y, 0});
    if (clampVerticalRotation) camera->SetLocalRotation(ClampRotationAroundXAxis(camera->LocalRotation()));
    if (clampHorizontalRotation && playerController) {
        Transform& limited = *playerController->transform;
        limited.SetLocalRotation(ClampRotationAroundYAxis(limited.LocalRotation()));
    }
}

void CMouseLook::UpdateSmooth() {
    if (smoothFactor > 0) lastCamRotation = camRotation;
}

void CMouseLook::UpdateCursorLock() {
    if (!lockCursor) return;
    if (Input::WasPressed(keyToUnlockCursor)) {
        rotationEnabled = false;
    } else if (std::ranges::any_of(Input::Touches(), &Touch::IsOver)) {
        rotationEnabled = true;
    }
}

}  // namespace Mobile
}  // namespace KorvoEngine
