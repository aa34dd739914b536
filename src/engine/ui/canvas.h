#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Camera;

/// The root of a tree of UI objects, which are drawn in sibling order, parents first.
///
/// A screen canvas covers the screen and scales so that it is `referenceWidth` units wide; its world space is screen
/// pixels. A world canvas is a flat object of the scene, read from its -z side. A canvas inside another one is only a
/// switch: disabling any canvas hides its tree from sight and touch and leaves the objects active.
class Canvas : public UiComponent {
public:
    enum class Space { Screen, World };

    explicit Canvas(Space space = Space::Screen);

    const Space space;
    int sortOrder = 0;              ///< Higher screen canvases are drawn over lower ones and get touches first.
    float referenceWidth = 1280.f;  ///< Canvas units across the screen.
    Ref<Camera> camera;             ///< Through which a world canvas is touched. Without one it takes no touches.

    /// The outermost canvas at or above an object.
    static Canvas* RootOf(const SceneObject& member);
    bool IsRoot() const { return RootOf(*object) == this; }

    /// Screen pixels per canvas unit; 1 for a world canvas.
    float ScaleFactor() const;

    void OnCreate() override { rectTransform->Refresh(); }
    void OnEnable() override;
};

/// Fades or switches off a whole branch of the UI.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1.f;
    bool interactable = true;    ///< False disables the controls below.
    bool blocksRaycasts = true;  ///< False lets touches pass through everything below.
};

/// Cuts what is drawn and touched below it to its rectangle.
class RectMask : public UiComponent {};

}  // namespace Engine
