/*
 * Turns touches into the virtual axes and buttons that Input serves, except that LookPad steers
 * the controller directly.
 */
#include "raft/player/touch_controls.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "raft/player/first_person_controller.h"

namespace Raft {

using namespace Engine;

void MoveStick::OnDrag(const PointerEvent& event) {
    // With a range of 64, a finger 32 units from the middle gives a tilt of 0.5, and one beyond 64
    // gives 1.
    const Vector2 tilt = ClampLength(ring->ScreenToLocal(event.position) / range, 1);
    Tilt(Length(tilt) < deadZone ? Vector2(0) : tilt);
}

void MoveStick::Tilt(Vector2 tilt) {
    knob->SetAnchoredPosition(tilt * range);
    Input::SetAxis("Horizontal", tilt.x);
    Input::SetAxis("Vertical", tilt.y);
}

void HoldButton::OnPointerDown(const PointerEvent&) {
    Input::SetButton(buttonName, true);
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    Input::SetButton(buttonName, false);
}

void LookPad::OnDrag(const PointerEvent& event) {
    const Vector2 moved = event.delta / Screen::Size().x;
    travel += Length(moved);
    controller->Look(moved * degreesPerScreen);
}

void LookPad::OnPointerClick(const PointerEvent&) {
    constexpr float longestTap = .003f;
    // Travel adds up, so a drag that returns to its start is still no tap.
    if (travel > longestTap) return;
    Input::SetButton("Fire1", true);
    Invoke(0, [] { Input::SetButton("Fire1", false); });
}

}  // namespace Raft
