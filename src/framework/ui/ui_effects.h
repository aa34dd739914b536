#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "framework/core/extended_behaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace KorvoEngine {

/// A flourish on a screen: a fast-forwarded particle system, and groups of sprites that fly from one point to another.
class CUIEffects : public CExtendedBehaviour {
public:
    enum class Effect { none = 0, tweenStraight = 1, tweenExplosionThanStraight = 2 };

    /// One group of flying sprites.
    struct ParticleType {
        Engine::Template sourceImageToPool;
        int localPoolSize = 0;  ///< Sprites launched by each play.
        Engine::Ref<Engine::Transform> fromPosition;
        Engine::Ref<Engine::Transform> toPosition;
        Engine::Vector3 beginningOffset{};
        Engine::Vector3 destinationOffset{};
        Engine::Ref<Engine::SceneObject> particlesHolder;
        Effect tweenEffect = Effect::none;
        float tweenTime = 1;               ///< Seconds of flight, give or take a fifth.
        float delayTweenParticleType = 0;  ///< Seconds before the group plays.
    };

    bool playParticleSystem = false;
    Engine::Ref<Engine::ParticleSystem> particleSystemEffect;
    float particleSimulationTime = 1;  ///< Seconds by which the system is fast-forwarded.
    float delayParticleSystem = 0;     ///< Seconds.
    bool playTweenParticles = false;
    std::vector<ParticleType> particleTypes;

    /// Plays all that is switched on.
    void CallParticleEffect();
    void PlayParticleSimulation();
    void PauseParticleSimulation();
    void PlayTweenParticles();
    /// Makes each group's sprites.
    void Init();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// The sprites of a group. One is in flight exactly while it is active.
    using Particles = std::vector<Engine::Ref<Engine::SceneObject>>;

    Engine::Routine SimulationRoutine();
    Engine::Routine GroupRoutine(std::size_t group);
    void IncreasePoolIfNeeded(std::size_t group);
    void Straight(bool explosion, std::size_t group);

    std::vector<Particles> listForEachParticleType;
};

}  // namespace KorvoEngine
