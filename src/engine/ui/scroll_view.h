#pragma once

#include "engine/ui/slider.h"

namespace Engine {

/// Moves a content rectangle inside its parent, the viewport, by dragging, flinging, the wheel and a scroll bar.
/// The viewport usually carries a `RectMask`. Content that fits rests at the top (or left).
class ScrollView : public UiComponent, public DragListener {
public:
    Ref<RectTransform> content;
    bool vertical = true;    ///< Otherwise it scrolls sideways.
    float wheelStep = 70.f;  ///< Canvas units per notch.

    /// Ties a bar to the view in both directions. The bar is not shown while everything fits.
    void SetScrollbar(Scrollbar& bar);

    /// 1 shows the top (or right end) of the content and 0 the bottom (or left end).
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    /// Scrolls just far enough to show a rectangle of the content.
    void ScrollTo(const RectTransform& target);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Positive notches scroll towards the start.
    void OnWheel(float notches);
    void StopFling() { velocity = 0.f; }
    /// Runs the flings and the springs at the ends. The UI system calls it once a frame.
    static void AdvanceAll(float seconds);

    void OnCreate() override;
    void OnDisable() override;

private:
    void Advance(float seconds);
    /// How far the content is scrolled from its start, and how far it can be; canvas units.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    float FingerOffset(const PointerEvent& event) const;
    void UpdateScrollbar();

    Ref<Scrollbar> scrollbar;
    bool updatingScrollbar = false;
    int finger = -1;         ///< The finger that drags, if any.
    float grabOffset = 0.f;  ///< The offset less the finger's, fixed during a drag.
    float lastOffset = 0.f, lastRange = -1.f;
    float velocity = 0.f;  ///< Canvas units per second.
};

}  // namespace Engine
