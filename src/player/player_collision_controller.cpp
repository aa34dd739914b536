/*
 * Turns an enemy towards the spot where the player stands when it enters the trigger; other
 * colliders are ignored.
 */
#include "player/player_collision_controller.h"

#include "creatures/enemy_npc.h"
#include "engine/scene/scene_object.h"

namespace Vornhold {

void CPlayerCollisionController::OnTriggerEnter(Engine::Collider& other) {
    if (CNpcBase* enemy = other.object->GetComponent<CEnemyNpc>()) enemy->SetLookingDirection(transform->Position());
}

}  // namespace Vornhold
