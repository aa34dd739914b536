#pragma once

#include "engine/ui/button.h"

namespace Engine {

/// Picks a number from a range, left to right. The fill and the handle are each moved across their own parent.
class Slider : public Control, public DragListener {
public:
    Event<float> onValueChanged;
    bool wholeNumbers = false;

    float Value() const { return value; }
    /// Clamps and rounds, then raises `onValueChanged` if that is a change, just as a finger would.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    /// Either may be empty.
    void SetParts(Ref<RectTransform> fillRect, Ref<RectTransform> handleRect);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

private:
    void PlaceParts();

    float minValue = 0.f, maxValue = 1.f, value = 0.f;
    Ref<RectTransform> fill, handle;
};

/// A handle on a track. The value runs from 0 at the bottom (or left) to 1 at the top (or right).
class Scrollbar : public Control, public DragListener {
public:
    Event<float> onValueChanged;
    bool vertical = true;

    float Value() const { return value; }
    /// Clamps to [0, 1], then raises `onValueChanged` if that is a change.
    void SetValue(float newValue);
    /// The handle's share of the track. A scroll view keeps it at the share of its content that is seen.
    float Size() const { return size; }
    void SetSize(float newSize);
    /// The handle, which is moved across its parent.
    void SetHandle(Ref<RectTransform> handleRect);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

private:
    float TrackFraction(Vector2 screenPosition) const;
    void PlaceHandle();

    float value = 1.f, size = 0.2f;
    float grip = 0.f;  ///< Where the finger holds the handle, from its lower end, as a fraction of the track.
    Ref<RectTransform> handle;
};

}  // namespace Engine
