/*
 * Draws a glow from a copy of the target a fifth as wide and high: three filter passes alternate
 * between two textures, and the last result is added onto the target. `Draw` puts the device's
 * target back afterwards, but not its state, shader or textures.
 */
#include "engine/render/bloom_painter.h"

#include "engine/render/camera.h"

namespace Engine {

BloomPainter::BloomPainter() {
    cover.SetVertices(std::array{Vector3(-1, -1, 0), Vector3(-1, 3, 0), Vector3(3, -1, 0)});
    cover.SetUvs(std::array{Vector2(0, 0), Vector2(0, 2), Vector2(2, 0)});
    cover.SetTriangles(std::array{0, 1, 2});
}

void BloomPainter::Draw(Gpu::Device& device, const Bloom& bloom) {
    const Texture* target = device.Target();
    const glm::ivec2 size = glm::max(device.TargetSize() / 5, 1);
    for (std::unique_ptr<Texture>& copy : copies) {
        if (copy && copy->Size() == Vector2(size)) continue;
        copy = std::make_unique<Texture>(size.x, size.y, Sampling{TextureFilter::Linear});
    }
    device.CopyTargetTo(*copies[0]);

    const Gpu::MeshObject& mesh = cover.OnDevice();
    const auto blur = [&](float texels, float gain, float gainByBrightness) {
        device.SetTarget(copies[1].get(), false);
        device.SetTextures(copies[0].get());
        device.Set(Gpu::Uniform::Params, Vector4(texels / Vector2(size), gain, gainByBrightness));
        device.Draw(mesh, {0, 3});
        // The newest result is thus in `copies[0]`, and no pass reads the texture it draws into.
        std::swap(copies[0], copies[1]);
    };
    device.SetState({});
    device.Use(Gpu::Shader::Filter);
    // A threshold of 0.85 gives a steepness of 6.67 and an offset of -5.67, which cancel at
    // brightness 0.85 and sum to 1 at brightness 1. The floor of 0.01 keeps a threshold of 1 from
    // dividing by zero.
    const float steepness = 1.f / std::max(1.f - bloom.threshold, 0.01f);
    blur(0.5f, -bloom.threshold * steepness, steepness);
    blur(1.5f, 1.f, 0.f);
    blur(2.5f, bloom.intensity, 0.f);

    device.SetTarget(target);
    device.SetState({.blend = BlendMode::Additive});
    device.Use(Gpu::Shader::Screen, Gpu::Textured);
    device.SetTextures(copies[0].get());
    device.Set(Gpu::Uniform::Model, Matrix4(1.f));
    device.Draw(mesh, {0, 3});
}

}  // namespace Engine
