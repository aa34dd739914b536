#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "bake/source.h"

namespace Bake::Images {

struct Box {
    glm::vec2 min, max;

    glm::vec2 Size() const { return max - min; }
    Box Grown(float amount) const { return {min - amount, max + amount}; }
};

struct Shape {
    std::function<float(glm::vec2)> distance;  ///< From a point to the edge; negative inside.
    Box bounds;
};

glm::vec2 ReadPoint(Words& words);
/// Takes x, y, width and height.
Box ReadBox(Words& words);

/// The signed distance from a box around the origin whose corners are rounded.
float RoundedBoxDistance(glm::vec2 point, glm::vec2 halfSize, float radius);
Shape Rectangle(Box box, float radius = 0);

/// Takes a shape's name and measures. Takes nothing if the next word names no shape.
std::optional<Shape> ReadShape(Words& words);

}  // namespace Bake::Images
