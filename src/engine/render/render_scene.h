#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/render/render_settings.h"

namespace Engine {

class Camera;
class Light;
class ParticleSystem;
class Renderer;
struct Material;

/// The enabled components that take part in drawing. For the renderer's own use.
class RenderScene {
public:
    static RenderScene& Current();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Notes a material for the shader warm-up.
    void Remember(const std::shared_ptr<Material>& material);

    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<std::weak_ptr<Material>> materials;
    RenderSettings settings;
    int qualityLevel = 3;
    /// Effects have their own random numbers, so that showing them never changes how a seeded game goes.
    std::minstd_rand random;
};

}  // namespace Engine
