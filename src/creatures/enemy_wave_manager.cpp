/*
 * Places a wave of enemies around the player at night and thins out the idle ones afterwards.
 * SpawnEnemies asks the wave table for a count, finds a free spot for each enemy and sends it
 * straight into the chase, without waiting for it to notice the player. HideEnemies goes by each
 * enemy's moving state: it interrupts the busy ones and gathers the others for removal.
 */
#include "creatures/enemy_wave_manager.h"

#include "creatures/enemy_npc.h"
#include "creatures/npc_manager.h"
#include "framework/core/debug.h"
#include "shell/daycycle/day_controller.h"
#include "tables/layers.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"

namespace Vornhold {

using namespace Engine;
using KorvoEngine::CDebug;

namespace {

constexpr int maxPlaceDraws = 20;  // For one enemy.

constexpr Vector3 halfRoom{0.8f, 1.f, 0.8f};  // Metres; the largest enemy fits in, whichever way it faces.

/// A roomy place just above the ground on the circle; none when no draw finds one in the loaded world.
std::optional<Vector3> FindPlaceOnCircle(Vector3 center, float radius) {
    for (int draw = 0; draw < maxPlaceDraws; ++draw) {
        // Normalizing moves the drawn point from inside the circle out to its rim, so each draw
        // lies at the full radius.
        const Vector2 offset = Normalized(Random::InsideUnitCircle()) * radius;
        const Vector3 point = center + Vector3(offset.x, 0.f, offset.y);
        // Cut toward zero, unlike a position, which is rounded.
        const CBlock* top = Game().world->GetHighestBlock(static_cast<int>(point.x), static_cast<int>(point.z));
        if (!top) {
            CDebug::LogWarning("CEnemyWaveManager: Position ", point, " is out of world");
            continue;
        }
        const Vector3 place = WithY(point, top->GlobalVector().y + 1.f);
        const QueryFilter solid{LayerMasks::Collidable, Triggers::Ignore};
        // The box is centred half its height above the place, so it spans from the place upward:
        // with a top block at 63, from 64 to 66.
        if (Physics::OverlapBox(place + Axis::up * halfRoom.y, halfRoom, solid).empty()) return place;
    }
    return std::nullopt;
}

}  // namespace

/// Orders enemies by their distance from the player over the ground, nearest first.
struct CEnemyWaveManager::NearNpcComparer {
    Vector3 player;

    bool operator()(const CEnemyNpc* a, const CEnemyNpc* b) const {
        using KorvoEngine::CVector3;
        return CVector3::Distance2D(a->Position(), player) < CVector3::Distance2D(b->Position(), player);
    }
};

void CEnemyWaveManager::SpawnEnemies() {
    const int count = waves.GetEnemyCount(Game().dayController->dayCount);
    CDebug::Log("CEnemyWaveManager: generate ", count, " enemies:");
    if (count == 0) return;

    const auto farthest = static_cast<float>(Game().chunkRecycler->ChunksVisibility() * CWorld::chunkSize);
    // Drawn once for the whole wave; each enemy then gets its own direction on that circle.
    const float radius = Random::Range(waves.MinDistanceFromPlayer, farthest);
    for (int i = 0; i < count; ++i) {
        const std::optional<Vector3> place = FindPlaceOnCircle(Game().playerTransform->Position(), radius);
        // An enemy without a place is dropped, not postponed, so a wave can turn out smaller than
        // its count.
        if (!place) continue;
        CNpcBase* npc =
            npcManager.GenerateRandomNPC(ENpcCategory::Enemy, *place, {.checkDownBlocks = true, .fixHeight = true});
        // The cast gives null for a null pointer as well as for another type, so one test covers
        // both.
        if (auto* enemy = dynamic_cast<CEnemyNpc*>(npc)) enemy->StartFollowPlayer();
    }
}

void CEnemyWaveManager::HideEnemies() {
    std::vector<CEnemyNpc*> idle;
    for (CEnemyNpc* enemy : npcManager.GetNpcsByType<CEnemyNpc>(true)) {
        if (enemy->MovingState() == EMovingState::Attacking) {
            CDebug::Log("CEnemyWaveManager: stop attacking: ", *enemy);
            enemy->StopAttacking(true);
        } else if (enemy->MovingState() == EMovingState::Following) {
            CDebug::Log("CEnemyWaveManager: stop following player: ", *enemy);
            enemy->StopFollowingPlayer();
            enemy->LookAtPlayer(true);
            enemy->SetMovingState(EMovingState::Walking);
        } else {
            idle.push_back(enemy);
        }
    }

    // Sorting through reverse iterators turns nearest first into farthest first: distances 5, 30
    // and 12 become 30, 12, 5, and with a count of 2 the enemies at 30 and 12 go.
    std::sort(idle.rbegin(), idle.rend(), NearNpcComparer{Game().playerTransform->Position()});
    // The minimum keeps resize from growing the list, which would add null pointers for the loop
    // below to follow.
    idle.resize(std::min<std::size_t>(idle.size(), waves.GetEnemyCount(Game().dayController->dayCount - 1)));
    for (CEnemyNpc* enemy : idle) {
        CDebug::Log("CEnemyWaveManager: remove: ", *enemy);
        enemy->Remove();
    }
}

}  // namespace Vornhold
