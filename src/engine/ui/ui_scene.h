#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// The canvases and what they show, as the UI system and the test driver see it.
class UiScene {
public:
    /// A graphic that is switched on, with all that its ancestors do to it.
    struct Item {
        Graphic* graphic = nullptr;
        Rect rect;
        Color tint;            ///< From canvas groups and the states of controls.
        float pressScale = 1;  ///< Drawn at world position * `pressScale` + `pressShift`.
        Vector3 pressShift{0.f};
        std::optional<Rect> clip;  ///< Screen pixels.
        bool blocksRaycasts = true;
    };

    static void Register(Canvas& canvas);
    /// The root canvases that are switched on, from back to front.
    static std::vector<Canvas*> Canvases();

    /// Runs the layouts of a root canvas and puts its active rectangles in their places.
    static void Arrange(Canvas& canvas);
    /// In drawing order.
    static std::vector<Item> Items(Canvas& canvas);
    /// The same into a list that is emptied first, and keeps its memory.
    static void Items(Canvas& canvas, std::vector<Item>& items);

private:
    static void Arrange(Transform& node, Rect parent);
    static void Collect(const Transform& node, Item inherited, bool controlsForbidden, std::vector<Item>& items);
};

}  // namespace Engine
