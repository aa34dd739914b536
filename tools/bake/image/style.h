#pragma once

#include "bake/image/layer.h"
#include "bake/image/paint.h"

namespace Bake::Images {

/// A band of paint along a shape, between two signed distances from its edge.
struct Coat {
    static constexpr float core = -1e9f;  ///< Deeper than the middle of any shape.

    float from, to;
    Paint paint;
    bool behind = false;
};

/// The words that follow a drawing command.
struct Style {
    glm::mat3 transform{1};
    std::vector<Coat> coats;
    float grow = 0;  ///< Units by which the shape's edge moves outward.
    glm::vec2 warp{0};
    glm::ivec2 warpCells{1};

    /// Applied in order to the finished pixels; the second argument is the pixels per unit.
    std::vector<std::function<void(Layer&, float)>> effects;
    float effectReach = 0;  ///< Units by which the effects spread.

    Blend blend = Blend::Over;
    float opacity = 1;
};

/// Takes the rest of the line. Paints, `grow` and `warp` are for shapes only.
Style ReadStyle(Words& words, const PaintContext& context, bool forShape);

/// Takes any number of `move`, `scale`, `rotate`, `mirror` and `matrix`, which act in the order written.
glm::mat3 ReadTransform(Words& words);

glm::mat3 Translation(glm::vec2 offset);
glm::mat3 Scaling(glm::vec2 factors);
/// Clockwise on the screen.
glm::mat3 Rotation(float degrees);

}  // namespace Bake::Images
