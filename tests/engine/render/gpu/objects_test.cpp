#include "engine/render/gpu/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

}  // namespace
}  // namespace Engine::Gpu
