/*
 * Turns the colour and surface options of one statement into coloured, textured triangles on a
 * node. The constructor reads the options; Apply then walks the faces of a solid, asks FaceColor
 * for a base colour and Uv for texture coordinates, and files the triangles under their surface.
 * Bands, gradients and tiles are measured in the solid's own space, while shading goes by height
 * in the model. A Paint keeps a reference to its Style, which must outlive it.
 */
#include "bake/model/paint.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace Bake::Models {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

std::optional<vec4> ReadTile(Arguments& arguments, std::string_view key, const Style& style) {
    const auto text = arguments.Option(key);
    if (!text) return std::nullopt;
    if (style.texture.empty()) arguments.Fail("a tile needs a 'texture' statement before it");
    std::vector<float> v = arguments.Numbers(*text, 2, 4);
    // Width and height default to one tile: 3,2 becomes column 3, row 2, size 1 by 1.
    v.resize(4, 1.f);
    return vec4(v[0], v[1], v[2], v[3]);
}

/// The mean normal of the faces that meet at a corner without a sharp edge to this face.
vec3 SmoothNormal(const Solid& solid, vec3 corner, vec3 faceNormal) {
    vec3 sum(0.f);
    for (const Face& face : solid) {
        if (std::ranges::none_of(face.points, [&](vec3 p) { return glm::distance(p, corner) < 1e-4f; })) continue;
        const vec3 normal = glm::normalize(face.AreaNormal());
        // Faces up to about 72 degrees apart blend, so the edges of a box stay sharp. The face
        // itself passes too, which keeps the sum from being zero.
        if (glm::dot(normal, faceNormal) > 0.3f) sum += normal;
    }
    return glm::normalize(sum);
}

}  // namespace

// Members are initialised in the order the class declares them, so glow must stay ahead of shade,
// whose default depends on it.
Paint::Paint(Arguments& arguments, const Style& style)
    : style(style),
      glow(arguments.Flag("glow")),
      smooth(arguments.Flag("smooth")),
      fit(arguments.Flag("fit")),
      shade(arguments.NumberOption("shade", glow ? 0.f : style.shade)),
      vary(arguments.NumberOption("vary", 0.f)),
      alpha(arguments.NumberOption("alpha", 1.f)),
      color(arguments.ColorValue()),
      upper(arguments.ColorOption("to")),
      top(arguments.ColorOption("top")),
      under(arguments.ColorOption("under")),
      tile(ReadTile(arguments, "tile", style)),
      topTile(ReadTile(arguments, "toptile", style)) {
    if (const auto text = arguments.Option("bands")) {
        for (const std::string_view band : SplitAt(*text, ',')) {
            const auto parts = SplitAt(band, ':');
            if (parts.size() != 2) arguments.Fail("bands are written height:colour,height:colour");
            bands.emplace_back(arguments.Number(parts[0]), arguments.Color(parts[1]));
        }
    }
    if (!color && !tile && arguments.Verb() != "pixels")
        arguments.Fail("'" + arguments.Verb() + "' needs a colour: #rrggbb, or a name given by 'color'");
}

vec4 Paint::FaceColor(const Face& face, vec3 normal) const {
    if (face.color) return *face.color;
    if (top && normal.y > 0.6f) return *top;
    if (under && normal.y < -0.35f) return *under;

    float height = 0.f;
    for (const vec3 point : face.points) height += point.y / float(face.points.size());
    vec4 result = color.value_or(vec4(1.f));
    // The last match wins, so bands belong in rising order: at mean height 2.5, 0:a,2:b gives b,
    // but 2:b,0:a gives a.
    for (const auto& [from, bandColor] : bands)
        if (height >= from) result = bandColor;
    return result;
}

vec2 Paint::Uv(vec3 point, vec3 normal, const Box& box, float metresPerUnit) const {
    const vec3 n = glm::abs(normal);
    const bool level = n.y > std::max(n.x, n.z);
    const int across = level || n.z >= n.x ? 0 : 2, up = level ? 2 : 1;
    const vec4 rect = level && topTile ? *topTile : *tile;

    // A tile spans a metre, unless the solid is larger than that or is to be fitted.
    const vec2 size(box.Size()[across], box.Size()[up]);
    // A span no smaller than the solid keeps t within -0.5 to 0.5. At one metre per unit, a solid
    // 0.5 wide shows the middle half of a tile of width 1, and one 3 wide stretches that tile
    // across itself.
    const vec2 span = glm::max(size, fit ? vec2(1e-6f) : vec2(rect.z, rect.w) / metresPerUnit);
    const vec3 offset = point - box.Center();
    vec2 t = vec2(offset[across], offset[up]) / span;
    // With these two sides turned round, the texture runs the same way all round the solid.
    if (!level && (across == 0 ? normal.z > 0.f : normal.x < 0.f)) t.x = -t.x;
    constexpr float inset = 0.99f;  // Keeps the neighbouring tiles out.
    return (vec2(rect.x, rect.y) + (t * inset + 0.5f) * vec2(rect.z, rect.w)) / style.tiles;
}

void Paint::Apply(const Solid& solid, const glm::mat4& toModel, Dice& dice, Node& node) const {
    const glm::mat4 toNode = glm::inverse(node.rest) * toModel;
    const glm::mat3 normalToNode = glm::transpose(glm::inverse(glm::mat3(toNode)));
    const bool mirrored = glm::determinant(toModel) < 0.f;
    const Box box = BoundsOf(solid);
    Box placed;
    for (const Face& face : solid)
        for (const vec3 point : face.points) placed.Add(toModel * vec4(point, 1.f));
    const auto fraction = [](const Box& bounds, float y) {
        return bounds.Size().y > 1e-6f ? (y - bounds.low.y) / bounds.Size().y : 1.f;
    };

    for (const Face& face : solid) {
        // The negated test also skips a face whose normal is NaN.
        if (!(glm::length(face.AreaNormal()) > 1e-9f)) continue;
        const vec3 normal = glm::normalize(face.AreaNormal());
        const vec4 faceColor = FaceColor(face, normal);
        const float brightness = 1.f + dice.Range(-vary, vary);

        std::vector<Vertex> corners;
        for (const vec3 point : face.points) {
            // The gradient applies to faces that kept the base colour, not to those coloured by a
            // band, 'top', 'under' or the face itself.
            vec4 c = upper && faceColor == color ? glm::mix(faceColor, *upper, fraction(box, point.y)) : faceColor;
            const float light = brightness * (1.f - shade * (1.f - fraction(placed, (toModel * vec4(point, 1.f)).y)));
            c = glm::clamp(c * vec4(light, light, light, alpha), 0.f, 1.f);
            corners.push_back({toNode * vec4(point, 1.f),
                               glm::normalize(normalToNode * (smooth ? SmoothNormal(solid, point, normal) : normal)), c,
                               tile ? Uv(point, normal, box, glm::length(vec3(toModel[0]))) : vec2(0.f)});
        }
        // A mirroring matrix reverses the winding, so the corners are turned back to match their
        // normals.
        if (mirrored) std::ranges::reverse(corners);

        const bool blend = std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color.a < 0.999f; });
        auto& triangles = node.triangles[{tile ? style.texture : "", tile ? style.textureSource : "", glow, blend}];
        for (size_t i = 2; i < corners.size(); ++i)
            triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

}  // namespace Bake::Models
