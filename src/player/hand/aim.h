#pragma once

#include "creatures/npc_base.h"
#include "shell/root/game_controller.h"
#include "tables/layers.h"
#include "world/chunks/world.h"

/// What a ray has hit, in the world's terms.
namespace Vornhold::Aiming {

/// The cell behind the face that was hit, and the one in front of it.
inline CPosition3 HitCell(const Engine::RaycastHit& hit) {
    return CPosition3(hit.point - hit.normal / 20.f);
}
inline CPosition3 NeighbourCell(const Engine::RaycastHit& hit) {
    return CPosition3(hit.point + hit.normal / 20.f);
}

/// Null for an empty cell.
inline CBlock* HitBlock(const Engine::RaycastHit& hit) {
    return Game().world->GetBlock(HitCell(hit), true);
}

/// Null unless a living creature was hit.
inline CNpcBase* HitNpc(const Engine::RaycastHit& hit) {
    return hit.object->Layer() == Layer::NPC ? hit.object->GetComponent<CNpcBase>() : nullptr;
}

/// Whether building on the hit face replaces the block, as it does a tuft of grass.
inline bool IsRebuildable(const Engine::RaycastHit& hit) {
    const CBlock* block = HitBlock(hit);
    return block && block->blockData->rebuildable;
}

}  // namespace Vornhold::Aiming
