/*
 * Shows a pooled splash of blood: one routine takes it, plays it and returns it, so the routine
 * must run to its end or the splash stays out of the pool.
 */
#include "player/combat/blood_particle_manager.h"

#include <stdexcept>

#include "engine/render/particle_system.h"
#include "shell/root/vornhold.h"

namespace Vornhold {

using namespace Engine;

KorvoEngine::CPoolControllerBase* CBloodParticlePoolId::GetPoolController() {
    throw std::logic_error("A splash of blood does not know its pool");
}

Routine CBloodParticleManager::ShowBloodParticle(Vector3 position, Vector3 /*direction*/, bool pIsSmall) {
    if (!CVornhold::Instance()->settings->BloodEnabled()) co_return;

    const EParticleType type = pIsSmall ? EParticleType::BloodSmall : EParticleType::Blood;
    const Ref<ParticleSystem> splash = poolManager.Get<ParticleSystem>(static_cast<int>(type), true);
    splash->transform->SetPosition(position);
    // A reused splash may still hold particles of its last run, so it is emptied before it plays.
    splash->Stop();
    splash->Clear();
    splash->Play();
    co_await Wait(splash->duration);
    poolManager.Return(*splash->object, false);
}

}  // namespace Vornhold
