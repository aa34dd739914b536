/*
 * Turns offers of items into rewarded videos and grants the pack once a video is confirmed.
 * Weapons, armour and resources use popups that take a callback, while food and starter packs use
 * plain panels whose buttons call back into this class. It also picks the canvas for the general
 * panels, and ChangeThePanelState either shows one there or reports the state to the bridge.
 */
#include "publisher/rewards/reward_controller.h"

#include "engine/core/log.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/reward_canvas.h"
#include "publisher/rewards/reward_point_manager.h"

namespace Rewards {
namespace {

using namespace Engine;

constexpr int mainMenuState = 1;

// The panel also stands for the scene: a null Ref means no grant, so it must be set even when
// usePopup is off.
void PlayVideoFor(RewardPack pack, Ref<SceneObject> panel) {
    Constant::Instance()->openVideo([pack, panel] {
        // The scene may have ended before the host answers.
        if (!panel) return;
        Grant(pack);
        panel->SetActive(false);
    });
}

}  // namespace

void RewardController::OnStart() {
    // The host is asked once, so a later change of its answer has no effect here. Test mode
    // answers false and switches the object off.
    isReward = Constant::Instance()->getReward();
    if (!isReward) object->SetActive(false);
}

void RewardController::ShowWeaponReward() {
    if (usePopup) return weaponPopup->ShowDialog(GetWeaponReward);
    // The grant is static and needs no controller; self is captured only to drop a reward that
    // arrives after the controller is gone.
    Constant::Instance()->openVideo([self = Ref(this)] {
        if (self) GetWeaponReward();
    });
}

void RewardController::ShowArmorReward() {
    if (usePopup) return armorPopup->ShowDialog(GetArmorReward);
    Constant::Instance()->openVideo([self = Ref(this)] {
        if (self) GetArmorReward();
    });
}

void RewardController::ShowResourceReward(SceneObject& point, ResourceType type) {
    // Resources go through the popup whatever usePopup says. The point is removed only in this
    // callback, so an offer that isn't completed leaves it on the terrain.
    resourcePopup->ShowDialog(type, [points = pointManager, point = Ref(&point), type] {
        GetResourceReward(type);
        points->RemoveReward(*point);
    });
}

void RewardController::ShowMeatReward() {
    usePopup ? MeatrewardPopup->SetActive(true) : getMeatBtn();
}

void RewardController::getMeatBtn() {
    PlayVideoFor(foodPack, MeatrewardPopup);
}

void RewardController::ShowhelpReward() {
    usePopup ? HelprewardPopup->SetActive(true) : getHelpBtn();
}

void RewardController::getHelpBtn() {
    PlayVideoFor(starterPack, HelprewardPopup);
}

void RewardController::GetWeaponReward() {
    Log::Info("强力武器激励");
    Grant(weaponPack);
}

void RewardController::GetArmorReward() {
    Log::Info("强力防具激励");
    Grant(armorPack);
}

void RewardController::GetResourceReward(ResourceType type) {
    Log::Info("{}资源激励", ToString(type));
    Grant(ResourcePack(type));
}

void RewardController::OnRewardCanvasInit() {
    const Transform* portrait = transform->Find("RewardCanvas_Portrait");
    const Transform* landscape = transform->Find("RewardCanvas_Landscape");
    // Both canvases must be present although only one is used. Otherwise currentCanvas stays as it
    // was, and while it is null ChangeThePanelState just reports states.
    if (!portrait || !landscape) return Log::Error("未找到指定 Canvas ");
    portrait->object->SetActive(isPortrait);
    landscape->object->SetActive(!isPortrait);
    currentCanvas = (isPortrait ? portrait : landscape)->object->GetComponent<RewardCanvas>();
}

void RewardController::ChangeThePanelState(int state, std::string_view panelName) {
    Constant& bridge = *Constant::Instance();
    const bool canShow = isReward && !panelName.empty() && currentCanvas;
    // On the channel "vivo", state 1 is reported at once even with a panel named, while state 2
    // still shows its panel. When a panel is shown, the given state isn't sent; closing the panel
    // may report its own panelState.
    if (canShow && !(state == mainMenuState && bridge.getChannel() == "vivo"))
        currentCanvas->ShowThisRewardPanel(panelName);
    else
        bridge.changeState(state);
}

}  // namespace Rewards
