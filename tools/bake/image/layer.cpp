/*
 * Applies effects to a layer's pixels and blends layers together, with colours multiplied by alpha
 * throughout. Effects that look at neighbouring pixels build a new image and swap it in when it is
 * complete, so they read only the old pixels. Shadows and outlines are made as layers of their own
 * and then drawn behind the picture.
 */
#include "bake/image/layer.h"

#include <glm/glm.hpp>

#include "bake/image/color.h"

namespace Bake::Images {
namespace {

using glm::vec2;
using glm::vec3;

/// An image of the same size whose pixels come from `pixelAt(x, y)`.
Image Remade(const Image& image, const auto& pixelAt) {
    Image result(image.size);
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x) result.At(x, y) = pixelAt(x, y);
    return result;
}

Color Blended(Color top, Color bottom, Blend blend) {
    // Changes the colour but keeps the alpha of what is drawn already, and caps each channel at
    // that alpha.
    const auto scaled = [&](vec3 factor) { return Color(min(vec3(bottom) * factor, bottom.a), bottom.a); };
    switch (blend) {
        case Blend::Over: return Over(top, bottom);
        case Blend::Behind: return Over(bottom, top);  // NOLINT(readability-suspicious-call-argument)
        // The alpha comes out as the bottom's own, so drawing inside never widens a shape.
        case Blend::Inside: return top * bottom.a + bottom * (1 - top.a);
        case Blend::Cut: return bottom * (1 - top.a);
        case Blend::Mask: return bottom * top.a;
        case Blend::Multiply: return scaled(vec3(top) + 1.f - top.a);
        // Opaque mid-grey gives 2 * 0.5 + 1 - 1 = 1 and changes nothing; opaque white gives 2. A
        // transparent top gives 1 as well.
        case Blend::Overlay: return scaled(2.f * vec3(top) + 1.f - top.a);
        case Blend::Add: return min(top + bottom, 1.f);
    }
    return bottom;
}

}  // namespace

Color Layer::Pixel(int x, int y) const {
    if (image.Contains(x, y)) return image.At(x, y);
    return wraps ? image.At(Wrap(x, image.size.x), Wrap(y, image.size.y)) : Color(0);
}

// Blends the four pixels around the point: x 2.25 takes three quarters of pixel 2 and one quarter
// of pixel 3. Rounding down keeps this right for negative positions too.
float Layer::AlphaAt(vec2 at) const {
    const glm::ivec2 low = floor(at);
    const vec2 weight = fract(at);
    const auto row = [&](int y) { return glm::mix(Pixel(low.x, y).a, Pixel(low.x + 1, y).a, weight.x); };
    return glm::mix(row(low.y), row(low.y + 1), weight.y);
}

void Layer::Blur(float radius) {
    // A radius of 0 would divide zero by zero in the weights.
    if (radius <= 0) return;
    const int reach = int(std::ceil(radius));
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) total += weights.emplace_back(std::exp(-3 * i * i / (radius * radius)));
    // Blurring along x and then along y gives the same result as a square of weights with far
    // fewer reads. For radius 2 the weights are about 0.05, 0.47, 1, 0.47 and 0.05.
    for (const glm::ivec2 step : {glm::ivec2(1, 0), {0, 1}})
        image = Remade(image, [&](int x, int y) {
            Color sum(0);
            for (int i = -reach; i <= reach; ++i) sum += Pixel(x + i * step.x, y + i * step.y) * weights[i + reach];
            return sum / total;
        });
}

void Layer::AddShadow(vec2 offset, float blur, Color color) {
    // Looks back by the offset, so the shadow itself moves forward by it. Its origin is 0 because
    // Draw counts from this image's corner, not from this layer's origin.
    Layer shadow{Remade(image, [&](int x, int y) { return color * AlphaAt(vec2(x, y) - offset); }), {0, 0}, wraps};
    shadow.Blur(blur);
    Draw(shadow, Blend::Behind, 1);
}

void Layer::AddOutline(float width, Color color) {
    const int reach = int(std::ceil(width));
    Layer outline{Image(image.size), {0, 0}, wraps};
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x) {
            const float alpha = image.At(x, y).a;
            if (alpha < 0.02f) continue;
            // Only pixels at the edge spread; a partly covered one counts as that much further away.
            const float around = Pixel(x - 1, y).a * Pixel(x + 1, y).a * Pixel(x, y - 1).a * Pixel(x, y + 1).a;
            const int spread = alpha * around > 0.99f ? 0 : reach;
            for (int dy = -spread; dy <= spread; ++dy)
                for (int dx = -spread; dx <= spread; ++dx) {
                    // Needed because the target below is wrapped in either case: without this, ink
                    // beyond one edge would show up at the other.
                    if (!wraps && !image.Contains(x + dx, y + dy)) continue;
                    // With width 1.5 and a solid pixel, ink is full at distance 1, half at
                    // distance 2 and gone at 2.5.
                    const Color ink = color * glm::clamp(width + alpha - length(vec2(dx, dy)), 0.f, 1.f);
                    Color& pixel = outline.image.At(Wrap(x + dx, image.size.x), Wrap(y + dy, image.size.y));
                    // Keeps the strongest ink instead of adding it up, so overlapping spots do not
                    // thicken the soft rim.
                    if (ink.a > pixel.a) pixel = ink;
                }
        }
    Draw(outline, Blend::Behind, 1);
}

void Layer::AddBevel(vec2 offset, Color light, Color dark) {
    image = Remade(image, [&](int x, int y) {
        if (image.At(x, y).a == 0) return Color(0);
        // Rows run downwards, so an offset of 1, 1 lights the top and left edges, where the pixel
        // one step back is empty, and darkens the bottom and right ones.
        const Color rim = Over(light * (1 - AlphaAt(vec2(x, y) - offset)), dark * (1 - AlphaAt(vec2(x, y) + offset)));
        return Blended(rim, image.At(x, y), Blend::Inside);
    });
}

void Layer::Saturate(float factor) {
    for (Color& pixel : image.pixels) {
        const vec3 grey(dot(vec3(pixel), vec3(0.3f, 0.59f, 0.11f)));
        // A factor of 0 gives grey and 1 changes nothing. Above 1 the channels move away from grey
        // and could leave the valid range without the clamp.
        pixel = {clamp(mix(grey, vec3(pixel), factor), 0.f, pixel.a), pixel.a};
    }
}

void Layer::Shade(float factor) {
    for (Color& pixel : image.pixels) pixel = Images::Shade(pixel, factor);
}

void Layer::Draw(const Layer& source, Blend blend, float opacity) {
    if (blend == Blend::Mask) {
        // A mask must also erase where the source has no pixels, which the loop below never
        // visits. The source is therefore first drawn onto an empty layer as large as this one.
        Layer mask{Image(image.size), {0, 0}, wraps};
        mask.Draw(source, Blend::Over, opacity);
        image = Remade(image, [&](int x, int y) { return Blended(mask.image.At(x, y), image.At(x, y), blend); });
        return;
    }
    for (int y = 0; y < source.image.size.y; ++y)
        for (int x = 0; x < source.image.size.x; ++x) {
            const Color top = source.image.At(x, y);
            glm::ivec2 at = source.origin + glm::ivec2(x, y);
            // A transparent pixel changes nothing in the modes that get this far.
            if (top.a == 0) continue;
            if (wraps) at = {Wrap(at.x, image.size.x), Wrap(at.y, image.size.y)};
            if (image.Contains(at.x, at.y)) image.At(at.x, at.y) = Blended(top * opacity, image.At(at.x, at.y), blend);
        }
}

}  // namespace Bake::Images
