#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Turns each frame's touches and wheel turns into the UI's pointer events.
class PointerRouter {
public:
    void Update();

private:
    struct Finger {
        PointerEvent event;
        std::vector<Ref<SceneObject>> entered;  ///< The hovered object and its ancestors.
        Ref<SceneObject> pressed, dragged;
        bool dragging = false;
    };

    static void Hover(Finger& finger, SceneObject* target);
    static void Press(Finger& finger);
    static void Drag(Finger& finger);
    static void Release(Finger& finger, bool mayClick);

    std::map<int, Finger> fingers;
};

}  // namespace Engine
