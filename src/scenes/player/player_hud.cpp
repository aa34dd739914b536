// The player's share of the HUD.

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "player/fps_controller.h"
#include "player/hand/hand_item_controller.h"
#include "player/hud/compass.h"
#include "player/hud/crosshair.h"
#include "player/hud/filter_controller.h"
#include "player/hud/health_slider.h"
#include "player/hud/info_player_manager.h"
#include "player/hud/pain_hud.h"
#include "scenes/common/hud.h"
#include "scenes/player/player_parts.h"
#include "shell/root/game_controller.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;
using namespace Widgets;
using KorvoEngine::CCrosshairController;

/// Keeps fingers on buttons and open panels from turning the view or using the hand. It looks for them at the start,
/// when every builder has added its own.
class LookBlockers : public Behaviour {
public:
    explicit LookBlockers(const GameScene& scene) : scene(scene) {}

    // Collects once, so a button or panel created after the start has to be registered by its
    // maker.
    void OnStart() override {
        auto& ignored = scene.game.firstPersonController->touchController.uiObjectsToIgnore;
        // The argument true includes inactive objects. Without it the rotate buttons, which are
        // hidden at the start, would be missed and a tap on them would also reach the world.
        for (const Node& layer : {scene.hud, scene.notices})
            for (const Button* button : layer.object->GetComponentsInChildren<Button>(true))
                ignored.emplace_back(RectTransform::Of(*button->object));
        // A panel is registered as a whole, not by its buttons, so that a finger on its empty
        // parts is held back too.
        for (const Transform* panel : scene.panels.object->transform->Children())
            ignored.emplace_back(RectTransform::Of(*panel->object));
    }

private:
    // A copy, because the scene passed in is a local of BuildMainGame and may be gone by the
    // start. The controller that it refers to is a component and outlives that function.
    GameScene scene;
};

// The order of creation is the order of depth: the water tint lies behind the pain marks, and the
// death shade covers both. The shade starts hidden and with an alpha of 0.
void BuildScreenEffects(Node effects, CPlayerManager& player, Camera& camera) {
    const Node tint = effects.Solid("WaterTint", CFilterController::normalFilter);
    player.hudFilterController = tint.Add<CFilterController>();
    player.hudFilterController->filter = tint;
    player.hudFilterController->cam = camera;

    player.painHud = effects.Group("Pain").Add<CPainHUD>();
    player.painHud->cameraTransform = camera.transform;
    BuildPainHud(*player.painHud);

    player.blackScreen = effects.Solid("DeathShade", Color::Hex(0x140404, 0)).Hidden();
}

// The two parts of a vital that change in play: the icon goes to the pulse component, the number
// to the player.
struct Vital {
    Node icon, number;
};

Vital AddVital(Node vitals, const std::string& name, std::string_view icon, int index) {
    // Each vital is 120 wide with a gap of 8. Armor, at index 2, starts at 256 and ends at 376,
    // the full width of the group, so a fourth vital would need a wider one.
    const Node vital = vitals.Group(name, Left(static_cast<float>(index) * 128, 0, 120, 56));
    // The plate begins 22 from the left and is 7 lower and higher than the icon's edges, so the
    // icon, drawn after it, stands out on three sides.
    vital.Panel("Plate", Fill(22, 7, 0, 7), Surface::Dark);
    return {vital.Picture("Icon", icon, Left(0, 0, 56, 56)),
            vital.Label("Value", "0", Fill(54, 0, 8, 0), 28, Ink::Light)};
}

void BuildVitals(Node hud, CPlayerManager& player) {
    const Node vitals = hud.Group("Vitals", TopLeft(14, 12, 376, 56));
    const Vital health = AddVital(vitals, "Health", Icon::heart, 0);
    const Vital food = AddVital(vitals, "Food", Icon::food, 1);
    const Vital armor = AddVital(vitals, "Armor", Icon::shield, 2);
    player.healthText = health.number;
    player.foodText = food.number;
    player.armorText = armor.number;

    auto& pulses = vitals.Add<CInfoPlayerManager>();
    pulses.healthIcon = health.icon;
    pulses.foodIcon = food.icon;
    pulses.armorIcon = armor.icon;
    pulses.pulseTime = .3f;
    // The pulses are handed to the hand, not to the player, so the player's handPicker must be set
    // by now.
    player.handPicker->InfoPlayerManager = pulses;
}

void BuildCompass(Node hud) {
    const Node plate = hud.Panel("Compass", Top(0, 18, 400, 44), Surface::Dark);
    const Node strip = plate.Group("Strip", Fill(12, 1, 12, 1));
    auto& compass = plate.Add<CCompass>();
    compass.strip = strip.Add<RawImage>();
    compass.strip->texture = Resources::Load<Texture>("UI/Hud/Compass");
    // Belongs to the plate and not to the strip, so it marks the fixed middle of the compass. The
    // bed and the flag are children of the strip.
    plate.Picture("Heading", Icon::down, Top(0, -14, 24, 24), Palette::gold);
    compass.bedIcon = strip.Picture("Bed", Icon::bed, At(0, -14, 36, 36));
    compass.flagIcon = strip.Picture("Flag", Icon::flag, At(0, -14, 36, 36));
}

CHealthSlider& BuildTargetBar(Node hud) {
    // In a group, because the HUD shows and hides its own children as it sees fit.
    const Node bar = hud.Group("Target", Top(0, 70, 170, 26)).Group("Bar").Hidden();
    // Sits on the inner group, whose visibility is separate from that of "Target", the child that
    // the HUD has registered.
    auto& target = bar.Add<CHealthSlider>();
    target.slider = bar.Meter("Meter", Fill(), Palette::gold, 100);
    target.text = bar.Label("Value", "", Fill(), 18, Ink::Light);
    return target;
}

// The weapon controller gets both the cross as an object and the component on it that holds the
// designs. "Classic" is the one design in that list.
void BuildAimingCross(Node hud, CHandItemController& weapons) {
    const Node cross = hud.Group("Crosshair", Sized(48, 48)).Hidden();
    auto& crosshairs = cross.Add<CCrosshairController>();
    auto& design = cross.Group("Classic", Fill()).Add<CCrosshair>();
    design.type = ECrosshairType::Classic;
    BuildCrosshair(design);
    crosshairs.crosshairs.emplace_back(design);
    weapons.crosshair = cross;
    weapons.crosshairs = crosshairs;
    weapons.shotRecoil = 8;  // The lines part by some 15 reference pixels, and close again within a second or two.
}

Node BuildRotateButtons(Node hud, CPlayerManager& player) {
    // The bottom edge at 196 clears the jump button, which reaches up to 44 + 128 = 172. The width
    // is two buttons of 72 with 12 between them.
    const Node buttons = hud.Group("Rotate", BottomRight(24, 196, 156, 72)).Hidden();
    buttons.RoundButton("Next", Icon::rotate, Right(0, 0, 72, 72), Tone::Glass)
        .OnClick(player, &CPlayerManager::SwitchAxisMode, true);
    const ButtonWidget previous = buttons.RoundButton("Previous", Icon::rotate, Left(0, 0, 72, 72), Tone::Glass);
    previous.OnClick(player, &CPlayerManager::SwitchAxisMode, false);
    // Mirrors the icon alone, so both directions share one picture and the button's own rectangle
    // is not flipped.
    previous.icon->transform->SetLocalScale({-1, 1, 1});
    return buttons;
}

}  // namespace

// Reads the player manager, its hand and controller, the hand's weapons and the camera from the
// references set before, which is why BuildPlayer calls it last.
void BuildPlayerHud(const GameScene& scene) {
    CPlayerManager& player = *scene.game.playerManager;
    CHandPicker& hand = *player.handPicker;

    BuildScreenEffects(scene.effects, player, *scene.game.playeraCamera3D);
    BuildVitals(scene.hud, player);
    BuildCompass(scene.hud);
    hand.healthSlider = BuildTargetBar(scene.hud);
    BuildAimingCross(scene.hud, *hand.handWeapon);
    // Filed with the hand's building controls, since the buttons start hidden and nothing here
    // shows them.
    hand.guiBuild.emplace_back(BuildRotateButtons(scene.hud, player).object);

    const auto stick = MakeStick(scene.hud, BottomLeft(0, 0, 284, 300));
    stick->joystickButton->deadZone = .1f;
    hand.joystick = stick->joystickButton;
    MakeVirtualButton(scene.hud, "Jump", Icon::jump, BottomRight(38, 44, 128, 128));

    // LookBlockers looks for Button components, so the stick's whole rectangle of 284 by 300 is
    // registered here, including the empty area around the knob.
    player.fpsController->touchController.uiObjectsToIgnore.emplace_back(stick.Get<RectTransform>());
    // Lives on the player's object and does its work at the start, after the builders that follow
    // this one have added their buttons and panels.
    player.object->AddComponent<LookBlockers>(scene);
}

}  // namespace Scenes
