/*
 * Runs one level entry around a single preference, the highest unlocked level. A press compares
 * the entry's number with it and loads the scene, offers a video that raises the preference to
 * this level, or shows a tip.
 */
#include "publisher/rewards/level_select_btn.h"

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/reward_controller.h"
#include "publisher/shell/localization_manager.h"

using namespace Engine;

namespace {

constexpr std::string_view unlockedPreference = "UnlockLevel";

int HighestUnlocked() {
    return Prefs::GetInt(unlockedPreference, 1);
}

void ShowTip(std::string_view chinese, std::string_view english) {
    Constant::Instance()->showTip(LocalizationManager::GetInstance().Language() == "zh" ? chinese : english);
}

}  // namespace

void LevelSelectBtn::OnStart() {
    if (!lockImg) lockImg = Ref(transform->Find("Lock"))->object;
    if (!buttonNum) buttonNum = Ref(transform->Find("Num"))->object->Require<Text>();
    buttonNum->SetText(std::to_string(levelName));
    if (levelName == 1) {
        lockImg->SetActive(false);
        // The default of 1 covers only a missing key; a stored 0 would keep level 1 shut.
        if (HighestUnlocked() == 0) Prefs::SetInt(unlockedPreference, 1);
    }
    object->Require<Button>().onClick.Add(this, &LevelSelectBtn::LoadSelectScene);
}

void LevelSelectBtn::OnPhysicsStep() {
    // Reading the preference again in each step lets the lock vanish after a video without any
    // message to the button.
    lockImg->SetActive(HighestUnlocked() < levelName);
}

void LevelSelectBtn::LoadSelectScene() {
    if (HighestUnlocked() >= levelName) {
        Scene::Load(std::to_string(levelName));
        Prefs::SetInt("Current_Level", levelName);
    } else if (!Rewards::RewardController::Instance()->isReward) {
        ShowTip("关卡还未解锁", "Levels have not been unlocked");
    } else if (levelName == HighestUnlocked() + 1) {
        // With 3 unlocked, level 4 gets here and level 5 gets the tip below. The callback holds
        // just the number, so it works even after this button is gone.
        Constant::Instance()->openVideo([level = levelName] {
            Log::Info("解锁新关卡");
            Prefs::SetInt(unlockedPreference, level);
        });
    } else {
        ShowTip("请先解锁之前的关卡", "Please unlock the previous level first");
    }
}
