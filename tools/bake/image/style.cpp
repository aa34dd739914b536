/*
 * Parses the options after a drawing command into a style. Several readers are offered the next
 * word, and each either takes an option or leaves the word alone, until none of them wants it.
 * Lengths stay in drawing units, and effects are stored as functions that get the pixels per unit
 * when the layer is finished. In products of transforms the rightmost factor acts first.
 */
#include "bake/image/style.h"

#include "bake/image/recipes.h"

namespace Bake::Images {
namespace {

using glm::mat3;
using glm::vec2;

mat3 Around(Words& words, const mat3& change) {
    // The change's own numbers come before `at`, because the argument is evaluated before this
    // body runs. Scaling by 2 at x = 10 takes 12 to 2, then 4, then 14.
    const vec2 centre = words.Accept("at") ? ReadPoint(words) : vec2(0);
    return Translation(centre) * change * Translation(-centre);
}

std::optional<mat3> ReadTransformStep(Words& words) {
    if (words.Accept("move")) return Translation(ReadPoint(words));
    if (words.Accept("rotate")) return Around(words, Rotation(words.Number()));
    // Flips x and then moves it by twice the given place: mirrored at 10, 13 becomes 7.
    if (words.Accept("mirror")) return Translation({2 * words.Number(), 0}) * Scaling({-1, 1});
    if (words.Accept("scale")) {
        const float x = words.Number(), y = words.NextIsNumber() ? words.Number() : x;
        return Around(words, Scaling({x, y}));
    }
    if (words.Accept("matrix")) {
        const vec2 xAxis = ReadPoint(words), yAxis = ReadPoint(words), origin = ReadPoint(words);
        return mat3({xAxis, 0}, {yAxis, 0}, {origin, 1});
    }
    return std::nullopt;
}

bool ReadShapeOption(Words& words, const PaintContext& context, Style& style) {
    const auto addCoat = [&](float from, float to, bool behind = false) {
        style.coats.push_back({from, to, ReadPaint(words, context), behind});
        if (!style.coats.back().paint) words.Fail("'" + std::string(words.Peek()) + "' is not a paint");
    };
    // A bare paint is short for a fill.
    if (Paint paint = ReadPaint(words, context)) {
        style.coats.push_back({Coat::core, 0, std::move(paint)});
    } else if (words.Accept("fill")) {
        addCoat(Coat::core, 0);
    } else if (words.Accept("outline")) {
        // The coat starts at the core and lies behind the others, not just outside the edge, so no
        // gap shows along the smoothed border of a fill.
        addCoat(Coat::core, words.Number(), true);
    } else if (words.Accept("inline")) {
        addCoat(-words.Number(), 0);
    } else if (words.Accept("stroke")) {
        const float half = words.Number() / 2;
        addCoat(-half, half);
    } else if (words.Accept("grow")) {
        style.grow = words.Number();
    } else if (words.Accept("warp")) {
        style.warp = ReadPoint(words);
        style.warpCells = ReadCounts(words);
    } else {
        return false;
    }
    return true;
}

bool ReadEffect(Words& words, Style& style) {
    const auto add = [&](float reach, auto effect) {
        // Reaches add up because each effect works on the result of the one before. LayerAround
        // enlarges the layer by the sum.
        style.effectReach += reach;
        style.effects.push_back(effect);
    };
    if (words.Accept("shadow")) {
        const vec2 offset = ReadPoint(words);
        const float blur = words.Number();
        const Color color = ReadColor(words);
        add(length(offset) + blur,
            [=](Layer& layer, float unit) { layer.AddShadow(offset * unit, blur * unit, color); });
    } else if (words.Accept("outline")) {
        // Serves groups and pictures; for a shape, ReadShapeOption sees this word first and makes
        // a coat of it.
        const float width = words.Number();
        const Color color = ReadColor(words);
        add(width, [=](Layer& layer, float unit) { layer.AddOutline(width * unit, color); });
    } else if (words.Accept("bevel")) {
        const vec2 offset = ReadPoint(words);
        const Color light = ReadColor(words), dark = ReadColor(words);
        add(length(offset), [=](Layer& layer, float unit) { layer.AddBevel(offset * unit, light, dark); });
    } else if (words.Accept("blur")) {
        const float radius = words.Number();
        add(radius, [=](Layer& layer, float unit) { layer.Blur(radius * unit); });
    } else if (words.Accept("saturate")) {
        add(0, [factor = words.Number()](Layer& layer, float) { layer.Saturate(factor); });
    } else if (words.Accept("shade")) {
        add(0, [factor = words.Number()](Layer& layer, float) { layer.Shade(factor); });
    } else {
        return false;
    }
    return true;
}

bool ReadBlending(Words& words, Style& style) {
    constexpr std::pair<std::string_view, Blend> blends[] = {
        {"behind", Blend::Behind},     {"inside", Blend::Inside},   {"cut", Blend::Cut}, {"mask", Blend::Mask},
        {"multiply", Blend::Multiply}, {"overlay", Blend::Overlay}, {"add", Blend::Add},
    };
    for (const auto& [name, blend] : blends)
        if (words.Accept(name)) {
            style.blend = blend;
            return true;
        }
    if (!words.Accept("opacity")) return false;
    style.opacity = words.Number();
    return true;
}

}  // namespace

Style ReadStyle(Words& words, const PaintContext& context, bool forShape) {
    Style style;
    do {
        // New steps go on the left and so act after the earlier ones. Reading them in each round
        // lets transforms stand between other options.
        style.transform = ReadTransform(words) * style.transform;
    } while ((forShape && ReadShapeOption(words, context, style)) || ReadEffect(words, style) ||
             ReadBlending(words, style));
    words.End();
    return style;
}

mat3 ReadTransform(Words& words) {
    mat3 transform(1);
    while (const auto step = ReadTransformStep(words)) transform = *step * transform;
    // Rasterise inverts the transform, which a determinant of 0 rules out, as after scaling by 0.
    if (determinant(transform) == 0) words.Fail("this transform leaves nothing to see");
    return transform;
}

mat3 Translation(vec2 offset) {
    return {{1, 0, 0}, {0, 1, 0}, {offset, 1}};
}

mat3 Scaling(vec2 factors) {
    return {{factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, 1}};
}

// Clockwise for positive angles, as y runs down: 90 degrees takes (1, 0) to (0, 1).
mat3 Rotation(float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}};
}

}  // namespace Bake::Images
