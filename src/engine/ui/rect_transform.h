#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Camera;
class Canvas;
class Layout;

/// The rectangle of a UI object, kept beside its ordinary `Transform`.
///
/// Anchors are fractions of the parent's rectangle, (0, 0) being its lower left corner. The pivot is a fraction of this
/// rectangle and is the point at the transform's position. Lengths are canvas units (reference pixels), y up. Moving,
/// turning or scaling the transform is as good as using this class: the anchored position follows.
class RectTransform : public Component {
public:
    RectTransform() { WatchTransform(); }

    /// The object's rectangle; one of 100 x 100 in the parent's middle is added if it has none.
    static RectTransform& Of(SceneObject& owner) { return owner.GetOrAddComponent<RectTransform>(); }

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    /// Keeps the anchored position and the size delta, so the rectangle moves with its anchors.
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    /// What the size exceeds the span of the anchors by; the size itself when the anchors coincide.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 Size() const;
    void SetSize(Vector2 value);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    /// Sets the lower left and upper right corners as offsets from their anchors.
    void SetOffsets(Vector2 min, Vector2 max);

    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right. On a screen canvas, world space is screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The pixels that the rectangle spans on the screen.
    Rect ScreenRect() const;
    /// Where a screen position lies in the object's own space.
    Vector2 ScreenToLocal(Vector2 screenPosition) const;
    /// The same, through the camera of the canvas (null on a screen canvas).
    Vector2 ScreenToLocal(Vector2 screenPosition, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPosition) const;
    /// The same, for a caller that knows the camera of the canvas (null on a screen canvas) and the local rectangle.
    bool ContainsScreenPoint(Vector2 screenPosition, const Camera* camera, const Rect& localRect) const;

    /// The nearest rectangle above this one, which the anchors refer to; or null.
    RectTransform* Parent() const;

    /// Puts this rectangle and those below it where their anchors say. Canvases do so every frame.
    void Refresh();

    void OnParentChanged() override { Place(ParentRect()); }

    /// The first layout on the same object, or null.
    Layout* FindLayout();

    /// The frame in which the rectangle last came into view: its object was activated, or a canvas on it enabled.
    int64_t ShownAtFrame() const { return shownAtFrame; }
    void OnEnable() override;

private:
    friend class Canvas;
    friend class Layout;
    friend class UiScene;

    Rect ParentRect() const;
    /// `LocalRect` for a caller that knows `ParentRect` already.
    Rect LocalRectGiven(const Rect& parentRect) const;
    /// `SetAnchoredPosition` for a caller that knows `ParentRect` already.
    void SetAnchoredPosition(Vector2 value, const Rect& parentRect);
    Rect LocalRectIn(const Rect& parent) const;
    Vector2 AnchorPoint(const Rect& parent) const;
    /// Takes over a position that was given to the transform directly.
    void AdoptPosition(const Rect& parent) const;
    void Place(const Rect& parent);
    static void Refresh(Transform& node, Rect parent);
    bool CoversScreen() const;

    Ref<Canvas> canvas;  ///< On the same object.
    Ref<Layout> layout;  ///< Set by the layout when it is made: the frame's arranging asks for it on every object.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.f, 100.f};
    mutable Vector2 anchoredPosition{0.f, 0.f};
    mutable Vector2 placedAt{0.f, 0.f};  ///< The local position that `anchoredPosition` stands for.
    int64_t shownAtFrame = 0;
};

/// Base of the components that live on a UI rectangle.
class UiComponent : public Component {
public:
    /// Made with this component if the object had none.
    const Ref<RectTransform> rectTransform = RectTransform::Of(*object);
};

}  // namespace Engine
