#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "framework/core/pool.h"
#include "publisher/rewards/reward_items.h"
#include "world/game_behaviour.h"

namespace Rewards {

/// On the root of a reward point's template. `RewardPointManager` keeps its pool.
class RewardPointPoolId : public KorvoEngine::CPoolIdBase {
public:
    ResourceType poolId = ResourceType::Bed;

    int GetId() const override { return static_cast<int>(poolId); }
    /// Throws: it has none.
    KorvoEngine::CPoolControllerBase* GetPoolController() override;
};

/// Offers its resource when the player walks into it, and vanishes when the player is far away.
class RewardPointTrigger : public Engine::Behaviour, public Engine::TriggerListener {
public:
    ResourceType type = ResourceType::Bed;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnPhysicsStep() override;
};

/// Keeps a few reward points on the terrain around the player, a bed first. They are not saved.
class RewardPointManager : public Vornhold::CGameBehaviour {
public:
    int maxPoints = 5;
    std::vector<Engine::Template> templates;  ///< One for each `ResourceType`.
    Engine::Template NPC;                     ///< A prop that is placed near the player once, videos or not.

    /// In the order in which they were placed.
    const std::vector<Engine::Ref<Engine::SceneObject>>& pointList() const { return points; }

    void OnWorldGenerated();

    /// Throws for a type without a template.
    void GenerateReward(ResourceType type, Engine::Vector3 position);
    /// Of any type but the bed.
    void GenerateRanomReward(Engine::Vector3 position);
    void RemoveReward(Engine::SceneObject& point);

    /// Null when no pool has that id.
    RewardPointPoolId* Get(int id, bool setActive);
    /// Ignores what is not from one of the pools.
    void Return(KorvoEngine::CPoolIdBase* point, bool toHolder);
    void Return(Engine::SceneObject& point, bool toHolder) {
        Return(point.GetComponent<KorvoEngine::CPoolIdBase>(), toHolder);
    }

    void OnCreate() override { Init(); }

private:
    void Init();
    void PlaceNPC();
    Engine::Routine SpawnRoutine();
    bool IsCrowded(Engine::Vector3 position) const;

    KorvoEngine::IntDictionary<KorvoEngine::CResourcesPool> poolDatabase;
    std::vector<Engine::Ref<Engine::SceneObject>> points;
    bool IsCreateNPC = false;
};

}  // namespace Rewards
