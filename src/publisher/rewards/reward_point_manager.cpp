/*
 * Places pooled reward points on the terrain and takes them back. Init builds the pools from the
 * templates, keyed by the pool id, which is the number of a ResourceType. Once the world is
 * generated, SpawnRoutine first places a bed near the player and then fills up with other kinds,
 * while points holds what is in play. A point's trigger opens the offer on contact and hands a
 * distant point to RemoveReward, which frees a place for the routine to fill.
 */
#include "publisher/rewards/reward_point_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/reward_controller.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"

namespace Rewards {
namespace {

using namespace Engine;
using KorvoEngine::CPoolIdBase;
using KorvoEngine::CResourcesPool;
using Vornhold::Game;

// Metres.
constexpr float nearPlayer = 10;
constexpr float pointSpacing = 8;
constexpr float vanishDistance = 40;

// Seconds.
constexpr float pauseAfterBed = 1;
constexpr float refillInterval = 5;

/// A player above the world or deep in a mine has no terrain position near, so the search must be able to give up.
constexpr int mostPropDraws = 1000;

Vector3 DrawPosition() {
    return Game().world->RandomPositionOnTop().ToVector3();
}

float DistanceToPlayer(Vector3 position) {
    return Distance(position, Game().playerTransform->Position());
}

bool IsPlaying() {
    return !Game().paused();
}

}  // namespace

KorvoEngine::CPoolControllerBase* RewardPointPoolId::GetPoolController() {
    throw std::logic_error("Not implemented: a reward point has no pool controller");
}

void RewardPointTrigger::OnTriggerEnter(Collider& other) {
    if (other.object->tag == "Player") RewardController::Instance()->ShowResourceReward(*object, type);
}

// After the bed, points are drawn without regard to the player's distance, so one that lands more
// than 40 m away is taken back here and its place is drawn again.
void RewardPointTrigger::OnPhysicsStep() {
    if (DistanceToPlayer(transform->Position()) > vanishDistance) Game().rewardPointManager->RemoveReward(*object);
}

void RewardPointManager::Init() {
    for (const Template& recipe : templates) {
        const auto info = CResourcesPool::Inspect(recipe);
        // Templates without pool information or with id 0 are passed over, but a repeated id ends
        // the loop: pools made before it stay, and later templates get none.
        if (!info || info->id == 0) continue;
        if (poolDatabase.contains(info->id)) return Log::Error("ID重复");
        AddUnique(poolDatabase, info->id, CResourcesPool(recipe, *info, transform));
    }
}

RewardPointPoolId* RewardPointManager::Get(int id, bool setActive) {
    const auto pool = poolDatabase.find(id);
    auto* point = pool == poolDatabase.end() ? nullptr : pool->second.Get<RewardPointPoolId>(setActive);
    if (point) point->OnGetFromPool();
    return point;
}

void RewardPointManager::Return(CPoolIdBase* point, bool toHolder) {
    const auto pool = point ? poolDatabase.find(point->GetId()) : poolDatabase.end();
    if (pool == poolDatabase.end()) return;
    // The point is told before the pool takes it back, the mirror of Get, which tells it after it
    // has left the pool.
    point->OnReturnToPool();
    if (toHolder) point->transform->SetParent(transform);
    pool->second.Return(point);
}

void RewardPointManager::GenerateReward(ResourceType type, Vector3 position) {
    const RewardPointPoolId* point = Get(static_cast<int>(type), true);
    if (!point) throw std::logic_error("No template for the reward point " + ToString(type));
    point->transform->SetPositionAndRotation(position, noRotation);
    points.emplace_back(point->object);
}

void RewardPointManager::GenerateRanomReward(Vector3 position) {
    constexpr ResourceType kinds[] = {ResourceType::Meat, ResourceType::Diamond, ResourceType::Stone};
    GenerateReward(kinds[Random::Range(0, static_cast<int>(std::size(kinds)))], position);
}

void RewardPointManager::RemoveReward(SceneObject& point) {
    Return(point, false);
    std::erase(points, &point);
}

void RewardPointManager::OnWorldGenerated() {
    if (Constant::Instance()->getReward()) StartRoutine(SpawnRoutine());
    // exchange sets the flag and yields its old value, so the prop is placed on the first call
    // alone, whether or not rewards are on.
    if (!std::exchange(IsCreateNPC, true)) PlaceNPC();
}

void RewardPointManager::PlaceNPC() {
    Vector3 nearest = DrawPosition();
    // The first draw counts too, so there are at most 1000. Draws at 60, 25 and 9 m stop after the
    // third; if none comes within 10 m, the nearest one found is used.
    for (int draws = 1; draws < mostPropDraws && DistanceToPlayer(nearest) > nearPlayer; ++draws)
        nearest = std::ranges::min(nearest, DrawPosition(), {}, DistanceToPlayer);
    Instantiate(NPC, nearest, noRotation);
}

Routine RewardPointManager::SpawnRoutine() {
    for (;;) {
        co_await WaitUntil(IsPlaying);
        if (const Vector3 position = DrawPosition(); DistanceToPlayer(position) <= nearPlayer) {
            GenerateReward(ResourceType::Bed, position);
            break;
        }
        // One draw a frame: this search has no limit on its draws, and without the wait a run of
        // misses would hold up the frame.
        co_await NextFrame();
    }
    co_await Wait(pauseAfterBed);

    for (;;) {
        co_await WaitUntil(IsPlaying);
        // The bed is in points as well, so with maxPoints at 5 four others join it while it
        // remains.
        if (std::ssize(points) >= maxPoints) {
            Log::Info("点位生成完成");
            co_await Wait(refillInterval);
        } else if (const Vector3 position = DrawPosition(); !IsCrowded(position)) {
            GenerateRanomReward(position);
        } else {
            co_await NextFrame();
        }
    }
}

bool RewardPointManager::IsCrowded(Vector3 position) const {
    // Strictly less, so a point exactly 8 m away does not crowd.
    return std::ranges::any_of(points, [&](const Ref<SceneObject>& point) {
        return Distance(point->transform->Position(), position) < pointSpacing;
    });
}

}  // namespace Rewards
