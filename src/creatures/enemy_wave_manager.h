#pragma once

namespace Vornhold {

class CEnemyWaveTable;
class CNpcManager;

/// Sends each night's wave of enemies after the player, and calls it off in the morning.
class CEnemyWaveManager {
public:
    CEnemyWaveManager(const CEnemyWaveTable& waves, CNpcManager& npcManager) : waves(waves), npcManager(npcManager) {}

    /// Tonight's enemies appear on one circle around the player and give chase.
    void SpawnEnemies();
    /// Chasers give up; of the idle enemies, as many vanish as last night's wave had, the farthest first.
    void HideEnemies();

private:
    struct NearNpcComparer;

    const CEnemyWaveTable& waves;
    CNpcManager& npcManager;
};

}  // namespace Vornhold
