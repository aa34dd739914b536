#pragma once

#include <string_view>

#include "framework/core/singleton.h"
#include "publisher/rewards/reward_popups.h"

class RewardCanvas;

namespace Rewards {

class RewardPointManager;

/// The game scene's offers of items for a rewarded video. Where the host offers no videos it switches its object off,
/// and with it the buttons and panels below.
class RewardController : public KorvoEngine::CSingleton<RewardController> {
public:
    bool usePopup = true;  ///< Offers ask before the video starts.
    Engine::Ref<RewardPointManager> pointManager;
    Engine::Ref<Engine::SceneObject> MeatrewardPopup, HelprewardPopup;  ///< Plain panels, which do not pause.
    Engine::Ref<WeaponRewardPopup> weaponPopup;
    Engine::Ref<ArmorRewardPopup> armorPopup;
    Engine::Ref<ResourceRewardPopup> resourcePopup;
    bool isReward = false;  ///< Videos are on offer; known from the start on.

    // The publisher's general panels.
    bool isDelayShows = true;  ///< Their close buttons come late.
    bool isShowAni = true;     ///< They and their close buttons grow in.
    bool isPortrait = true;
    Engine::Ref<RewardCanvas> currentCanvas;

    void ShowWeaponReward();
    void ShowArmorReward();
    /// A watched video also takes `point` off the terrain.
    void ShowResourceReward(Engine::SceneObject& point, ResourceType type);

    /// The food pack, and its panel's two buttons.
    void ShowMeatReward();
    void getMeatBtn();
    void nogetMeatBtn() { MeatrewardPopup->SetActive(false); }

    /// The starter pack, and its panel's two buttons.
    void ShowhelpReward();
    void getHelpBtn();
    void nogetHelpBtn() { HelprewardPopup->SetActive(false); }

    /// Chooses between the children "RewardCanvas_Portrait" and "RewardCanvas_Landscape".
    void OnRewardCanvasInit();
    /// Shows the named general panel if it can, and otherwise reports the state.
    void ChangeThePanelState(int state, std::string_view panelName = {});

    void OnStart() override;

private:
    static void GetWeaponReward();
    static void GetArmorReward();
    static void GetResourceReward(ResourceType type);
};

}  // namespace Rewards
