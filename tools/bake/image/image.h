#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Bake::Images {

/// Red, green, blue and alpha from 0 to 1, the first three already multiplied by alpha.
using Color = glm::vec4;

/// A picture whose row 0 is at the top.
struct Image {
    Image() = default;
    explicit Image(glm::ivec2 size) : size(size), pixels(size_t(size.x) * size.y, Color(0)) {}

    Color& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Color& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }

    glm::ivec2 size{0};
    std::vector<Color> pixels;
};

/// The remainder that is never negative, for things that repeat.
inline int Wrap(int value, int period) {
    return (value % period + period) % period;
}

/// A PNG file's bytes. Invisible pixels get the colour of the nearest visible one, so that filtering shows no dark
/// fringe; in an atlas they look no further than their own cell of `cellSize` pixels.
std::string EncodePng(const Image& image, glm::ivec2 cellSize = glm::ivec2(0));

/// An empty image if the bytes are not a PNG file.
Image DecodePng(std::string_view bytes);

}  // namespace Bake::Images
