#pragma once

#include "engine/physics/collider.h"
#include "world/game_behaviour.h"

namespace Vornhold {

class CNpcBase;

/// On a trigger around the player: an enemy that enters it turns to face the player.
class CPlayerCollisionController : public CGameBehaviour, public Engine::TriggerListener {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// Marks a probe collider with its creature and its height in cells.
class CTestCollider : public CGameBehaviour {
public:
    Engine::Ref<CNpcBase> npc;
    int height = 0;
};

}  // namespace Vornhold
