#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// One finger on the UI. Positions are screen pixels, y up.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position{0.f, 0.f};
    Vector2 delta{0.f, 0.f};  ///< Since the last frame.
    Vector2 pressPosition{0.f, 0.f};
    Ref<SceneObject> hovered;  ///< The topmost UI object under the finger.
};

/// For components that want presses. A press goes to the enabled listeners of the touched object or, if it has none,
/// of its nearest ancestor that has some. Enter and exit go to the touched object and all its ancestors.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, wherever the finger is: also when it is cancelled or a list takes it over to scroll.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows `OnPointerUp` when the finger is lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// For components that want drags. The receiver is found like that of a press, and may be a different object.
class DragListener {
public:
    virtual ~DragListener() = default;

    virtual bool WantsDrags() const { return true; }
    /// False starts the drag at the first movement; otherwise a finger may tremble a little and still tap.
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Offers the pointer events of its object as events to subscribe to.
class EventTrigger : public UiComponent, public PointerListener, public DragListener {
public:
    Event<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit;
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit.Raise(event); }
    /// Only with a subscriber, so that a trigger in a list does not keep the list from scrolling.
    bool WantsDrags() const override;
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

}  // namespace Engine
