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

        const Engine::Template& GetSourceImageToPool() const { return sourceImageToPool; }
        int GetLocalPoolSize() const { return localPoolSize; }
        Engine::Ref<Engine::Transform> GetFromPosition() const { return fromPosition; }
        Engine::Ref<Engine::Transform> GetToPosition() const { return toPosition; }
        Engine::Vector3 GetBeginningOffset() const { return beginningOffset; }
        Engine::Vector3 GetDestinationOffset() const { return destinationOffset; }
        Engine::Ref<Engine::SceneObject> GetParticlesHolder() const { return particlesHolder; }
        Effect GetTweenEffect() const { return tweenEffect; }
        float GetTweenTime() const { return tweenTime; }
        float GetDelayTweenParticleType() const { return delayTweenParticleType; }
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
    /// Uniform, with both ends included.
    static float GetRandom(float leftInclusive, float rightInclusive);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// One pooled sprite. It is in flight exactly while it is active.
    struct Particle {
        Engine::Ref<Engine::SceneObject> objectToPool;

        bool Tweening() const { return objectToPool->IsActiveSelf(); }
    };

    Engine::Routine SimulationRoutine();
    Engine::Routine GroupRoutine(std::size_t particleTypeIndex);
    void IncreasePoolIfNeeded(std::size_t particleTypeIndex);
    void InstantiateParticlesOfType(std::size_t particleTypeIndex, int poolSize);
    void Straight(bool explosion, std::size_t particleTypeIndex);

    std::vector<std::vector<Particle>> listForEachParticleType;
};

}  // namespace KorvoEngine
