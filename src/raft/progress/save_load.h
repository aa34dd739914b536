#pragma once

#include "engine/core/run_local.h"
#include "raft/common.h"

namespace Raft {

class Chest;
class DayNightCycle;
class Key;

/// The one save slot, in the preference store: day, coins, experience, mission, items, the treasure and what has been
/// built. Everything else starts fresh. It must start after all that it restores.
class SaveLoad : public Behaviour {
public:
    static inline Ref<SaveLoad> instance;
    /// Whether the next play scene restores the save. It outlasts scene loads.
    static inline Engine::RunLocal<bool> isLoad;

    Ref<Text> saveText;  ///< Its parent is the progress panel.
    std::string savingWord = "正在保存游戏", failureText = "保存失败";
    Ref<Key> key;
    Ref<Chest> chest;
    Ref<DayNightCycle> dayCycle;

    static bool HasSave();
    void Save();

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    void Load();
    Routine ShowFailure();

    RoutineHandle display;
};

}  // namespace Raft
