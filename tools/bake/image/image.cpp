/*
 * Converts between float pixels multiplied by alpha and PNG bytes with plain 8-bit colour and
 * alpha. Encoding divides the alpha out, rounds, and then fills in the colour of invisible pixels;
 * decoding multiplies the alpha back in.
 */
#include "bake/image/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <glm/common.hpp>
#include <glm/gtc/type_precision.hpp>
#include <memory>

namespace Bake::Images {
namespace {

using Texel = glm::u8vec4;

// Floods outwards from all visible pixels at once, one step at a time, so the closest colour
// arrives first. A cell with nothing visible keeps its texels.
void SpreadIntoInvisible(std::vector<Texel>& texels, const Image& image, glm::ivec2 cellSize) {
    const auto index = [&](glm::ivec2 at) { return size_t(at.y) * image.size.x + at.x; };
    std::vector<char> reached(texels.size());
    std::vector<glm::ivec2> queue;
    for (glm::ivec2 at(0); at.y < image.size.y; ++at.y)
        for (at.x = 0; at.x < image.size.x; ++at.x)
            if ((reached[index(at)] = texels[index(at)].a > 0)) queue.push_back(at);

    for (size_t i = 0; i < queue.size(); ++i)
        for (const glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            // These are copies because the push below may move the queue's storage.
            const glm::ivec2 from = queue[i], to = from + step;
            if (!image.Contains(to.x, to.y) || reached[index(to)] || from / cellSize != to / cellSize) continue;
            reached[index(to)] = true;
            texels[index(to)] = Texel(glm::u8vec3(texels[index(from)]), 0);
            queue.push_back(to);
        }
}

}  // namespace

std::string EncodePng(const Image& image, glm::ivec2 cellSize) {
    std::vector<Texel> texels;
    texels.reserve(image.pixels.size());
    for (const Color& pixel : image.pixels) {
        const Color straight = pixel.a > 0 ? Color(glm::vec3(pixel) / pixel.a, pixel.a) : Color(0);
        // Adding 0.5 rounds to the nearest step. An alpha of 0.001 becomes 0, so that pixel counts
        // as invisible from here on.
        texels.emplace_back(glm::clamp(straight, 0.f, 1.f) * 255.f + 0.5f);
    }
    // Without a cell size the whole image is one cell, which also keeps the flood from dividing by
    // zero.
    SpreadIntoInvisible(texels, image, cellSize.x > 0 ? cellSize : image.size);

    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, image.size.x, image.size.y, 4, texels.data(), 0);
    return bytes;
}

Image DecodePng(std::string_view bytes) {
    glm::ivec2 size(0);
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &size.x, &size.y,
                              nullptr, 4),
        stbi_image_free);
    if (!data) return {};
    Image image(size);
    const stbi_uc* texel = data.get();
    for (Color& pixel : image.pixels) {
        // One factor does both jobs: alpha 128 becomes 255 * 128 / 65025, about 0.5, and a red of
        // 255 becomes the same.
        pixel = Color(texel[0], texel[1], texel[2], 255) * (texel[3] / (255.f * 255.f));
        texel += 4;
    }
    return image;
}

}  // namespace Bake::Images
