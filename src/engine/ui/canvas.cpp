/*
 * Finds the outermost canvas of an object and the scale that canvases nested in it take from it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/component_kind.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

Canvas::Canvas(Space space) : space(space) {
    rectTransform->canvas = this;
    UiScene::Register(*this);
}

Canvas* Canvas::RootOf(const SceneObject& member) {
    Canvas* outermost = nullptr;
    // Goes on to the top instead of stopping at the first canvas, as that may be a nested one.
    for (const Transform* node = member.transform; node; node = node->Parent())
        if (auto* canvas = FindKind<Canvas>(*node->object)) outermost = canvas;
    return outermost;
}

void Canvas::OnEnable() {
    rectTransform->shownAtFrame = Time::FrameCount();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootOf(*object);
    if (root && root != this) return root->ScaleFactor();
    // A screen 1920 pixels wide with 1280 units gives 1.5. The lower bound of 1 pixel keeps the
    // scale above zero.
    return space == Space::Screen ? static_cast<float>(std::max(Screen::Width(), 1)) / referenceWidth : 1.f;
}

}  // namespace Engine
