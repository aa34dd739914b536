#pragma once

#include "bake/model/model_data.h"
#include "bake/model/solids.h"

namespace Bake::Models {

/// The settings of a block that bear on the look of its solids.
struct Style {
    float shade = 0.12f;  ///< How much darker the foot of each solid is than its top.
    std::string texture{};
    std::string textureSource{};
    glm::vec2 tiles{1.f};  ///< Columns and rows of the texture.
};

/// How one solid is coloured and textured.
class Paint {
public:
    /// Takes a statement's colours and surface options.
    Paint(Arguments& arguments, const Style& style);

    /// Adds the solid's triangles to a node; `toModel` leads from the solid's space to the model's, in metres.
    void Apply(const Solid& solid, const glm::mat4& toModel, Dice& dice, Node& node) const;

private:
    glm::vec4 FaceColor(const Face& face, glm::vec3 normal) const;
    glm::vec2 Uv(glm::vec3 point, glm::vec3 normal, const Box& box, float metresPerUnit) const;

    const Style& style;
    bool glow, smooth, fit;
    float shade, vary, alpha;
    std::optional<glm::vec4> color, upper, top, under;
    std::optional<glm::vec4> tile, topTile;  ///< Column, row, width and height, in tiles.
    std::vector<std::pair<float, glm::vec4>> bands;
};

}  // namespace Bake::Models
