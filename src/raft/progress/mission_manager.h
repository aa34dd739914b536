#pragma once

#include <array>

#include "raft/common.h"

namespace Raft {

/// The missions that the game counts. The one after these is the last, and only shows its text.
namespace Mission {
inline constexpr int hookLoot = 0, placeFloor = 1, placeWall = 2, plantTree = 3;
}

/// A fixed chain of goals, of which only the current one counts.
class MissionManager : public Behaviour {
public:
    static inline Ref<MissionManager> instance;

    int currentMission = 0;
    std::array<int, 16> missionCount{};  ///< Steps made, by mission.
    std::array<bool, 16> missions{};     ///< Done, by mission.
    std::vector<int> missionNeedCount;
    std::vector<std::string> missionDescription, missionDescriptionRU;
    std::string missionCompleteDescr;
    Ref<Text> textMission;

    /// Counts one step of a mission.
    void MissionAction(int id);
    /// Shows the current mission's text.
    void UpdateGUI();
    /// Ignores a mission that does not exist.
    void LoadCurrentMission(int curMis);

    void OnCreate() override { instance = this; }
    void OnStart() override { UpdateGUI(); }
};

}  // namespace Raft
