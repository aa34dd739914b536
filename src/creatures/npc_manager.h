#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "creatures/enemy_wave_manager.h"
#include "creatures/npc_base.h"
#include "framework/core/pool.h"
#include "tables/config_npc.h"

namespace Vornhold {

struct SerializedNPCs;

/// Files a creature template in the pool of its type.
class CNpcPoolId : public KorvoEngine::CPoolIdBase {
public:
    ENpcType poolId = ENpcType::None;

    int GetId() const override { return static_cast<int>(poolId); }
    /// Throws: a creature goes back through `CNpcBase::Remove`.
    KorvoEngine::CPoolControllerBase* GetPoolController() override;
};

/// What is tested before a creature is made.
struct SSpawnChecks {
    bool checkDistances = false;    ///< Not near the bed, and not near the player while in view.
    bool checkDownBlocks = false;   ///< It stands on one of the spawning blocks.
    bool fixHeight = false;         ///< If it does not, it is moved down onto the next one.
    bool ignoreConditions = false;  ///< It is made even when the debug settings switch creatures off.
};

/// The creature population: it spawns creatures up to a limit, parks those whose ground is not shown yet, removes
/// those whose ground is gone, and saves and restores them all. Every refused spawn gives null.
class CNpcManager : public CGameBehaviour {
public:
    float spawningTimer = 0.f;               ///< Seconds between spawns near the player; 0 for none.
    std::vector<EBlockType> spawningBlocks;  ///< What a creature may appear on.
    KorvoEngine::CPoolControllerBase poolManager;

    /// Starts spawning near the player.
    void OnWorldGenerated();

    /// A random creature on the top block of a freshly generated column.
    CNpcBase* GenerateRandomNpcOnBlock(int x, int y, int z);
    CNpcBase* GenerateRandomNPC(ENpcCategory pCategory, Engine::Vector3 pPosition, SSpawnChecks checks);
    CNpcBase* GenerateRandomNPC(Engine::Vector3 pPosition, SSpawnChecks checks);
    /// A standing, unhurt creature that faces a random way.
    CNpcBase* GenerateNPC(ENpcType pNpcType, Engine::Vector3 pPosition, SSpawnChecks checks = {});
    CNpcBase* GenerateNPC(CSerializedNPC record, SSpawnChecks checks = {});

    /// Drops the creature from all lists and returns it to its pool. For `CNpcBase::Remove`.
    void OnNpcDied(CNpcBase& npc);
    /// The chunk with that origin has got its first mesh.
    void OnChunkLoaded(CPosition3 pChunkPos);
    /// Removes the creatures in and above the chunk with that origin.
    void RemoveNpcsAtChunk(CPosition3 pChunkPos);

    void OnDayStart();
    void OnNightStart();
    void OnPause(bool pValue);

    /// For that many seconds of play, enemies that are not after the player yet leave the player alone.
    void IgnorePlayerFor(float pDuration);
    void StopIgnoringPlayer() { SetCanAttackAtPlayerToAllZombies(true); }
    void SetCanAttackAtPlayerToAllZombies(bool pValue);

    /// Every creature in play, parked ones too, oldest first.
    const std::vector<CNpcBase*>& NpcList() const { return npcList; }
    /// Oldest first. "Alive" means active here, so the dying count.
    std::vector<CNpcBase*> GetNpcsByType(ENpcType pType, bool pAliveOnly) const;
    /// Newest first.
    template <class T>
    std::vector<T*> GetNpcsByType(bool pAliveOnly) const {
        std::vector<T*> found;
        for (auto npc = npcList.rbegin(); npc != npcList.rend(); ++npc) {
            T* match = dynamic_cast<T*>(*npc);
            if (match && (!pAliveOnly || match->IsActive())) found.push_back(match);
        }
        return found;
    }

    /// The limit, which follows the render distance.
    int MaxNpcCount() const;
    ENpcCategory RandomCategory() const;
    static Engine::Quaternion RandomHorizontalRotation();

    /// The creatures that are active and alive.
    SerializedNPCs Save() const;
    void Load(const SerializedNPCs& pNpcData, int pVersion);

    void OnCreate() override { poolManager.Init(); }

private:
    using Candidates = std::vector<std::pair<ENpcType, SNpcGeneratorData>>;

    Candidates PossibleNpcsToGenerate() const;
    static ENpcType GetRandomNPC(const Candidates& candidates);
    /// Whether the spawning loop draws again. Mind the sense: it is true for a place that is too far from the player.
    static bool PositionTooCloseToPlayer(Engine::Vector3 position);
    Engine::Routine SpawningRoutine();
    Engine::Routine IgnoringRoutine(float duration);
    bool IsClearOfPlayerAndBed(ENpcType type, Engine::Vector3 position) const;
    /// Where the creature would stand on a spawning block; none when it cannot.
    std::optional<Engine::Vector3> FindSupport(ENpcType type, Engine::Vector3 position, bool fixHeight) const;
    /// Removes a creature that has appeared inside something, and is false then.
    bool OnNpcGenerated(CNpcBase& npc);

    Engine::RoutineHandle ignoring;
    // The pools own the creatures, and outlive these lists.
    std::vector<CNpcBase*> npcList;
    Position2Map<std::vector<CNpcBase*>> npcToActivate;  ///< Parked creatures by the origin of their chunk column.
    CEnemyWaveManager waveManager{CConfigNPC::EnemyWaveManager(), *this};
};

}  // namespace Vornhold
