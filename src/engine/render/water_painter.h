#pragma once

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace Engine {

/// Draws a `WaterSurface` as rings around the camera, after the sky and before the blended surfaces.
class WaterPainter {
public:
    WaterPainter();

    void Draw(Gpu::Device& device, const View& view, const WaterSurface& water);

private:
    std::shared_ptr<Mesh> rings;
    std::shared_ptr<Texture> ripples;
    std::unique_ptr<Texture> behind;
};

}  // namespace Engine
