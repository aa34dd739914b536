/*
 * Runs the drawing of a frame and serves the static `Graphics` and `Camera` calls through the one
 * live `RenderSystem`. `Draw` warms up shaders once per scene, sorts the cameras and passes each
 * to `DrawCamera`, which gathers a queue and draws its layers in a fixed order. `DrawOnScreen`
 * bypasses the queue and draws a list in pixels over the current target. All of them share one
 * device, so each puts back the target or clip it changed.
 */
#include "engine/render/render_system.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/bloom_painter.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_scene.h"
#include "engine/render/sky_painter.h"
#include "engine/render/water_painter.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class RenderSystem final : public System {
public:
    RenderSystem() { current = this; }
    ~RenderSystem() override { current = nullptr; }

    static RenderSystem& Current() {
        if (!current) throw std::logic_error("Nothing can be drawn outside a running app");
        return *current;
    }

    void Animate() override {
        for (ParticleSystem* system : RenderScene::Current().particleSystems) {
            if (system->IsPlaying()) system->Step(Time::Delta());
        }
    }

    void OnSceneChange() override {
        RenderSettings::Current() = {};
        // The new scene brings other materials, so the next frame warms up again.
        warm = false;
    }

    void Draw() override {
        device.stats = {};
        // The flag is set before the work starts, so a warm-up that fails is not tried again every
        // frame.
        if (!std::exchange(warm, true)) Guarded("the shader warm-up", [&] { WarmUp(); });

        // A copy, so that sorting leaves the scene's own list alone and the loop does not depend
        // on it while cameras draw.
        std::vector<Camera*> cameras = RenderScene::Current().cameras;
        // Textures come first, because the window's cameras may show them.
        std::ranges::stable_sort(cameras, {},
                                 [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
        // The window is cleared here when no camera draws to it, or when the first that does
        // clears only depth and would otherwise draw over the old picture.
        const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
        if (first == cameras.end() || (*first)->clearMode == ClearMode::DepthOnly) {
            device.SetTarget(nullptr);
            device.Clear(Color::black);
        }
        for (Camera* camera : cameras) camera->RunHook([&] { DrawCamera(*camera); });
        device.SetTarget(nullptr);
    }

    void DrawCamera(const Camera& camera) {
        device.SetTarget(camera.target ? camera.target->GetTexture().get() : nullptr);
        // Comes before the clear, because gathering builds the view that tells whether there is a
        // sky.
        queue.Gather(camera);
        const View& view = queue.GetView();
        const bool filled = view.sky || camera.clearMode == ClearMode::DepthOnly;
        // No colour is given when the sky will cover the background or the earlier picture is to
        // stay.
        device.Clear(filled ? std::nullopt : std::optional(camera.backgroundColor));
        device.SetView(view.block);

        queue.DrawOpaque();
        if (view.sky) Made(sky).Draw(device, view);
        if (queue.Water()) Made(water).Draw(device, view, *queue.Water());
        // After sky and water, since blended items mix with what is already there.
        queue.DrawBlended();
        const Bloom* effect = camera.object->GetComponent<Bloom>();
        if (effect && effect->IsEnabled()) Made(bloom).Draw(device, *effect);
        device.SetTarget(nullptr);
    }

    void DrawOnScreen(const DrawList& list) {
        if (list.Empty()) return;
        // This stream is separate from the queue's, so a still UI is compared with itself and not
        // with the lists of the scene.
        const Gpu::MeshObject& mesh = stream.Upload(list);
        const Vector2 size(device.TargetSize());
        for (const DrawList::Batch& batch : list.Batches()) {
            const Texture* texture = batch.state.texture.get();
            // Multiplying by white changes nothing, so the simpler shader without a texture will
            // do.
            if (texture == Texture::White().get()) texture = nullptr;
            device.SetState({.blend = batch.state.blend});
            device.SetClip(batch.state.clip);
            device.Use(Gpu::Shader::Screen, texture ? unsigned{Gpu::Textured} : 0u);
            device.SetTextures(texture);
            // One unit is one pixel, with the origin at the bottom left.
            device.Set(Gpu::Uniform::Model, glm::ortho(0.f, size.x, 0.f, size.y));
            device.Draw(mesh, {batch.firstIndex, batch.indexCount});
        }
        // Otherwise the last batch's clip would cut off whatever is drawn next.
        device.SetClip(std::nullopt);
    }

    void WarmUp() {
        device.SetTarget(nullptr);
        for (const std::weak_ptr<Material>& known : RenderScene::Current().materials) {
            // The scene holds materials weakly, and those already gone are passed over.
            if (const auto material = known.lock()) queue.WarmUp(*material);
        }
    }

private:
    /// Painters are made when a scene first needs them.
    template <class Painter>
    static Painter& Made(std::unique_ptr<Painter>& painter) {
        if (!painter) painter = std::make_unique<Painter>();
        return *painter;
    }

    static inline RenderSystem* current = nullptr;

    // Declared first and so destroyed last, after the queue, stream and painters that work with
    // it.
    Gpu::Device device;
    RenderQueue queue{device};
    ListStream stream;
    std::unique_ptr<SkyPainter> sky;
    std::unique_ptr<WaterPainter> water;
    std::unique_ptr<BloomPainter> bloom;
    bool warm = false;
};

std::unique_ptr<System> MakeRenderSystem() {
    return std::make_unique<RenderSystem>();
}

void Camera::Render() {
    RenderSystem::Current().DrawCamera(*this);
}

void Graphics::DrawOnScreen(const DrawList& list) {
    RenderSystem::Current().DrawOnScreen(list);
}

void Graphics::WarmUpShaders() {
    RenderSystem::Current().WarmUp();
}

std::shared_ptr<Texture> Graphics::CaptureScreen() {
    return Gpu::Device::Current().Read(nullptr);
}

bool Graphics::SaveScreenshot(const std::string& file) {
    return CaptureScreen()->SavePng(file);
}

int Graphics::QualityLevel() {
    return RenderScene::Current().qualityLevel;
}

void Graphics::SetQualityLevel(int level) {
    // Levels run from 1 to 3: 0 becomes 1 and 5 becomes 3.
    RenderScene::Current().qualityLevel = std::clamp(level, 1, 3);
}

Graphics::FrameStats Graphics::Stats() {
    return Gpu::Device::Current().stats;
}

}  // namespace Engine
