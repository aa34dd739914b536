#pragma once

#include <span>

#include "bake/image/style.h"

namespace Bake::Images {

using Palette = std::map<char, Color>;

/// What a source has defined so far.
struct Library {
    Pictures pictures;
    std::map<std::string, Palette> palettes;
};

struct Canvas {
    glm::ivec2 size;     ///< In pixels.
    glm::vec2 view;      ///< The same extent in the units of the drawing commands.
    bool wraps = false;  ///< What is drawn over one edge comes back at the other.
    bool crisp = false;  ///< No smoothing of edges.
};

/// Carries out drawing commands (docs/images.md) on an empty canvas.
Image PaintCanvas(const Canvas& canvas, std::span<const Line> commands, const Library& library);

}  // namespace Bake::Images
