/*
 * Builds the offers that trade a video for items, resources or health, and the figures that stand
 * for rewards in the world. BuildRewards makes the RewardController first, because the HUD buttons
 * and the plain panels fetch it from their parent node to bind their clicks. AddOffer makes each
 * offer's hidden screen, which then becomes either a popup with a menu id or a plain panel that
 * the controller holds. The code here only creates and wires objects; what a click does lies in
 * the bound methods.
 */
#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/physics/layers.h"
#include "engine/resources/resources.h"
#include "player/player_manager.h"
#include "publisher/rewards/ad_health_controller.h"
#include "publisher/rewards/reward_canvas.h"
#include "publisher/rewards/reward_controller.h"
#include "publisher/rewards/reward_point_manager.h"
#include "publisher/shell/buttons.h"
#include "scenes/main_game/game_scene.h"
#include "scenes/shell/shell_widgets.h"
#include "shell/menus/ui_hud.h"
#include "shell/root/game_controller.h"
#include "world/blocks/config_blocks.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Rewards;
using namespace Vornhold;
using namespace Widgets;

constexpr float pointRadius = .7f;  ///< Metres.

/// Shows an item's icon. Which texture pack that comes from is not known while the scene is built.
class ItemIcon : public Component {
public:
    EBlockType type = EBlockType::None;

    // Reads `type` at the moment of enabling, so a later change to it shows only after the next
    // one.
    void OnEnable() override { object->Require<Image>().SetSprite(CConfigBlocks::GetBlockSprite(type)); }
};

/// A hidden screen that offers something for a video.
struct Offer {
    Node screen;
    Node showcase;
    ButtonWidget yes, no;
};

// `name` is the stem of the object's name and of two text keys: "Food" gives "FoodOffer",
// "Reward.Food" and "Reward.FoodText". Yes and No come back unbound, and the caller has to wire
// them.
Offer AddOffer(const Node& layer, const std::string& name) {
    const Node screen = layer.Dimmer(name + "Offer").Hidden();
    const Node body = screen.Window("Window", Translated("Reward." + name), 680, 430, false).body;
    body.Label("Message", Translated("Reward." + name + "Text"), TopBand(0, 74), 26);
    // Braces evaluate from left to right, so the showcase, Yes and No are created in that order.
    // The buttons' centres are 300 apart and each is 270 wide, which leaves a gap of 30.
    return {screen, body.Panel("Showcase", TopBand(82, 132, 40), Surface::Inset),
            body.Button("Yes", Translated("HelpPack.Claim"), Bottom(150, 2, 270, 78), Tone::Orange, Icon::video),
            body.Button("No", Translated("HelpPack.No"), Bottom(-150, 2, 270, 78), Tone::Wood)};
}

// The row fills the whole showcase, so several rows in one showcase overlap. The row is returned
// for callers that must tell such rows apart, as the resource popup does with its four.
Node AddItems(const Node& showcase, std::string name, RewardPack pack) {
    const Node row = showcase.Row(std::move(name), Fill(), 16);
    for (const RewardItem& item : pack) {
        const SlotWidget slot = row.Slot("Item", Sized(104, 104), false);
        slot.background->SetSprite(SpriteOf(Surface::SlotLit));
        slot.icon.Add<ItemIcon>().type = item.type;
        slot.label->SetText(fmt::format("×{}", item.amount));
    }
    return row;
}

// `Popup` needs the methods OnClickYes and OnClickNo. Both answers go to the popup itself, unlike
// those of AddPackPanel, which go to the controller.
template <class Popup>
Popup& MakePopup(const GameScene& scene, const Offer& offer, EGameMenuId id) {
    auto& popup = AddMenu<Popup>(offer.screen, *scene.game.menuManager, id);
    offer.yes.OnClick(popup, &Popup::OnClickYes);
    offer.no.OnClick(popup, &Popup::OnClickNo);
    return popup;
}

template <class Popup>
Popup& AddPackPopup(const GameScene& scene, const std::string& name, RewardPack pack, EGameMenuId id) {
    const Offer offer = AddOffer(scene.menus, name);
    AddItems(offer.showcase, "Items", pack);
    return MakePopup<Popup>(scene, offer, id);
}

ResourceRewardPopup& AddResourcePopup(const GameScene& scene) {
    const Offer offer = AddOffer(scene.menus, "Resource");
    auto& popup = MakePopup<ResourceRewardPopup>(scene, offer, EGameMenuId::Popup_Resource);
    // Makes one row for each kind of resource, named after it, in the same showcase. The popup
    // gets all four rows, so one screen and one menu id serve every kind.
    const auto picture = [&](ResourceType type) {
        return AddItems(offer.showcase, ToString(type), ResourcePack(type));
    };
    popup.BedReward = picture(ResourceType::Bed);
    popup.MeatReward = picture(ResourceType::Meat);
    popup.DiamoneReward = picture(ResourceType::Diamond);
    popup.StoneReward = picture(ResourceType::Stone);
    return popup;
}

Node AddPackPanel(const GameScene& scene, const Node& home, const std::string& name, RewardPack pack,
                  void (RewardController::*accept)(), void (RewardController::*decline)()) {
    // `home` must already carry the RewardController, which receives both answers through the two
    // member pointers.
    const Offer offer = AddOffer(home, name);
    AddItems(offer.showcase, "Items", pack);
    offer.yes.OnClick(home.Get<RewardController>(), accept);
    offer.no.OnClick(home.Get<RewardController>(), decline);
    scene.KeepFromPlayer(offer.screen);  // The game goes on under a plain panel.
    return offer.screen;
}

void AddVideoBadge(const Node& button) {
    button.Picture("Badge", Icon::video, BottomRight(-4, -4, 30, 30), Palette::gold);
}

void AddOfferButtons(const GameScene& scene, const Node& home) {
    const Node row = home.Row("Offers", TopRight(14, 94, 280, 64), 8);
    // The row hangs under `home` and not under the HUD, so it has to be entered in the HUD's list
    // by hand to be treated as one of its objects.
    scene.game.hudMenu->hudObjects.push_back(row.object);
    const auto add = [&](std::string name, std::string_view icon, void (RewardController::*show)()) {
        AddVideoBadge(row.RoundButton(std::move(name), icon, Sized(touchSize, touchSize), Tone::Glass)
                          .OnClick(home.Get<RewardController>(), show));
    };
    // Names differ between the offers and the controller: Food is its meat reward and Starter its
    // help reward, here as in BuildRewards.
    add("Weapon", Icon::sword, &RewardController::ShowWeaponReward);
    add("Armor", Icon::shield, &RewardController::ShowArmorReward);
    add("Food", Icon::food, &RewardController::ShowMeatReward);
    add("Starter", Icon::gift, &RewardController::ShowhelpReward);
}

/// The publisher's general panel, with its two video buttons above each other or side by side.
void AddRewardCanvas(const GameScene& scene, const Node& home, bool portrait) {
    const Node root = home.Group(portrait ? "RewardCanvas_Portrait" : "RewardCanvas_Landscape");
    auto& canvas = root.Add<RewardCanvas>();
    scene.KeepFromPlayer(root.Dimmer("RewardPanel").Hidden());

    const WindowWidget window =
        root.Window("Gift", Translated("Reward.Gift"), portrait ? 440 : 680, portrait ? 480 : 390);
    auto& panel = window.Add<RewardPanel>();
    // The list does not exist until emplace() creates it empty; this window, hidden, becomes its
    // first entry.
    canvas.rewardPanels.emplace().push_back(window.Hidden());
    window.close.object->name = "CloseBtn";
    // std::ref hands the handlers this very panel and not a copy. The panel sits on the window
    // that holds the buttons, so it is there as long as they are.
    window.close.OnClick(canvas, &RewardCanvas::OnCloseBtnClick, std::ref(panel));
    window.body.Picture("Picture", Icon::gift, Top(0, 10, 160, 160));

    // Portrait stacks the buttons: 78 + 12 + 78 = 168, the height of the band. Landscape puts them
    // side by side: 290 + 12 + 290 = 592, which fits its window of 680 but not the portrait one of
    // 440.
    const Node buttons = window.body.Grid("Buttons", BottomBand(2, portrait ? 168 : 78), 12, portrait ? 1 : 2);
    buttons.Button("Get", Translated("HelpPack.Claim"), Sized(290, 78), Tone::Green, Icon::video)
        .OnClick(canvas, &RewardCanvas::OnGetRewardBtnClick, std::ref(panel));
    buttons.Button("Double", Translated("Reward.Double"), Sized(290, 78), Tone::Orange, Icon::video)
        .OnClick(canvas, &RewardCanvas::OnDoubleRewardBtnClick, std::ref(panel));
}

void AddHealthOffer(const GameScene& scene) {
    const Offer offer = AddOffer(scene.menus, "Health");
    // The label takes its number from the controller's constant, so a change of the reward changes
    // the text as well.
    offer.showcase.Picture("Heart", Icon::heart, At(-70, 0, 100, 100));
    offer.showcase.Label("Amount", fmt::format("+{}", CAdHealthController::healthReward), At(66, 0, 160, 100), 64,
                         Ink::Light);

    // In a group of its own, because the HUD switches its direct children on.
    const ButtonWidget button =
        scene.hud.Group("LowHealth").Button("Heal", "+", TopLeft(16, 78, 150, touchSize), Tone::Orange, Icon::heart);
    AddVideoBadge(button);
    auto& pulse = button.Add<ButtonScaleEff>();
    pulse.pulseEndValue = 1.06f;
    pulse.pulseStepDelay = .06f;

    // The controller lives on the heal button, which starts hidden. The player manager therefore
    // gets a direct reference to it below.
    auto& controller = button.Add<CAdHealthController>();
    controller.healthText = button.label;
    controller.healthPopup = MakePopup<HealthRewardPopup>(scene, offer, EGameMenuId::Popup_Health);
    button.OnClick(controller, &CAdHealthController::ButtonShowAdAction).Hidden();
    scene.game.playerManager->healthAdButtonController = controller;
}

/// Stands a model, playing its clip "Idle", on the floor of the cell in whose middle `root` is.
void AddFigure(SceneObject& root, const std::string& name) {
    // The name is part of the path: "Pedlar" loads "Models/Rewards/Pedlar". A new resource type
    // needs a model under its ToString name, with a clip called "Idle".
    const auto model = Resources::Load<Model>("Models/Rewards/" + name);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", model->Clip("Idle"));
    model->AddTo(root, Axis::down * .5f).AddComponent<Animator>().SetController(controller);
}

Template PointTemplate(ResourceType type) {
    // The function is kept in the template and can run long after this call has returned, so it
    // captures `type` by value.
    return {"RewardPoint" + ToString(type), [type](SceneObject& root) {
                AddFigure(root, ToString(type));
                root.SetLayer(Layers::Number("Ignore Raycast"));
                auto& reach = root.AddComponent<SphereCollider>();
                // As a trigger the sphere reports contact but does not block the way.
                reach.SetTrigger(true);
                reach.SetRadius(pointRadius);
                // The trigger and the pool id get the same type, so the two agree about every
                // point.
                root.AddComponent<RewardPointTrigger>().type = type;
                root.AddComponent<RewardPointPoolId>().poolId = type;
            }};
}

RewardPointManager& AddPointManager() {
    // The manager has an object of its own, apart from the reward screens. The four point
    // templates are added in the order of the list; the pedlar is kept separately and has a figure
    // but no trigger.
    auto& manager = SceneObject::Create("RewardPoints").AddComponent<RewardPointManager>();
    for (const ResourceType type : {ResourceType::Bed, ResourceType::Meat, ResourceType::Diamond, ResourceType::Stone})
        manager.templates.push_back(PointTemplate(type));
    manager.NPC = {"Pedlar", [](SceneObject& root) { AddFigure(root, "Pedlar"); }};
    return manager;
}

}  // namespace

// `scene.game` must already have its menu manager, HUD menu and player manager, since the steps
// below go through them.
void BuildRewards(const GameScene& scene) {
    // Not on the HUD, which would switch the object on again after it has switched itself off.
    const Node home = scene.notices.Group("RewardController");
    auto& rewards = home.Add<RewardController>();
    // AddPointManager runs once, and the controller and the game share the one manager that it
    // returns.
    rewards.pointManager = scene.game.rewardPointManager = AddPointManager();

    AddOfferButtons(scene, home);
    // Weapon, armor and resource offers are popups with ids in the menu manager. Food and starter
    // are plain panels without an id, so the controller keeps their screens.
    rewards.weaponPopup = AddPackPopup<WeaponRewardPopup>(scene, "Weapon", weaponPack, EGameMenuId::Popup_Weapon);
    rewards.armorPopup = AddPackPopup<ArmorRewardPopup>(scene, "Armor", armorPack, EGameMenuId::Popup_Armor);
    rewards.resourcePopup = AddResourcePopup(scene);
    rewards.MeatrewardPopup =
        AddPackPanel(scene, home, "Food", foodPack, &RewardController::getMeatBtn, &RewardController::nogetMeatBtn);
    rewards.HelprewardPopup = AddPackPanel(scene, home, "Starter", starterPack, &RewardController::getHelpBtn,
                                           &RewardController::nogetHelpBtn);

    // Both layouts are built in advance, each with its own canvas component, and `isPortrait`
    // starts with the landscape one.
    AddRewardCanvas(scene, home, true);
    AddRewardCanvas(scene, home, false);
    rewards.isPortrait = false;
    // Runs when the level reports ready and not during building, by which time both canvases
    // exist.
    scene.game.OnLevelReady.Add(&rewards, &RewardController::OnRewardCanvasInit);

    AddHealthOffer(scene);
}

}  // namespace Scenes
