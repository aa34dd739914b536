/*
 * Turns touches on the on-screen stick and buttons into values of the virtual axes and buttons.
 * The touch area takes one finger, places the knob under it and passes on that finger's drags
 * until it lifts or the area is disabled. A button counts the fingers on it and reports just the
 * change between none and some.
 */
#include "framework/input/virtual_controls.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace KorvoEngine::Mobile {

using namespace Engine;

void Joystick::OnStart() {
    m_CenterPos = transform->LocalPosition();
    object->SetActive(false);
}

void Joystick::SetStart(Vector2 position) {
    object->SetActive(true);
    m_StartPos = position;
    transform->SetPosition(Vector3(position, 0));
}

void Joystick::OnDrag(const PointerEvent& event) {
    isHolding = true;
    // In screen pixels: with a MovementRange of 100 and a scale factor of 2 the reach is 200, so a
    // finger 300 pixels to the right is clamped to 200, which is a tilt of 1 and an axis value of
    // 0.5.
    const float reach = MovementRange * Canvas::RootOf(*object)->ScaleFactor();
    Vector2 offset = glm::clamp(event.position - m_StartPos, -reach, reach);
    if (axesToUse == AxisOption::OnlyVertical) offset.x = 0;
    if (axesToUse == AxisOption::OnlyHorizontal) offset.y = 0;
    transform->SetPosition(Vector3(m_StartPos + offset, 0));
    if (const Vector2 tilt = offset / reach; Length(tilt) >= deadZone) SetAxes(tilt * 0.5f);
}

void Joystick::OnPointerUp() {
    isHolding = false;
    SetAxes({});
    transform->SetLocalPosition(m_CenterPos);
    object->SetActive(false);
}

void Joystick::SetAxes(Vector2 value) const {
    if (axesToUse != AxisOption::OnlyVertical) Input::SetAxis(horizontalAxisName, value.x);
    if (axesToUse != AxisOption::OnlyHorizontal) Input::SetAxis(verticalAxisName, value.y);
}

void JoystickSticker::OnPointerDown(const PointerEvent& event) {
    if (finger) return;
    finger = event.fingerId;
    joystickButton->SetStart(event.position);
    if (restingKnob) restingKnob->SetActive(false);
    if (ring) {
        ringHome = RectTransform::Of(*ring->object).AnchoredPosition();
        ring->SetPosition(Vector3(event.position, 0));
    }
}

void JoystickSticker::OnDrag(const PointerEvent& event) {
    if (finger == event.fingerId) joystickButton->OnDrag(event);
}

void JoystickSticker::OnPointerUp(const PointerEvent& event) {
    if (finger == event.fingerId) Release();
}

// Disabling the area calls this too, perhaps with no finger down. Emptying `finger` first makes
// such a call do nothing, so ringHome is not applied before a touch has set it.
void JoystickSticker::Release() {
    if (!std::exchange(finger, std::nullopt)) return;
    if (joystickButton) joystickButton->OnPointerUp();
    if (restingKnob) restingKnob->SetActive(true);
    if (ring) RectTransform::Of(*ring->object).SetAnchoredPosition(ringHome);
}

void CVirtualButton::SetFingers(int count) {
    if ((count > 0) != (fingers > 0)) Input::SetButton(buttonName, count > 0);
    fingers = count;
}

}  // namespace KorvoEngine::Mobile
