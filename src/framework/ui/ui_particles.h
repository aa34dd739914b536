#pragma once

#include "engine/ui/graphic.h"

namespace Engine {
class ParticleSystem;
}

namespace KorvoEngine {

/// Draws the particle system of its object inside the UI, with the texture of the system's material, and advances it
/// in unscaled time. It disables itself when the object has no particle system.
class CUIParticles : public Engine::Graphic {
public:
    static constexpr int particleLimit = 14000;

    bool fixedTime = true;  ///< Advances after all updates; otherwise during them.

    /// Takes the particle system over. False when there is none.
    bool Initialize();

    void OnCreate() override;
    void OnPopulateMesh(Engine::UiMesh& mesh) override;
    std::shared_ptr<Engine::Texture> MainTexture() const override;

private:
    class Stepper;

    Engine::Ref<Engine::ParticleSystem> pSystem;
};

}  // namespace KorvoEngine
