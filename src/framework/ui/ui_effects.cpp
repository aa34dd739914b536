#include "framework/ui/ui_effects.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/core/utils.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

constexpr Vector3 smallScale{0.1f, 0.1f, 0.1f};
constexpr Vector3 fullScale{0.7f, 0.7f, 0.7f};
constexpr float burstReach = 100;  ///< Pixels along each axis.

bool IsIdle(const Ref<SceneObject>& particle) {
    return !particle->IsActiveSelf();
}

void Launch(SceneObject& particle, const CUIEffects::ParticleType& type, bool explosion) {
    const Vector3 home = type.fromPosition->Position() + type.beginningOffset;
    particle.transform->SetPosition(home);
    particle.transform->SetLocalScale(explosion ? smallScale : fullScale);
    particle.SetActive(true);

    const float flightTime = type.tweenTime + Random::Range(-type.tweenTime / 5, type.tweenTime / 5);
    const float burstTime = explosion ? flightTime / 2 : 0;
    if (explosion) {
        const Vector3 scatter{Random::Range(-burstReach, burstReach), Random::Range(-burstReach, burstReach), 0};
        Tween::Scale(particle, fullScale, burstTime);
        Tween::Move(particle, home + scatter, burstTime).SetEase(Ease::InOutQuad);
    }
    Tween::Scale(particle, smallScale, flightTime).SetDelay(burstTime * 1.2f).SetEase(Ease::InCirc);
    Tween::Move(particle, type.toPosition->Position() + type.destinationOffset, flightTime * 1.1f)
        .SetDelay(burstTime * 1.2f)
        .SetEase(Ease::InOutQuad)
        .OnComplete([&particle, home] {
            particle.SetActive(false);
            particle.transform->SetPositionAndRotation(home, noRotation);
        });
}

}  // namespace

void CUIEffects::OnCreate() {
    listForEachParticleType.resize(particleTypes.size());
    if (playParticleSystem) CAssert::IsAssigned(particleSystemEffect, transform);
}

void CUIEffects::OnStart() {
    if (playTweenParticles) Init();
}

void CUIEffects::OnDisable() {
    if (particleSystemEffect) particleSystemEffect->object->SetActive(false);
}

void CUIEffects::Init() {
    for (std::size_t group = 0; group < particleTypes.size(); ++group) IncreasePoolIfNeeded(group);
}

void CUIEffects::CallParticleEffect() {
    if (playParticleSystem) PlayParticleSimulation();
    if (playTweenParticles) PlayTweenParticles();
}

void CUIEffects::PlayParticleSimulation() {
    if (particleSystemEffect) StartRoutine(SimulationRoutine());
}

Routine CUIEffects::SimulationRoutine() {
    co_await Wait(delayParticleSystem);
    particleSystemEffect->object->SetActive(true);
    particleSystemEffect->Simulate(particleSimulationTime, true, true);
}

void CUIEffects::PauseParticleSimulation() {
    if (particleSystemEffect) particleSystemEffect->Pause();
}

void CUIEffects::PlayTweenParticles() {
    for (std::size_t group = 0; group < particleTypes.size(); ++group) StartRoutine(GroupRoutine(group));
}

Routine CUIEffects::GroupRoutine(std::size_t group) {
    co_await Wait(particleTypes[group].delayTweenParticleType);
    IncreasePoolIfNeeded(group);
    const Effect effect = particleTypes[group].tweenEffect;
    if (effect != Effect::none) Straight(effect == Effect::tweenExplosionThanStraight, group);
}

void CUIEffects::IncreasePoolIfNeeded(std::size_t group) {
    const ParticleType& type = particleTypes[group];
    Particles& particles = listForEachParticleType.at(group);
    for (auto idle = std::ranges::count_if(particles, IsIdle); idle < type.localPoolSize; ++idle) {
        particles.emplace_back(InstantiateInactive(type.sourceImageToPool, type.particlesHolder->transform));
    }
}

void CUIEffects::Straight(bool explosion, std::size_t group) {
    int toLaunch = particleTypes[group].localPoolSize;
    for (const auto& particle : listForEachParticleType[group]) {
        if (IsIdle(particle) && toLaunch-- > 0) Launch(*particle, particleTypes[group], explosion);
    }
}

}  // namespace KorvoEngine
