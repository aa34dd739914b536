#pragma once

#include <functional>

#include "publisher/rewards/reward_items.h"
#include "shell/menus/menus.h"

namespace Rewards {

/// Asks whether the player wants a reward for a video. It pauses the game until the video is confirmed or the player
/// declines.
class RewardPopup : public Vornhold::CMenuPopupVH {
public:
    using Action = std::function<void()>;

    /// Asked again while it shows, it only takes the new actions.
    void ShowDialog(Action yes, Action no = nullptr);

    virtual void OnClickYes();
    void OnClickNo();

protected:
    /// Fits the popup to the offer just before it opens.
    virtual void ShowOffer() {}

private:
    void Finish(Action outcome);

    Action Action_Yes, Action_No;
};

class WeaponRewardPopup : public RewardPopup {};

class HealthRewardPopup : public RewardPopup {};

class ArmorRewardPopup : public RewardPopup {
public:
    void OnClickYes() override;
};

/// The popup of the reward points, which shows the picture of the resource on offer.
class ResourceRewardPopup : public RewardPopup {
public:
    Engine::Ref<Engine::SceneObject> BedReward, MeatReward, DiamoneReward, StoneReward;
    ResourceType Type = ResourceType::Bed;

    void ShowDialog(ResourceType type, Action yes, Action no = nullptr);

protected:
    void ShowOffer() override;
};

}  // namespace Rewards
