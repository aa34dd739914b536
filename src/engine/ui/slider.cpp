/*
 * Turns a finger's place on a track into a value, and a value into the anchors of the parts. Both
 * controls take the way from `FractionOfTrack` through `SetValue` to `SpanAnchors`, then tell
 * their listeners. As the parts are placed by anchors, they keep their share of the track when it
 * is resized.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A screen position as fractions of the rectangle that a part moves in.
Vector2 FractionOfTrack(const RectTransform& part, Vector2 screenPosition) {
    // The result is not clamped: a finger beyond the track gives less than 0 or more than 1, which
    // the `SetValue` methods limit.
    const RectTransform& track = part.Parent() ? *part.Parent() : part;
    const Rect rect = track.LocalRect();
    return (track.ScreenToLocal(screenPosition) - Vector2(rect.x, rect.y)) / glm::max(track.Size(), Vector2(1e-3f));
}

void SpanAnchors(RectTransform& part, int axis, float from, float to) {
    Vector2 min = part.AnchorMin(), max = part.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    part.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float newValue) {
    // NaN would pass the clamp and differ from every value, itself included.
    if (std::isnan(newValue)) return;
    // Rounds before clamping, so the limits hold even if they are not whole.
    newValue = std::clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    PlaceParts();
    onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    SetValue(value);
    // The fraction can change while the value does not: 5 moves from 0.5 to 0.25 when the range
    // grows from 0..10 to 0..20.
    PlaceParts();
}

void Slider::SetParts(Ref<RectTransform> fillRect, Ref<RectTransform> handleRect) {
    fill = fillRect;
    handle = handleRect;
    PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform>& part = handle ? handle : fill;
    if (part && Interactable()) SetValue(std::lerp(minValue, maxValue, FractionOfTrack(*part, event.position).x));
}

void Slider::PlaceParts() {
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.f;
    if (fill) SpanAnchors(*fill, 0, 0.f, fraction);
    if (handle) SpanAnchors(*handle, 0, fraction, fraction);
}

void Scrollbar::SetValue(float newValue) {
    newValue = std::clamp(newValue, 0.f, 1.f);
    if (newValue == value) return;
    value = newValue;
    PlaceHandle();
    onValueChanged.Raise(value);
}

void Scrollbar::SetSize(float newSize) {
    size = std::clamp(newSize, 0.f, 1.f);
    PlaceHandle();
}

void Scrollbar::SetHandle(Ref<RectTransform> handleRect) {
    handle = handleRect;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!handle) return;
    // With size 0.2 and value 0.5 the handle starts at 0.4, so a press at 0.45 grips it at 0.05. A
    // press off the handle centres it under the finger instead.
    grip = TrackFraction(event.position) - value * (1.f - size);
    if (grip < 0.f || grip > size) {
        grip = size / 2.f;
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The inverse of `PlaceHandle`. A handle that fills the track has no way to go, and would make
    // the divisor zero.
    if (handle && size < 1.f && Interactable()) SetValue((TrackFraction(event.position) - grip) / (1.f - size));
}

float Scrollbar::TrackFraction(Vector2 screenPosition) const {
    return FractionOfTrack(*handle, screenPosition)[vertical ? 1 : 0];
}

void Scrollbar::PlaceHandle() {
    const float start = value * (1.f - size);
    if (handle) SpanAnchors(*handle, vertical ? 1 : 0, start, start + size);
}

}  // namespace Engine
