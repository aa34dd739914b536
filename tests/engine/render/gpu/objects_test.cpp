#include "engine/render/gpu/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Engine::Gpu {
namespace {

std::uint8_t RoundedAlone(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.f + 0.5f);
}

// Every vertex colour that goes to the device is packed: the four bytes must be those of each channel rounded alone,
// in their order, also beyond 0 and 1 and on both sides of each step from one byte to the next.
TEST(VertexColors, PackAsEachChannelRoundsAlone) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    std::vector<float> values = {-infinity, -1e9f, -1, -0.f, 0, 1e-30f, 1, 1.0000001f, 2, 1e9f, infinity};
    for (int byte = 0; byte <= 256; ++byte) {
        const float step = (static_cast<float>(byte) - 0.5f) / 255.f;
        values.insert(values.end(), {std::nextafter(step, -1.f), step, std::nextafter(step, 2.f)});
    }
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Color color{values[i], values[(i + 1) % count], values[(i + 7) % count], values[(i + 100) % count]};
        const std::array<std::uint8_t, 4> alone{RoundedAlone(color.r), RoundedAlone(color.g), RoundedAlone(color.b),
                                                RoundedAlone(color.a)};
        EXPECT_EQ(Pack(color), alone) << color.r << " " << color.g << " " << color.b << " " << color.a;
    }
}

// Normals are packed for every vertex too: each part clamped to -1 to 1 and cut to a signed byte on its own.
TEST(VertexNormals, PackAsEachPartIsCutAlone) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    std::vector<float> values = {-infinity, -2, -1, -0.f, 0, 1e-30f, 1, 1.0000001f, 3, infinity};
    for (int step = -127; step <= 127; ++step) {
        const float at = static_cast<float>(step) / 127.f;
        values.insert(values.end(), {std::nextafter(at, -2.f), at, std::nextafter(at, 2.f)});
    }
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 normal(values[i], values[(i + 1) % count], values[(i + 40) % count]);
        Vertex vertex;
        vertex.SetNormal(normal);
        for (int part = 0; part < 3; ++part) {
            const auto alone = static_cast<std::int8_t>(std::clamp(normal[part], -1.f, 1.f) * 127.f);
            EXPECT_EQ(vertex.normal[part], alone) << normal[part];
        }
        EXPECT_EQ(vertex.normal[3], 0);
    }
}

// Each texture level is worked out pixel by pixel, with every neighbour clamped to the edges, as here; the quicker
// ways through the middle of an image must give the same bytes, at every size and wherever the invisible pixels lie.
TEST(TextureLevels, AreThoseOfAPlainPixelByPixelPass) {
    const auto mean = [](Level& level, int x, int y, int count, int width) {
        int sum[4] = {};
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* pixel = level.At(x + i % width, y + i / width);
            for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
            sum[3] += pixel[3];
        }
        return std::array{sum[0], sum[1], sum[2], sum[3]};
    };
    const auto plainSpread = [&](Level level) {
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x) {
                if (level.At(x, y)[3] != 0) continue;
                const auto sum = mean(level, x - 1, y - 1, 9, 3);
                for (int c = 0; c < 3 && sum[3] > 0; ++c)
                    level.At(x, y)[c] = static_cast<std::uint8_t>(sum[c] / sum[3]);
            }
        return level.bytes;
    };
    const auto plainHalf = [&](Level level) {
        Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
        half.bytes.resize(std::size_t{4} * half.width * half.height);
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x) {
                const auto sum = mean(level, 2 * x, 2 * y, 4, 2);
                for (int c = 0; c < 3 && sum[3] > 0; ++c) half.At(x, y)[c] = static_cast<std::uint8_t>(sum[c] / sum[3]);
                half.At(x, y)[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
            }
        return half.bytes;
    };

    std::uint32_t noise = 12345;
    const auto next = [&] { return noise = noise * 1664525u + 1013904223u; };
    for (const auto& [width, height] :
         {std::pair{1, 1}, {1, 6}, {7, 1}, {2, 2}, {3, 3}, {4, 7}, {9, 4}, {16, 16}, {32, 31}, {1, 32}, {32, 1}}) {
        Level level{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
        for (std::size_t i = 0; i < level.bytes.size(); i += 4) {
            for (int c = 0; c < 3; ++c) level.bytes[i + c] = static_cast<std::uint8_t>(next() >> 24);
            // Most of them invisible, so that many have a single visible neighbour; some barely visible.
            const std::uint32_t draw = next() >> 24;
            level.bytes[i + 3] = static_cast<std::uint8_t>(draw < 200 ? 0 : draw < 215 ? 1 : draw);
        }
        Level spread = level;
        SpreadColors(spread);
        EXPECT_EQ(spread.bytes, plainSpread(level)) << width << "x" << height;
        const std::vector<std::uint8_t> expected = plainHalf(level);
        EXPECT_EQ(Halve(level).bytes, expected) << width << "x" << height;
    }
}

}  // namespace
}  // namespace Engine::Gpu
