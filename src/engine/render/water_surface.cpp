/*
 * Builds and draws the sea. `WaterSurface` holds the settings and puts itself in the render queue;
 * `WaterPainter` makes the ring mesh and the ripple texture once and uses them for each surface it
 * draws. `Draw` copies the picture first if the water is refractive, then sets the state, shader,
 * textures and uniforms, and draws the rings.
 */
#include "engine/render/water_surface.h"

#include <cmath>

#include "engine/render/water_painter.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float turn = 2.f * pi;
constexpr float seaRadius = 4000.f;

/// Each ring is wider than the last, so that the triangles are of much the same size on the screen.
std::shared_ptr<Mesh> MakeRings() {
    constexpr int segments = 48;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // The step grows with the radius: 0.4 at the centre, 1.8 at 10 metres and 40.4 at 100. The
    // last ring lies inside `seaRadius`.
    for (float radius = 0.f; radius < seaRadius; radius += 0.4f + radius * (radius < 40.f ? 0.14f : 0.4f)) {
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i < segments; ++i) {
            const float angle = turn * static_cast<float>(i) / segments;
            vertices.emplace_back(radius * std::sin(angle), 0.f, radius * std::cos(angle));
            const int here = first + i;
            // The remainder joins the last segment to the first: after 47 comes 0.
            const int next = first + (i + 1) % segments;
            // The first ring is 48 points at the centre with no ring inside it to join. It still
            // needs its vertices, because the second ring's triangles refer back to them.
            if (first == 0) continue;
            triangles.insert(triangles.end(), {here, next, next - segments, here, next - segments, here - segments});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

/// A sum of waves that fit the tile. Red and green are the slopes along u and v, blue is the height.
std::shared_ptr<Texture> MakeRipples() {
    constexpr int size = 128;
    // Whole numbers of cycles across the tile along u and v. A fraction would leave a seam where
    // the texture repeats.
    constexpr Vector2 waves[] = {{1, 2},  {-2, 1}, {3, 1},  {1, -4},  {-3, 4}, {5, 2},  {2, 7},
                                 {-7, 3}, {8, 5},  {-4, 9}, {11, -2}, {6, 12}, {-13, 7}};
    auto texture = std::make_shared<Texture>(size, size, Sampling{TextureFilter::Linear, TextureWrap::Repeat, true});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Vector3 sum(0.5f);
            float phase = 0.f;
            for (const Vector2& wave : waves) {
                // Gives each wave its own fixed offset (2.1, 5.67, 11.739 and so on), so that
                // their crests do not all meet at the tile's corner.
                phase = phase * 1.7f + 2.1f;
                const float angle = turn * glm::dot(wave, Vector2(x, y)) / size + phase;
                const float count = glm::length(wave);
                // The cosine is the derivative of the sine, which keeps the slopes in step with
                // the height. The sum starts at 0.5 so that negative slopes can be stored in a
                // colour.
                sum += Vector3(wave * (std::cos(angle) * 0.11f / std::pow(count, 1.3f)), std::sin(angle) * 0.05f);
            }
            texture->SetPixel(x, y, {sum.x, sum.y, sum.z, 1.f});
        }
    }
    return texture;
}

}  // namespace

std::optional<Bounds> WaterSurface::WorldBounds() const {
    // The rings are drawn around the camera and not around this object, so the box has to reach
    // far past `seaRadius` for the sea to pass culling wherever the camera goes.
    return Bounds::FromCenter(transform->Position(), {1e6f, 2.f * waveHeight, 1e6f});
}

void WaterSurface::Submit(RenderQueue& queue) {
    queue.Add(*this);
}

WaterPainter::WaterPainter() : rings(MakeRings()), ripples(MakeRipples()) {}

void WaterPainter::Draw(Gpu::Device& device, const View& view, const WaterSurface& water) {
    const bool refractive = water.mode == WaterMode::Refractive;
    if (refractive) {
        const glm::ivec2 size = device.TargetSize();
        // Made at the first refractive draw and again when the target's size changes; otherwise
        // the same texture is reused.
        if (!behind || behind->Size() != Vector2(size)) behind = std::make_unique<Texture>(size.x, size.y);
        device.CopyTargetTo(*behind);
    }
    // Refractive water gets the picture behind it as a texture, so it is drawn opaque instead of
    // being blended.
    device.SetState(
        {.blend = refractive ? BlendMode::Opaque : BlendMode::Alpha, .depthTest = true, .depthWrite = true});
    device.Use(Gpu::Shader::Water, refractive ? unsigned{Gpu::Refractive} : 0u);
    device.SetTextures(ripples.get(), refractive ? behind.get() : nullptr);

    const Color color = water.color * water.tint;
    // Height relative to the camera, to match a view matrix without translation: water at 3 seen
    // from 10 gives -7.
    const float level = water.transform->Position().y - view.position.y;
    device.Set(Gpu::Uniform::Color, color.Rgba());
    device.Set(Gpu::Uniform::UvTransform, Vector4(water.flow * view.block.camera.w, 0.f, 0.f));
    device.Set(Gpu::Uniform::Params, Vector4(level, water.waveHeight, 1.f / water.rippleSize, view.reach));
    const Gpu::MeshObject& mesh = rings->OnDevice();
    device.Draw(mesh, mesh.subMeshes.front());
}

}  // namespace Engine
