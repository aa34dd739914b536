#pragma once

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace Engine {

/// Draws the sky after the opaque surfaces, on a dome as far away as the fog's end. It shades only the pixels that
/// they left open, and it covers whatever lies beyond the fog.
class SkyPainter {
public:
    SkyPainter();

    void Draw(Gpu::Device& device, const View& view);

private:
    void AddHeavenlyBodies(const View& view);
    void AddClouds(const View& view);
    /// A picture from the atlas in a direction. Sizes are tangents of angles.
    void Hang(Vector3 direction, Vector3 upHint, Vector2 halfSize, Rect uv, Color color);

    std::shared_ptr<Mesh> dome;
    std::shared_ptr<Texture> atlas;
    DrawList details;
    ListStream stream;
};

}  // namespace Engine
