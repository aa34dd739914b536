#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "bake/arguments.h"

namespace Bake::Models {

/// A convex polygon, clockwise when seen from outside.
struct Face {
    std::vector<glm::vec3> points;
    std::optional<glm::vec4> color{};  ///< In place of the solid's.

    /// Its length is twice the face's area.
    glm::vec3 AreaNormal() const;
};

using Solid = std::vector<Face>;

struct Box {
    glm::vec3 low{1e30f}, high{-1e30f};

    void Add(glm::vec3 point);
    glm::vec3 Size() const { return high - low; }
    glm::vec3 Center() const { return (low + high) * 0.5f; }
};

Box BoundsOf(const Solid& solid);

/// Builds the solid that a statement describes, taking its geometric arguments; `line` is that statement. `position`
/// receives the place that follows a solid's size. Fails if the verb names no solid.
Solid ReadSolid(Arguments& arguments, const Line& line, Dice& dice, glm::vec3& position);

}  // namespace Bake::Models
