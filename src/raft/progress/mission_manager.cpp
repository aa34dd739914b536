/*
 * Counts steps towards the current mission, announces its completion and moves on to the next.
 */
#include "raft/progress/mission_manager.h"

#include "engine/ui/text.h"
#include "publisher/shell/localization.h"
#include "raft/items/backpack_system.h"

namespace Raft {
namespace {

// Without a Localization instance the other language is used.
bool IsRussian() {
    const Publisher::Localization* selector = Publisher::Localization::Instance();
    return selector && selector->language == Publisher::SystemLanguage::Russian;
}

}  // namespace

void MissionManager::MissionAction(int id) {
    // The order matters: the count goes up only if the id is that of the current mission, so steps
    // made early are lost.
    if (id != currentMission || ++missionCount.at(id) < missionNeedCount.at(id)) return;
    if (id == Mission::hookLoot) BackpackSystem::instance->AddItems(ItemType::FLOOR, 1);
    ++currentMission;
    missions[id] = true;
    textMission->SetText(IsRussian() ? "Миссия выполнена!" : missionCompleteDescr);
    // Leaves the completion text up for 2 s before the next goal replaces it.
    Invoke(2, [this] { UpdateGUI(); });
}

void MissionManager::UpdateGUI() {
    textMission->SetText((IsRussian() ? missionDescriptionRU : missionDescription).at(currentMission));
    ScalePop(*textMission->object);
}

void MissionManager::LoadCurrentMission(int curMis) {
    if (curMis >= 0 && curMis < std::ssize(missionDescription)) currentMission = curMis;
    UpdateGUI();
}

}  // namespace Raft
