/*
 * Plays a particle system and groups of flying sprites, each after its own delay.
 * CallParticleEffect starts the routines; a group's routine tops up its pool, then Straight
 * launches idle sprites and Launch chains their tweens. A sprite's active flag is the only record
 * of whether it is in flight, so launching takes it out of the pool and landing puts it back.
 * OnCreate has to run before the pools are used, since it makes one list for each group.
 */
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

// Both end points are read here, at launch, so a target that moves later is not followed.
void Launch(SceneObject& particle, const CUIEffects::ParticleType& type, bool explosion) {
    const Vector3 home = type.fromPosition->Position() + type.beginningOffset;
    particle.transform->SetPosition(home);
    particle.transform->SetLocalScale(explosion ? smallScale : fullScale);
    particle.SetActive(true);

    // A tweenTime of 1 gives a flight time between 0.8 and 1.2, which keeps the sprites of a group
    // from moving in step.
    const float flightTime = type.tweenTime + CUIEffects::GetRandom(-type.tweenTime / 5, type.tweenTime / 5);
    // With a flight time of 1 the burst lasts 0.5 and the flight starts at 0.6. The shrinking then
    // ends at 1.6 and the move at 1.7. Without an explosion both start at once.
    const float burstTime = explosion ? flightTime / 2 : 0;
    if (explosion) {
        const Vector3 scatter{CUIEffects::GetRandom(-burstReach, burstReach),
                              CUIEffects::GetRandom(-burstReach, burstReach), 0};
        Tween::Scale(particle, fullScale, burstTime);
        Tween::Move(particle, home + scatter, burstTime).SetEase(Ease::InOutQuad);
    }
    Tween::Scale(particle, smallScale, flightTime).SetDelay(burstTime * 1.2f).SetEase(Ease::InCirc);
    Tween::Move(particle, type.toPosition->Position() + type.destinationOffset, flightTime * 1.1f)
        .SetDelay(burstTime * 1.2f)
        .SetEase(Ease::InOutQuad)
        .OnComplete([&particle, home] {
            // The move outlasts the shrinking, so the sprite is released here and not at the end
            // of the scale tween. The captured reference is to the scene object, not to its pool
            // entry, so it stays valid when the pool's vector grows.
            particle.SetActive(false);
            particle.transform->SetPositionAndRotation(home, noRotation);
        });
}

}  // namespace

float CUIEffects::GetRandom(float leftInclusive, float rightInclusive) {
    return Random::Range(leftInclusive, rightInclusive);
}

void CUIEffects::OnCreate() {
    // Lists and particle types share their indices; a type added after this has no list, and the
    // pool check would throw for it.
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
    // The routine uses the system without a check of its own.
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
    // One routine for each group lets their delays run side by side.
    for (std::size_t group = 0; group < particleTypes.size(); ++group) StartRoutine(GroupRoutine(group));
}

Routine CUIEffects::GroupRoutine(std::size_t particleTypeIndex) {
    co_await Wait(particleTypes[particleTypeIndex].delayTweenParticleType);
    // Done after the delay, so that sprites which landed in the meantime count as idle. Nothing
    // waits between this and the launch, so the count still holds there.
    IncreasePoolIfNeeded(particleTypeIndex);
    const Effect effect = particleTypes[particleTypeIndex].tweenEffect;
    if (effect != Effect::none) Straight(effect == Effect::tweenExplosionThanStraight, particleTypeIndex);
}

void CUIEffects::IncreasePoolIfNeeded(std::size_t particleTypeIndex) {
    const auto idle = std::ranges::count(listForEachParticleType.at(particleTypeIndex), false, &Particle::Tweening);
    // With a pool size of 5 and 2 idle sprites, 3 are added, however many are in flight. With more
    // than 5 idle the result is negative and nothing is made.
    const int missing = particleTypes[particleTypeIndex].localPoolSize - static_cast<int>(idle);
    InstantiateParticlesOfType(particleTypeIndex, missing);
}

void CUIEffects::InstantiateParticlesOfType(std::size_t particleTypeIndex, int poolSize) {
    const ParticleType& type = particleTypes[particleTypeIndex];
    for (int i = 0; i < poolSize; ++i) {
        // The copy has to start inactive, or it would count as in flight and never be launched.
        SceneObject& copy = InstantiateInactive(type.sourceImageToPool, type.particlesHolder->transform);
        listForEachParticleType[particleTypeIndex].push_back({copy});
    }
}

void CUIEffects::Straight(bool explosion, std::size_t particleTypeIndex) {
    const ParticleType& type = particleTypes[particleTypeIndex];
    int toLaunch = type.localPoolSize;
    for (const Particle& particle : listForEachParticleType[particleTypeIndex]) {
        // The flight test comes first, so only idle sprites use up the number to launch.
        if (!particle.Tweening() && toLaunch-- > 0) Launch(*particle.objectToPool, type, explosion);
    }
}

}  // namespace KorvoEngine
