#pragma once

#include "framework/core/pool.h"
#include "world/game_behaviour.h"

namespace Vornhold {

enum class EParticleType { None, Blood, BloodSmall };

/// On the root of a blood template, beside its particle system.
class CBloodParticlePoolId : public KorvoEngine::CPoolIdBase {
public:
    EParticleType poolId = EParticleType::None;

    int GetId() const override { return static_cast<int>(poolId); }
    /// Throws: a splash is given back by whoever showed it.
    KorvoEngine::CPoolControllerBase* GetPoolController() override;
};

/// The pooled splashes of blood.
class CBloodParticleManager : public CGameBehaviour {
public:
    KorvoEngine::CPoolControllerBase poolManager;

    /// Shows one splash, unless the settings forbid blood, and gives it back when it is over.
    Engine::Routine ShowBloodParticle(Engine::Vector3 position, Engine::Vector3 direction, bool pIsSmall);

    void OnCreate() override { poolManager.Init(); }
};

}  // namespace Vornhold
