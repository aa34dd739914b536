/*
 * Draws the sky in two layers: a dome, then textured quads for stars, moon, sun and clouds,
 * blended over it. The constructor paints the pictures once into one atlas, so that a single draw
 * call can show them all. Each `Draw` empties `details` and refills it through `Hang`, which drops
 * what is fully transparent. Quads overlap in the order in which they were added, so clouds cover
 * the sun. Freshly seeded `Dice` give each star and cloud the same random numbers in every frame.
 */
#include "engine/render/sky_painter.h"

#include <cmath>
#include <random>

#include "engine/render/render_settings.h"

namespace Engine {
namespace {

constexpr int atlasSize = 512;
constexpr int cloudShapes = 6;
constexpr int starCount = 420;
// The bottom quarter of the atlas holds the sun, the moon and an 8-pixel star; the six clouds fill
// the three rows above it, two to a row.
constexpr Rect sunUv{0.f, 0.f, 0.25f, 0.25f};
constexpr Rect moonUv{0.25f, 0.f, 0.25f, 0.25f};
constexpr Rect starUv{0.5f, 0.f, 1.f / 64.f, 1.f / 64.f};

Rect CloudUv(int shape) {
    const int column = shape % 2, row = 1 + shape / 2;
    return {0.5f * static_cast<float>(column), 0.25f * static_cast<float>(row), 0.5f, 0.25f};
}

/// The same numbers in every frame and every run.
class Dice {
public:
    // The seeds in use are small and close together, and this kind of generator starts
    // neighbouring seeds with related numbers, so they are spread out and the first two results
    // skipped.
    explicit Dice(unsigned seed) : engine(seed * 7919u + 12345u) { engine.discard(2); }
    float operator()(float low, float high) {
        return glm::mix(low, high, static_cast<float>(engine()) / static_cast<float>(std::minstd_rand::max()));
    }

private:
    std::minstd_rand engine;
};

Vector3 Direction(float azimuth, float height) {
    const float level = std::sqrt(1.f - height * height);
    return {level * std::sin(azimuth), height, level * std::cos(azimuth)};
}

/// 1 inside an edge, 0 outside.
float Inside(float distance, float edge, float softness) {
    // Exactly half at the edge: with an edge of 0.3 and a softness of 0.025 it is 1 up to 0.275
    // and 0 from 0.325 on.
    return 1.f - glm::smoothstep(edge - softness, edge + softness, distance);
}

/// Fills a cell of the atlas from a function of the position, which runs from -1 to 1 upward and keeps its aspect.
template <class Function>
void Paint(Texture& atlas, Rect cell, Function colorAt) {
    const glm::ivec2 origin(cell.x * atlasSize, cell.y * atlasSize);
    const glm::ivec2 size(cell.width * atlasSize, cell.height * atlasSize);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Samples pixel centres and divides by the height alone, so a cloud cell of 256 by 128
            // pixels spans about -2 to 2 across and circles stay round.
            const Vector4 color = colorAt((Vector2(x, y) * 2.f + 1.f - Vector2(size)) / static_cast<float>(size.y));
            atlas.SetPixel(origin.x + x, origin.y + y, {color.r, color.g, color.b, color.a});
        }
    }
}

Vector4 SunAt(Vector2 point) {
    const float distance = glm::length(point);
    const float disc = Inside(distance, 0.3f, 0.025f);
    // Fades to 0 at distance 1, so no square outline shows. The clamp matters in the corners: a
    // distance of 1.4 would give a negative base, whose fractional power is not a number.
    const float halo = std::pow(std::max(1.f - distance, 0.f), 2.5f) * 1.5f;
    return {glm::mix(Vector3(1.f, 0.94f, 0.7f), Vector3(1.f, 1.f, 0.93f), disc), std::max(disc, halo)};
}

Vector4 MoonAt(Vector2 point) {
    constexpr Vector3 craters[] = {
        {-0.16f, 0.14f, 0.12f}, {0.18f, -0.06f, 0.085f}, {-0.05f, -0.25f, 0.065f}, {0.13f, 0.26f, 0.045f}};
    const float distance = glm::length(point);
    float shade = 1.f - 0.14f * (1.f - Inside(glm::distance(point, Vector2(0.09f, 0.07f)), 0.45f, 0.03f));
    for (const Vector3& crater : craters)
        shade -= 0.16f * Inside(glm::distance(point, Vector2(crater)), crater.z, 0.02f);
    const float halo = std::pow(std::max(1.f - distance, 0.f), 2.f) * 0.7f;
    // Red falls with the square of the shade, so darker parts turn bluish: a shade of 0.84 gives
    // 0.68, 0.81 and 0.92.
    return {shade * shade * 0.96f, shade * 0.96f, 0.5f + shade * 0.5f, std::max(Inside(distance, 0.45f, 0.02f), halo)};
}

/// A heap of round puffs on a flat base, highest in the middle and shaded from below.
void PaintCloud(Texture& atlas, int shape) {
    Dice dice(shape);
    std::array<Vector3, 7> puffs;  // x, y, radius
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const float along = static_cast<float>(i) / 3.f - 1.f;
        // Puffs shrink from the middle to the ends. The outermost reach at most 1.32 + 0.12 +
        // 0.286 = 1.73 sideways, inside the cell's 2.
        const float radius = (0.62f - 0.36f * along * along) * dice(0.62f, 1.1f);
        puffs[i] = {along * 1.32f + dice(-0.12f, 0.12f), -0.72f + radius * dice(0.6f, 1.35f), radius};
    }
    // Signed distance to the nearest puff's edge, negative inside. Starting at 1 does no harm, as
    // the soft edges used below end by 0.12.
    const auto outside = [&](Vector2 point) {
        float distance = 1.f;
        for (const Vector3& puff : puffs) distance = std::min(distance, glm::distance(point, Vector2(puff)) - puff.z);
        return distance;
    };
    Paint(atlas, CloudUv(shape), [&](Vector2 point) {
        // The second factor cuts the base flat, fading from y = -0.61 to nothing at -0.75.
        const float alpha = Inside(outside(point), 0.f, 0.035f) * Inside(-point.y, 0.68f, 0.07f);
        // A pixel darkens when a spot up and to the right of it is inside the cloud, and more so
        // toward the bottom. The weights add up to 1, so the mix below stays in range.
        const float shadow = Inside(outside(point * Vector2(1.f, 1.5f) + Vector2(0.2f, 0.75f)), 0.f, 0.12f) * 0.35f +
                             Inside(point.y, -0.55f, 0.55f) * 0.65f;
        return Vector4(glm::mix(Vector3(1.f), Vector3(0.78f, 0.85f, 0.96f), shadow), alpha);
    });
}

/// Rings crowd around the horizon, where the colour changes fastest.
std::shared_ptr<Mesh> MakeDome() {
    constexpr float heights[] = {-1.f,  -0.6f, -0.2f, -0.1f, -0.01f, 0.f,   0.05f, 0.11f,
                                 0.18f, 0.26f, 0.35f, 0.46f, 0.6f,   0.78f, 0.92f, 1.f};
    constexpr int segments = 40;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int ring = 0; ring < std::ssize(heights); ++ring) {
        for (int i = 0; i < segments; ++i) {
            vertices.push_back(Direction(2.f * pi * static_cast<float>(i) / segments, heights[ring]));
            const int here = ring * segments + i;
            const int next = ring * segments + (i + 1) % segments;
            if (ring == 0) continue;
            triangles.insert(triangles.end(), {here, next, next - segments, here, next - segments, here - segments});
        }
    }
    auto dome = std::make_shared<Mesh>();
    dome->SetVertices(vertices);
    dome->SetTriangles(triangles);
    return dome;
}

/// Things sink into the haze at the horizon.
float AboveHorizon(Vector3 direction) {
    return glm::smoothstep(-0.06f, 0.04f, direction.y);
}

}  // namespace

SkyPainter::SkyPainter()
    : dome(MakeDome()), atlas(std::make_shared<Texture>(atlasSize, atlasSize, Sampling{TextureFilter::Linear})) {
    Paint(*atlas, sunUv, SunAt);
    Paint(*atlas, moonUv, MoonAt);
    Paint(*atlas, starUv,
          [](Vector2 point) { return Vector4(1.f, 1.f, 1.f, Inside(glm::length(point), 0.5f, 0.35f)); });
    for (int shape = 0; shape < cloudShapes; ++shape) PaintCloud(*atlas, shape);
}

void SkyPainter::Draw(Gpu::Device& device, const View& view) {
    device.SetState({.depthTest = true});
    device.Use(Gpu::Shader::Sky);
    const Gpu::MeshObject& mesh = dome->OnDevice();
    device.Draw(mesh, mesh.subMeshes.front());

    details.Clear();
    AddHeavenlyBodies(view);
    AddClouds(view);
    if (details.Empty()) return;
    device.SetState({.blend = BlendMode::Alpha, .depthTest = true});
    device.Use(Gpu::Shader::Sky, Gpu::Textured);
    device.SetTextures(atlas.get());
    device.Draw(stream.Upload(details), {0, static_cast<int>(details.Indices().size())});
}

void SkyPainter::AddHeavenlyBodies(const View& view) {
    const Sky& sky = *view.sky;
    const float clear = view.block.toSun.w;
    const float dark = glm::smoothstep(0.55f, 0.95f, sky.blend);
    const Vector3 toSun(view.block.toGlow);
    // A hint of straight up would be parallel to a star overhead and leave `Hang` without a
    // sideways direction. This one is level, while stars start at a height of 0.03.
    const Vector3 north(0.1f, 0.f, 1.f);

    Dice dice(99);
    // Each star takes five numbers from the dice, and the arguments of `Hang` are worked out even
    // if it then draws nothing, so the sequence stays in step. Taking one more would rearrange the
    // whole sky. The loop does not start while `dark * clear` is 0.
    for (int i = 0; i < starCount && dark * clear > 0.f; ++i) {
        const float azimuth = dice(0.f, 2.f * pi);
        const Vector3 direction = Direction(azimuth, dice(0.03f, 1.f));
        const float size = dice(0.f, 1.f);
        const float twinkle = 0.8f + 0.2f * std::sin(view.block.camera.w * dice(1.f, 3.f) + azimuth * 40.f);
        const float alpha = dark * clear * twinkle * (0.45f + 0.55f * size) * std::min(direction.y * 5.f, 1.f);
        Hang(direction, north, Vector2(0.0035f + 0.004f * size * size * size), starUv,
             {dice(0.8f, 1.f), 0.92f, 1.f, alpha});
    }

    // A scene's sun need not keep time with its night, so the moon takes whichever end of the sun's axis is up.
    const Vector3 toMoon = toSun.y > 0.f ? toSun : -toSun;
    // `AboveHorizon` reads y alone; subtracting 0.08 moves the fade up, so the moon is gone at a
    // height of 0.02 and full at 0.12.
    Hang(toMoon, north, Vector2(0.14f), moonUv, {1.f, 1.f, 1.f, dark * clear * AboveHorizon(toMoon - 0.08f)});
    const float high = glm::smoothstep(0.f, 0.35f, toSun.y);
    Hang(toSun, north, Vector2(0.18f), sunUv,
         {1.f, 0.8f + 0.2f * high, 0.5f + 0.5f * high, (1.f - dark) * clear * AboveHorizon(toSun)});
}

void SkyPainter::AddClouds(const View& view) {
    const Sky& sky = *view.sky;
    const Color base = Lerp(sky.day.clouds, sky.night.clouds, sky.blend);
    const float brightness = 1.f - 0.42f * sky.overcast;
    Dice dice(7);
    for (int i = 0; i < sky.cloudCount; ++i) {
        // Low clouds are far away: smaller, flatter, paler, slower, and drawn first.
        const float nearness = (static_cast<float>(i) + 0.5f) / static_cast<float>(sky.cloudCount);
        // Steps of 2.4 radians, close to the golden angle, spread the clouds around the sky
        // without lining them up. The drift grows with nearness.
        const float azimuth =
            static_cast<float>(i) * 2.4f + dice(-0.3f, 0.3f) + view.block.camera.w * (0.002f + 0.005f * nearness);
        const Vector3 direction = Direction(azimuth, 0.09f + 0.62f * nearness * nearness);
        const float halfWidth = (0.12f + 0.13f * nearness) * dice(0.8f, 1.25f) * (1.f + 0.4f * sky.overcast);
        const float sunward = 0.5f + 0.5f * glm::dot(direction, Vector3(view.block.toGlow));
        Vector4 glow = view.block.glow * sunward;
        glow.g += glow.b * 0.45f;  // White cannot get redder, so it must lose green to turn peach.
        Hang(direction, {0.f, 1.f, 0.f}, {halfWidth, halfWidth * (0.34f + 0.14f * nearness)}, CloudUv(i % cloudShapes),
             {base.r * brightness + glow.r * 0.7f, base.g * brightness + glow.g * 0.7f,
              base.b * brightness + glow.b * 0.7f, base.a * (0.7f + 0.3f * nearness) * (1.f - view.haze)});
    }
}

void SkyPainter::Hang(Vector3 direction, Vector3 upHint, Vector2 halfSize, Rect uv, Color color) {
    if (color.a <= 0.f) return;
    // `direction` must have length 1 and must not be parallel to `upHint`, or there is nothing to
    // normalise. `up` then has length 1 by itself.
    const Vector3 right = Normalized(glm::cross(upHint, direction));
    const Vector3 up = glm::cross(direction, right);
    // Half a pixel, so that linear filtering at the rim does not mix in the neighbouring cell.
    const float inset = 0.5f / atlasSize;
    const auto corner = [&](float x, float y) {
        const Vector2 at(uv.x + uv.width / 2.f + x * (uv.width / 2.f - inset),
                         uv.y + uv.height / 2.f + y * (uv.height / 2.f - inset));
        return DrawVertex{direction + right * (halfSize.x * x) + up * (halfSize.y * y), at, color};
    };
    details.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

}  // namespace Engine
