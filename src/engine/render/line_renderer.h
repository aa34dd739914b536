#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

/// A ribbon through a row of points that always faces the camera: ropes and trails. u runs along it.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;  ///< World space.
    float width = 0.02f;          ///< Metres.
    Color color;

    std::optional<Bounds> WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

private:
    DrawList ribbon;
};

}  // namespace Engine
