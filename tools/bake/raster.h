#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <vector>

#include "bake/image/image.h"

namespace Bake {

/// A triangle in the engine's space: y up, clockwise when seen from the front.
struct RasterTriangle {
    struct Corner {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec4 color;  ///< Not multiplied by its alpha.
        glm::vec2 uv;     ///< v = 0 is the texture's bottom.
    };

    std::array<Corner, 3> corners;
    const Images::Image* texture = nullptr;
    bool lit = true;
    bool blend = false;  ///< Otherwise whatever is less than half opaque is left out.
};

/// An orthographic camera, lit from its upper left.
struct RasterView {
    glm::ivec2 size{128};
    glm::mat3 toCamera{1.f};  ///< Turns the scene so that the camera looks along +z.
    glm::vec2 center{0.f};    ///< The point of the turned scene in the middle of the picture.
    float pixelsPerUnit = 1.f;

    /// Sets the centre and the scale so that the triangles fill the picture up to a margin, in pixels.
    void Frame(const std::vector<RasterTriangle>& triangles, float margin);
};

/// Draws triangles, anti-aliased, on a clear ground, with a line of `outline` pixels around their silhouette.
Images::Image Rasterise(std::vector<RasterTriangle> triangles, const RasterView& view, float outline = 0.f,
                        glm::vec4 ink = glm::vec4(0.f));

}  // namespace Bake
