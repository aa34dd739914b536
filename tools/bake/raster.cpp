/*
 * Draws triangles in software, with a depth buffer, into an image three times the requested size
 * each way, then averages that down. `Rasterise` moves the corners into pixels, sorts the
 * triangles, draws them, inks the outline and shrinks the result. Colours are multiplied by their
 * alpha from `Draw` onwards, because both the blending and the final averaging depend on it.
 * `Frame` reads `toCamera`, so that matrix has to be set first.
 */
#include "bake/raster.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace Bake {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;
using Images::Image;

constexpr int oversampling = 3;

float Light(vec3 normal) {
    const vec3 towardsLamp = glm::normalize(vec3(-0.42f, 0.72f, -0.55f));
    return 0.74f + 0.4f * std::max(-0.4f, glm::dot(glm::normalize(normal), towardsLamp));
}

// Takes the nearest pixel: v = 0.25 in a texture 16 high reads row 12. Flooring before the
// conversion puts coordinates just below 0 in pixel -1 instead of folding them onto pixel 0.
vec4 Texel(const Image& texture, vec2 uv) {
    const glm::ivec2 at(glm::floor(vec2(uv.x, 1.f - uv.y) * vec2(texture.size)));
    return texture.At(Images::Wrap(at.x, texture.size.x), Images::Wrap(at.y, texture.size.y));
}

/// The corners' x and y are in pixels here.
void Draw(const RasterTriangle& triangle, Image& image, std::vector<float>& depths) {
    const auto& [a, b, c] = triangle.corners;
    const auto edge = [](glm::dvec2 from, glm::dvec2 to, glm::dvec2 p) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const vec2 pa(a.position), pb(b.position), pc(c.position);
    const double area = edge(pa, pb, pc);
    // The area is positive for corners that run clockwise on the screen, so this drops back faces.
    // The negated test also drops NaN.
    if (!(area > 0.0)) return;

    const glm::ivec2 low(glm::max(glm::min(pa, glm::min(pb, pc)), vec2(0.f)));
    const glm::ivec2 high(glm::min(glm::max(pa, glm::max(pb, pc)), vec2(image.size - 1)));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const glm::dvec2 p(x + 0.5013, y + 0.5027);  // Off centre, so that no shared edge is drawn twice.
            const vec3 w(edge(pb, pc, p) / area, edge(pc, pa, p) / area, edge(pa, pb, p) / area);
            if (w.x < 0.f || w.y < 0.f || w.z < 0.f) continue;
            const float depth = glm::dot(w, {a.position.z, b.position.z, c.position.z});
            float& nearest = depths[size_t(y) * image.size.x + x];
            if (depth > nearest) continue;

            vec4 color = a.color * w.x + b.color * w.y + c.color * w.z;
            const float light = triangle.lit ? Light(a.normal * w.x + b.normal * w.y + c.normal * w.z) : 1.f;
            color = vec4(vec3(color) * light, 1.f) * color.a;
            if (triangle.texture) color *= Texel(*triangle.texture, a.uv * w.x + b.uv * w.y + c.uv * w.z);
            // Faint pixels are dropped before they can write depth; the rest become fully opaque,
            // 0.4 at alpha 0.8 turning into 0.5. Blended triangles test the depth but leave it
            // unchanged.
            if (!triangle.blend) {
                if (color.a < 0.5f) continue;
                color /= color.a;
                nearest = depth;
            }
            // The light can reach 1.14, so a channel may exceed its alpha until it is clamped
            // here.
            image.At(x, y) = glm::min(color, color.a) + image.At(x, y) * (1.f - color.a);
        }
    }
}

/// Inks the empty pixels near the silhouette, by stamping a disc on each pixel of its rim.
void Outline(Image& image, float width, vec4 ink) {
    // The tests read this copy; otherwise fresh ink would count as covered and spread.
    const Image drawn = image;
    // Outside counts as covered, so the border makes no rim and the stamp cannot write out of
    // bounds.
    const auto covered = [&](int x, int y) { return !drawn.Contains(x, y) || drawn.At(x, y).a > 0.f; };
    const int reach = int(width);
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (!covered(x, y) || (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (float(dx * dx + dy * dy) <= width * width && !covered(x + dx, y + dy))
                        image.At(x + dx, y + dy) = vec4(vec3(ink), 1.f) * ink.a;
        }
    }
}

}  // namespace

void RasterView::Frame(const std::vector<RasterTriangle>& triangles, float margin) {
    if (triangles.empty()) return;
    vec2 low(1e30f), high(-1e30f);
    for (const RasterTriangle& triangle : triangles) {
        for (const auto& corner : triangle.corners) {
            const vec2 p(toCamera * corner.position);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    // The smaller scale is used so that both directions fit: 128 pixels, a margin of 4 and extents
    // of 2 by 1 give 60, not 120.
    const vec2 scale = (vec2(size) - 2.f * margin) / glm::max(high - low, 1e-6f);
    center = (low + high) / 2.f;
    pixelsPerUnit = std::min(scale.x, scale.y);
}

Image Rasterise(std::vector<RasterTriangle> triangles, const RasterView& view, float outline, vec4 ink) {
    Image large(view.size * oversampling);
    for (RasterTriangle& triangle : triangles) {
        for (auto& corner : triangle.corners) {
            const vec3 p = view.toCamera * corner.position;
            const vec2 offset = (vec2(p) - view.center) * view.pixelsPerUnit * float(oversampling);
            // Rows run downwards, hence the negated y. z stays in scene units, for sorting and
            // depth.
            corner.position = vec3(vec2(large.size) / 2.f + vec2(offset.x, -offset.y), p.z);
            corner.normal = view.toCamera * corner.normal;
        }
    }
    // Opaque triangles share the lowest key and go first. Blended ones follow from far to near: z
    // sums of 9 and 3 give the keys -9 and -3.
    std::ranges::stable_sort(triangles, {}, [](const RasterTriangle& t) {
        return t.blend ? -(t.corners[0].position.z + t.corners[1].position.z + t.corners[2].position.z) : -1e30f;
    });

    std::vector<float> depths(large.pixels.size(), 1e30f);
    for (const RasterTriangle& triangle : triangles) Draw(triangle, large, depths);
    if (outline > 0.f) Outline(large, outline * oversampling, ink);

    Image image(view.size);
    for (int y = 0; y < large.size.y; ++y)
        for (int x = 0; x < large.size.x; ++x) image.At(x / oversampling, y / oversampling) += large.At(x, y);
    for (vec4& pixel : image.pixels) pixel /= float(oversampling * oversampling);
    return image;
}

}  // namespace Bake
