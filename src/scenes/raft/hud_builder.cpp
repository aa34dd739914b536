/*
 * Lays out the instruments and controls that stay over the view during play. BuildHud gives the
 * same layer to one builder after another. Each makes widgets and connects them both ways: clicks
 * are bound to methods of the systems in Game, and references to the widgets are stored in those
 * systems so that they can show, hide or rewrite them later. Widgets that depend on a situation
 * start hidden. The panels and the treasure chest have to exist before this runs.
 */
#include "engine/audio/audio_source.h"
#include "raft/player/touch_controls.h"
#include "scenes/raft/game_parts.h"
#include "scenes/raft/templates.h"

namespace Scenes::RaftGame {

using namespace Engine;
using namespace Widgets;
using Raft::ItemType;

namespace {

/// What lies over the whole view, behind the instruments.
void BuildOverlays(Game& game, const Node& hud) {
    // The pad is the first child of the layer, so that buttons added later lie over it and get
    // their touches before it does.
    hud.TouchArea("LookPad").Add<Raft::LookPad>().controller = game.controller;

    const Node bubbles = hud.Group("Bubbles").Hidden();
    // One group serves three ends: it carries the system, is the parent given to it for the
    // bubbles, and is what the vitals hold to show or hide the lot.
    auto& source = bubbles.Add<Raft::BubbleSystem>();
    source.bubble = Templates::Bubble();
    source.mainCanvas = bubbles;
    game.vitals.bubbles = bubbles;
    // It is left active but fully transparent, so a flash takes no more than a change of colour.
    game.vitals.redscreenP = hud.Solid("RedFlash", Color::red.WithAlpha(0));

    hud.Picture("Crosshair", Icon::crosshair, Sized(34, 34), Color::white.WithAlpha(.85f));
    const auto blockBar = hud.Bar("BlockBar", At(0, -48, 160, 24), Palette::orange);
    blockBar.Hidden();
    game.attack.healthSlider = blockBar;
}

void BuildVitals(Game& game, const Node& hud) {
    const Node bars = hud.Panel("Vitals", TopLeft(12, 10, 250, 112), Surface::Dark);
    const Node offers = hud.Row("Refills", TopLeft(14, 130, 250, touchSize), 14, Align::Left);
    float y = 7;
    // Each call adds one line to the panel and one refill button to the row beneath. The height is
    // captured by reference and moves on by 33, so the bars start at 10, 43 and 76, and the last
    // ends at 102, inside the panel's 112.
    const auto addVital = [&](const std::string& name, std::string_view icon, Color color,
                              void (Raft::Ads::*refill)()) {
        bars.Picture(name + "Icon", icon, TopLeft(9, y, 32, 32));
        const Ref<Image> bar = bars.Bar(name, TopLeft(46, y + 3, 194, 26), color);
        y += 33;
        // The button starts hidden and its object is returned with the bar, so that the vitals can
        // offer a refill when they choose.
        const Node offer = offers.RoundButton(name + "Refill", icon, Sized(touchSize, touchSize), Tone::Glass)
                               .OnClick(game.ads, refill)
                               .Hidden();
        AddVideoBadge(offer);
        offer.Add<Raft::ButtonScaling>();
        return std::pair(bar, Ref(*offer.object));
    };
    Raft::PlayerVitals& vitals = game.vitals;
    // The tie stores both halves of the pair at once, so a bar and its refill button come from the
    // same call and cannot be mixed up.
    std::tie(vitals.healthSlider, vitals.healthRew) =
        addVital("Health", Icon::heart, Palette::red, &Raft::Ads::HealthReward);
    std::tie(vitals.hungerSlider, vitals.hungerRew) =
        addVital("Hunger", Icon::food, Palette::orange, &Raft::Ads::HungerReward);
    std::tie(vitals.oxygenSlider, vitals.oxyRew) =
        addVital("Oxygen", Icon::bubbles, Palette::blue, &Raft::Ads::OxygenReward);
}

void BuildProgress(Game& game, const Node& hud) {
    const Node mission = hud.Panel("Mission", Top(0, 10, 540, 72), Surface::Dark);
    mission.Picture("Flag", Icon::flag, Left(12, 0, 44, 44));
    // The text is empty here because game.missions holds the label and fills it in.
    game.missions.textMission = mission.Label("Text", "", Fill(62, 5, 14, 5), 23, Ink::Light);

    const Node compass = hud.Picture("Compass", "Raft/UI/Compass", TopLeft(277, 8, 78, 78));
    game.compass.missionLayer = compass.Picture("Arrow", "Raft/UI/CompassArrow", Fill());
    game.compass.player = game.player.transform;

    const auto level = hud.Bar("Experience", Bottom(30, 14, 280, 28), Palette::green);
    // The starting values agree with each other: an empty bar, 0 of 15 points and level 1.
    level->SetFillAmount(0);
    game.experience.fillExp = level;
    game.experience.expText = level.Label("Points", "0/15", Fill(), 19, Ink::Light);
    game.experience.lvlText = level.Label("Level", "Lv 1", Left(-108, 0, 100, 36), 26, Ink::Gold, Align::Right);
}

void BuildClock(Game& game, const Node& hud) {
    const Node clock = hud.Group("Clock", TopRight(10, 86, 74, 74));
    // The clock is handed the dial alone. The frame is added afterwards, so it lies on top and
    // stays still when the dial moves.
    game.clock.dayNightUI = clock.Picture("Dial", "Raft/UI/Dial", Fill());
    clock.Picture("Frame", "Raft/UI/DialFrame", Fill());
    game.clock.curDay = hud.Label("Day", "Day: 1", TopRight(90, 106, 84, 34), 22, Ink::Light, Align::Right);
}

void BuildTopButtons(Game& game, const Node& hud, const Panels& panels) {
    // The top row is spaced by hand from the right edge: 12 plus a width of 70 and a gap of 10
    // gives 92 for the shop, and the same step gives 172 for the wallet. A change of one width
    // shifts the rest.
    hud.RoundButton("OpenMenu", Icon::menu, TopRight(12, 10, 70, 70))
        .OnClick(Shows(panels.menu))
        .OnClick(game.menu, &Raft::MenuManager::changestate5);
    hud.RoundButton("OpenShop", Icon::chest, TopRight(92, 10, 70, 70), Tone::Orange).OnClick(Shows(panels.shop));

    const Node wallet = hud.Panel("Wallet", TopRight(172, 10, 180, 46), Surface::Dark);
    wallet.Picture("Coin", Icon::coin, Left(6, 0, 38, 38));
    game.shop.coinsTxt = wallet.Label("Coins", "0", Fill(46, 2, 12, 2), 28, Ink::Gold);

    const auto offer = hud.Button("FreeCoins", "+200", TopRight(198, 64, 154, touchSize), Tone::Glass, Icon::coin)
                           .OnClick(game.ads, &Raft::Ads::CoinsRewGame);
    AddVideoBadge(offer);
    // These are the label and icon of the offer itself, not of the wallet, whose number belongs to
    // game.shop.
    game.ads.coinsTxt = offer.label;
    game.ads.imgCoin = offer.icon;
}

void BuildNotices(Game& game, const Node& hud) {
    const auto notice = hud.Panel("Notice", TopLeft(12, 206, 150, 64), Surface::White);
    // The notice appears over the look pad, so it must let touches through or turning the view
    // would stall beneath it.
    notice->raycastTarget = false;
    notice.Hidden();
    // The sound sits on the notice and plays whenever that is enabled, so showing the panel is
    // enough to hear it. The notice is hidden first, so that building the scene stays silent.
    AddSound(*notice.object, "Raft/Pickup").playOnEnable = true;
    game.notices.msgPanel = notice;
    game.notices.itemImage = notice.Picture("Icon", "", Left(8, 0, 56, 56));
    game.notices.msgTextPlus = notice.Label("Plus", "+", Left(68, 0, 22, 44), 30, Ink::Light);
    game.notices.msgText = notice.Label("Count", "", Fill(92, 8, 6, 8), 30, Ink::Light, Align::Left);

    const ToastWidget hint = hud.Toast("KeyHint", At(0, -96, 620, 52), 24);
    hint.label->SetText(Say("宝箱锁着。跟着罗盘去找钥匙！", "Locked. Follow the compass to the key!"));
    // The chest is reached through game.saves, so BuildIslands must have run by now. The hint
    // stays hidden until the chest shows it.
    game.saves.chest->panelKey = hint.Hidden();
}

/// It takes no more than a strip of the view, so that it does not spoil the first throw.
void BuildStarterPack(Game& game, const Node& hud) {
    // One number picks both the items pictured on the card and the reward that is asked for, so
    // the two cannot differ.
    constexpr int pack = 4;
    const Node card = hud.Panel("StarterPack", Top(0, 88, 540, 104)).Hidden();
    card.Add<Raft::ButtonShowTween>();
    card.Label("Title", Say("新手礼包", "Starter pack"), Left(22, 0, 122, 70), 25);
    const Node items = card.Row("Items", Left(150, 0, 190, 60), 4);
    for (const Raft::ItemStack& stack : Raft::Ads::SmallPack(pack)) AddStack(items, stack, 58);
    // Taking the pack asks for the reward and also closes the card, while the close button next to
    // it only closes.
    card.Button("Take", "", Right(94, 0, 96, 66), Tone::Green, Icon::video)
        .OnClick(game.ads, &Raft::Ads::ShopReward, pack)
        .OnClick(Shows(card, false));
    card.RoundButton("Close", Icon::close, Right(20, 0, touchSize, touchSize), Tone::Red).OnClick(Shows(card, false));
    // The component sits on the rules object and not on the card, so it does not depend on an
    // object that starts hidden.
    game.rules.AddComponent<Raft::ShowStarterPack>().starterPack = card;
}

void BuildControls(Game& game, const Node& hud, const Panels& panels) {
    // The touch area of 280 by 260 is larger than the ring of 180, so a thumb that lands beside
    // the ring still steers. MoveStick therefore sits on the area.
    const Node area = hud.TouchArea("Stick", BottomLeft(0, 0, 280, 260));
    const StickWidget stick = area.Stick("Ring", Sized(180, 180));
    auto& mover = area.Add<Raft::MoveStick>();
    mover.ring = stick;
    mover.knob = stick.knob;

    const ButtonWidget attack =
        hud.RoundButton("Attack", "Raft/Icons/HAND", BottomRight(134, 20, 128, 128), Tone::Glass);
    attack.Add<Raft::HoldButton>().buttonName = "Fire1";
    // The hand is just the first picture. The attack system holds this icon and can swap it for
    // another weapon's.
    game.attack.curWeapon = attack.icon;
    const Node jump = hud.RoundButton("Jump", Icon::jump, BottomRight(18, 16, 104, 104), Tone::Glass);
    jump.Add<Raft::HoldButton>().buttonName = "Jump";

    hud.RoundButton("OpenBackpack", Icon::backpack, BottomRight(26, 264, 88, 88), Tone::Wood)
        .OnClick(Shows(panels.backpack))
        .OnClick(game.backpack, &Raft::BackpackSystem::OpenBackPack);

    Raft::Building& building = game.building;
    building.hookButton = hud.RoundButton("ThrowHook", "Raft/Icons/HOOK", BottomRight(14, 134, 116, 116), Tone::Orange)
                              .OnClick(game.hook, &Raft::HookSystem::ThrowHook);
    // Build takes exactly the place of the hook button, so only one of the two may show. The hook
    // starts visible and this one hidden, and game.building holds both to exchange them.
    building.buildButton = hud.RoundButton("Build", Icon::hammer, BottomRight(14, 134, 116, 116), Tone::Green)
                               .OnClick(building, &Raft::Building::Build)
                               .Hidden();
    // It starts 142 from the edge, clear of the build button, which ends at 14 + 116 = 130.
    building.buttonCancel = hud.RoundButton("CancelBuild", Icon::close, BottomRight(142, 170, 80, 80), Tone::Red)
                                .OnClick(building, &Raft::Building::CancelBuild)
                                .Hidden();
}

/// The buttons for what the player looks at. One shows at a time, beside the crosshair.
void BuildActions(Game& game, const Node& hud, const Panels& panels) {
    // All of these buttons share one spot, so whoever shows one has to hide the one before. The
    // button itself is returned, so that the caller can go on to add its click and store it.
    const auto action = [&](std::string name, const std::string& caption, std::string_view icon) {
        const ButtonWidget button = hud.Button(std::move(name), caption, At(190, -10, 250, 80), Tone::Green, icon);
        button.Hidden();
        return button;
    };
    using Look = Raft::RaycastItems;
    Look& look = game.look;
    look.doorButton = action("OpenDoor", Say("开门", "Open"), IconOf(ItemType::DOOR)).OnClick(look, &Look::OpenDoor);
    // Both door buttons call OpenDoor, so that method has to handle an open door as well as a shut
    // one.
    look.closeButton = action("CloseDoor", Say("关门", "Close"), IconOf(ItemType::DOOR)).OnClick(look, &Look::OpenDoor);
    look.chestButton = action("TakeChest", Say("拿取", "Take"), Icon::chest).OnClick(look, &Look::TakeChest);
    look.seaweedBtn = action("TakeWeed", Say("采集", "Pick"), IconOf(ItemType::SEAWEED)).OnClick(look, &Look::TakeWeed);
    look.eatButton = action("Eat", Say("吃香蕉", "Eat"), IconOf(ItemType::BANANA)).OnClick(look, &Look::Eat);
    // The three crafting stations share one handler and differ only in the panel that is passed
    // along with the click.
    look.openWork = action("OpenWorkbench", Say("制作", "Craft"), IconOf(ItemType::WORKBENCH))
                        .OnClick(look, &Look::OpenCraft, panels.workbench);
    look.openFur = action("OpenFurnace", Say("烧制", "Smelt"), IconOf(ItemType::FURNACE))
                       .OnClick(look, &Look::OpenCraft, panels.furnace);
    look.cauldronBtn = action("OpenCauldron", Say("烹饪", "Cook"), IconOf(ItemType::CAULDRON))
                           .OnClick(look, &Look::OpenCraft, panels.cauldron);
    // The clock holds this button, not the look system, though it uses the same spot as the
    // others.
    game.clock.sleepButton =
        action("Sleep", Say("睡觉", "Sleep"), Icon::moon).OnClick(game.sleep, &Raft::SleepSystem::Sleep);
}

}  // namespace

// The overlays go first because they must lie behind everything else, and the starter pack goes
// last so that no instrument covers it.
void BuildHud(Game& game, const Node& layer, const Panels& panels) {
    BuildOverlays(game, layer);
    BuildVitals(game, layer);
    BuildProgress(game, layer);
    BuildClock(game, layer);
    BuildTopButtons(game, layer, panels);
    BuildNotices(game, layer);
    BuildControls(game, layer, panels);
    BuildActions(game, layer, panels);
    BuildStarterPack(game, layer);
}

}  // namespace Scenes::RaftGame
