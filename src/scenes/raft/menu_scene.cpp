/*
 * Builds the raft game's main menu in front of a live backdrop. BuildMenuScene sets up the camera,
 * then one rules object with the components that do the work, then the visible buttons, whose
 * clicks call those components. The settings window, the two promotions and the loading screen are
 * made hidden and handed to whatever opens them. The main canvas must come before any button,
 * because it also provides the click sound.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "publisher/shell/screens.h"
#include "raft/effects/ui_effects.h"
#include "raft/effects/world_effects.h"
#include "raft/menu/menu_manager.h"
#include "raft/menu/settings.h"
#include "raft/progress/save_load.h"
#include "scenes/publisher/shell_scenes.h"
#include "scenes/raft/kit.h"
#include "scenes/raft/raft_scenes.h"
#include "scenes/raft/scenery.h"

namespace Scenes::RaftGame {

using namespace Engine;
using namespace Widgets;
using Raft::MenuManager;
using Raft::Settings;

namespace {

void BuildView() {
    // The backdrop says where it wants to be seen from, so scenery and camera cannot drift apart
    // when one is changed.
    const RaftScenery::CameraPose pose = RaftScenery::BuildMenuBackdrop();
    SceneObject& camera = SceneObject::Create("Camera");
    camera.tag = "MainCamera";
    camera.transform->SetPositionAndRotation(pose.position, Euler(pose.eulerAngles));
    camera.AddComponent<Camera>();
    camera.AddComponent<AudioListener>();
    camera.AddComponent<Raft::MoveCamMenu>().size = .4f;

    // The camera keeps turning to a point beyond the raft, so that the raft sways a little against the horizon.
    constexpr float focusDistance = 24;  // Metres.
    SceneObject& focus = SceneObject::Create("CameraFocus");
    // The camera's rotation applied to the forward axis gives its line of sight, and the focus
    // lies 24 metres along it. The camera thus looks straight at its target from the start and
    // does not swing round when the scene opens.
    focus.transform->SetPosition(pose.position + Euler(pose.eulerAngles) * Axis::forward * focusDistance);
    camera.AddComponent<Raft::MoveCamera>().target = focus.transform;
}

Node BuildSettings(const Node& layer, Settings& settings, Publisher::MainMenu& publisher, const Node& opener) {
    const WindowWidget panel = AddPopup(layer, "Settings", Say("设置", "Settings"), 720, 520);
    panel.body.Label("QualityTitle", Say("画质", "Graphics"), TopBand(0, 44), 30);
    const Node qualities = panel.body.Row("Qualities", TopBand(48, 80));
    int id = 0;
    // The number is raised before it is used, so Low is 1, Medium 2 and High 3. The buttons are
    // stored in the same order, which puts quality n at btns[n - 1].
    for (const std::string& name : {Say("低", "Low"), Say("中", "Medium"), Say("高", "High")}) {
        ++id;
        const auto button = qualities.CardButton(fmt::format("Quality{}", id), Sized(196, 80))
                                .OnClick(settings, &Settings::ChangeQuality, id);
        // The glaze lies between the card's background and the label. It is about half
        // transparent, so a colour that the settings give to the background still shows through
        // while the text stays readable.
        button.Panel("Glaze", Fill(5, 5, 5, 9), Surface::White)->SetColor(Palette::cream.WithAlpha(.55f));
        button.Label("Label", name, Fill(10, 6, 10, 12), 30);
        settings.btns.push_back(button.background);
    }

    panel.body.Label("MusicTitle", Say("音乐", "Music"), TopBand(156, 44), 30);
    const Node music = panel.body.Row("Music", TopBand(204, 80));
    const Place size = Sized(240, 80);
    // The order matters: the button that passes false stands at index 0 and the one that passes
    // true at 1, so the state can serve as the index.
    settings.btnMusic = {music.Button("MusicOff", Say("关闭", "Turn off"), size, Tone::Orange, Icon::musicOff)
                             .OnClick(settings, &Settings::ChangeMusic, false),
                         music.Button("MusicOn", Say("打开", "Turn on"), size, Tone::Green, Icon::music)
                             .OnClick(settings, &Settings::ChangeMusic, true)};
    // The menu's music plays from the start, so there is nothing to turn on yet.
    settings.btnMusic[1]->SetInteractable(false);

    const Node language = panel.body.Group("Language", Bottom(0, 12, 600, 72));
    language.Label("Title", Say("任务语言", "Mission language"), Left(0, 0, 290, 44), 30);
    // The picker also gets a flag that sits on the button which opens this window, so the chosen
    // language can be seen while the window is closed. That is why the opener is passed in.
    BuildLanguagePicker(language.Group("Picker", Right(20, 0, 270, 72)), publisher,
                        opener.Picture("Flag", "", TopRight(-10, -8, 48, 33)));
    return panel;
}

/// Recommends the app's other game.
Node BuildPromo(const Node& layer, std::string name, const std::string& pitch, const std::function<void()>& goHome) {
    // Both promotions share the picture and the way out, and differ only in name and pitch.
    const WindowWidget panel = AddPopup(layer, std::move(name), Say("更多游戏", "More games"), 860, 440);
    panel.body.Picture("Picture", "My/Textrues/GameVornhold", Left(0, 0, 420, 315));
    panel.body.Label("Pitch", pitch, Fill(440, 0, 4, 96), 28);
    panel.body.Button("Play", Say("去看看", "Take a look"), BottomRight(36, 8, 290, 80), Tone::Green, Icon::play)
        .OnClick(goHome);
    return panel;
}

}  // namespace

void BuildMenuScene() {
    BuildView();
    SceneObject& rules = SceneObject::Create("Rules");
    auto& menu = rules.AddComponent<MenuManager>();
    auto& settings = rules.AddComponent<Settings>();
    // The settings hold the source of the music, as their two music buttons act on it.
    settings.source = AddBackgroundLoop("Music", "Music/RaftMenu");
    auto& publisher = rules.AddComponent<Publisher::MainMenu>();
    // The lambda keeps a reference to the component and not to a local object, so it stays valid
    // after this function returns, as long as the rules object lives. Three buttons receive it.
    const std::function<void()> goHome = [&publisher] { publisher.GotoHome(); };

    const Node canvas = MakeMainCanvas();
    const Node front = canvas.Group("Front", Left(70, 0, 480, 500));
    const Node logo = front.Group("Logo", Top(0, 0, 480, 170));
    logo.Panel("Plank", Fill(0, 14, 0, 14), Surface::Wood);
    logo.Label("Title", Say("碧海漂流", "Adrift"), Fill(40, 24, 40, 34), 84, Ink::Gold);
    logo.Picture("Hook", "Raft/Icons/HOOK", TopLeft(-44, -8, 110, 110));
    logo.Picture("Fish", IconOf(Raft::ItemType::FISH), BottomRight(-44, -16, 104, 104));
    // The tilt is put on the group, so plank, title and pictures turn together as one board.
    logo.object->transform->SetLocalEulerAngles({0, 0, 2});
    auto& sway = logo.Add<Raft::ButtonScaling>();
    sway.maxSize = .015f;
    sway.speed = 1.5f;

    const Node buttons = front.Column("Buttons", BottomBand(0, 310), 16);
    const Place size = Sized(380, 88);
    // ShowLoad is added ahead of NewGame, so that the loading screen is asked for before the work
    // begins. The screen is assigned further down, well before a click can come.
    buttons.Button("NewGame", Say("新游戏", "New game"), size, Tone::Green, Icon::play)
        .OnClick(menu, &MenuManager::ShowLoad)
        .OnClick(menu, &MenuManager::NewGame);
    // Whether a save exists is asked once, while the menu is built. Without one the button stays
    // visible but cannot be pressed.
    buttons.Button("LoadGame", Say("读取存档", "Load game"), size, Tone::Blue, Icon::save)
        .OnClick(menu, &MenuManager::ShowLoad)
        .OnClick(menu, &MenuManager::LoadGame)
        ->SetInteractable(Raft::SaveLoad::HasSave());
    const ButtonWidget openSettings =
        buttons.Button("OpenSettings", Say("设置", "Settings"), size, Tone::Wood, Icon::gear);
    // This waits until the last button is in the column, because it numbers the children that are
    // there.
    PopChildren(buttons);

    canvas.RoundButton("Home", Icon::home, TopRight(20, 16, 80, 80)).OnClick(goHome);
    // The click goes through the settings and not through Shows, since they hold both promotion
    // windows.
    canvas.RoundButton("MoreGames", Icon::gift, TopRight(112, 16, 80, 80), Tone::Orange)
        .OnClick(settings, &Settings::ShowCrossPromo);

    // The window needs this button for its flag, and the button needs the window for its click. So
    // the button is made first, and its action is added here once the window exists.
    openSettings.OnClick(Shows(BuildSettings(canvas, settings, publisher, openSettings)));
    settings.crossPromo =
        BuildPromo(canvas, "SurvivalPromo",
                   Say("想念陆地了吗？\n在方块世界里挖矿、打造装备，抵挡夜里的怪物！",
                       "Missing dry land?\nMine, forge and hold out against the night in a world of blocks!"),
                   goHome);
    settings.secondCrossPromo =
        BuildPromo(canvas, "CreativePromo",
                   Say("木筏不够大？\n在创造模式里用无数方块建起你的城堡！",
                       "Outgrown your raft?\nRaise a castle from heaps of blocks in creative mode!"),
                   goHome);
    // Made last, so that it lies above the buttons and the windows when a scene change starts.
    menu.loadText = AddLoadingScreen(canvas);
}

}  // namespace Scenes::RaftGame
