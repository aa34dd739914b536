/*
 * Builds the two scenes through which the app opens, a notice and the choice between two games,
 * over the same drawn coast. MakeCoast supplies the camera and a canvas whose hooks give controls
 * their click sound and labels their translation; each scene adds its widgets and one component
 * that leads onward. The notice names the choice scene as its successor, and the cards there call
 * SelectUI to enter a game. The pulse animation and a language picker for a game's menu are built
 * here too.
 */
#include "scenes/publisher/shell_scenes.h"

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "publisher/bridge/constant.h"
#include "publisher/shell/buttons.h"
#include "publisher/shell/localization_manager.h"
#include "publisher/shell/screens.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Widgets;
using Kind = ButtonMgr::BTN;

/// Carries a cloud across the screen, again and again. It goes by the app's clock, so a new scene does not show.
class Drift : public Behaviour {
public:
    float start = 0;  ///< Reference pixels.
    float speed = 0;  ///< Reference pixels a second.

    // Places the cloud at once, so that it is not seen at its unmoved position first.
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override {
        // The lap has to be at least as wide as the canvas and a cloud together, or the jump back
        // to the left would show.
        constexpr float lap = 1700;
        RectTransform& rect = RectTransform::Of(*object);
        // x runs from -850 to 850 and then starts over. With start 1330 and speed 8 a cloud is at
        // 480 when the clock reads 0, and wraps after 370 / 8 = 46.25 seconds. y stays 0 because
        // the height comes from the anchor.
        rect.SetAnchoredPosition({Repeat(start + speed * Time::Now(), lap) - lap / 2, 0});
    }
};

Hooks ShellHooks() {
    const auto addClickSound = [](SceneObject& control) {
        // The clip is loaded once, when the control is hooked, and the handler keeps it, so a
        // click does not look it up again.
        control.Require<Button>().onClick.Add(
            [click = Resources::Load<AudioClip>("Sounds/UI/Click")] { AudioSource::PlayAtPoint(click, Axis::zero); });
    };
    const auto translate = [](Text& label, const std::string& key) {
        // The label keeps a key and not a finished text, so the component can look the text up for
        // the current language.
        label.object->AddComponent<LocalizationText>().key = key;
    };
    return {addClickSound, translate};
}

/// A canvas with the coast that lies behind both scenes: the hills of one game and the sea of the other.
Node MakeCoast() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>().clearMode = ClearMode::SolidColor;
    // The click sounds and the music need a listener in the scene to be heard.
    eye.AddComponent<AudioListener>();

    const Node canvas = MakeCanvas("Canvas", ShellHooks());
    // The sky may be distorted, so that it covers a screen of any shape without bare edges.
    canvas.Picture("Sky", "My/Textrues/Sky", Fill())->preserveAspect = false;

    // `height` is a fraction of the canvas height, the rest are reference pixels. The differing
    // speeds keep the clouds from moving as one block: a lap takes 212.5 seconds at speed 8 and
    // 425 at speed 4.
    const struct {
        float height, width, start, speed;
    } clouds[] = {{.92f, 200, 330, 5}, {.84f, 280, 1330, 8}, {.62f, 240, 140, 7}, {.55f, 170, 900, 4}};
    for (const auto& cloud : clouds) {
        const Place place = Pinned({.5f, cloud.height}, {}, {cloud.width, cloud.width / 2});
        auto& drift = canvas.Picture("Cloud", "My/Textrues/Cloud", place).Add<Drift>();
        drift.start = cloud.start;
        drift.speed = cloud.speed;
    }
    canvas.Picture("Coast", "My/Textrues/Coast", BottomBand(0, 320))->preserveAspect = false;
    return canvas;
}

void AddPulse(const Node& node, float largest, float stepDelay) {
    auto& pulse = node.Add<ButtonScaleEff>();
    pulse.pulseEndValue = largest;
    pulse.pulseStepDelay = stepDelay;
}

/// The whole card is the button.
void AddGameCard(const Node& canvas, const std::string& game, float x, SelectUI& select, void (SelectUI::*enter)()) {
    // `game` is the stem of the picture's path and of the text keys: "Raft" needs
    // "My/Textrues/GameRaft", "Raft.Name" and "Raft.Pitch".
    const Node card = canvas.CardButton(game, At(x, -14, 468, 458), Surface::Paper).OnClick(select, enter);
    // Larger than the picture by 8 each way and 4 higher up, so that an even border of 4 shows
    // around it.
    card.Panel("Frame", Top(0, 18, 428, 323), Surface::White)->SetColor(Palette::ink);
    card.Picture("Picture", "My/Textrues/Game" + game, Top(0, 22, 420, 315));
    card.Panel("Plank", Top(0, 314, 300, 62), Surface::Wood)
        .Label("Name", Translated(game + ".Name"), Fill(30, 0, 30, 6), 36, Ink::Gold);
    card.Label("Pitch", Translated(game + ".Pitch"), Top(0, 376, 420, 34), 23);
    // Bound to the same method as the card, so a tap on either enters the game.
    const Node play = card.Button("Play", Translated("Play"), Bottom(0, -28, 240, 74), Tone::Green, Icon::play)
                          .OnClick(select, enter);
    AddPulse(play, 1.05f, .09f);
}

const Place roundButtonPlace = Sized(76, 76);

ButtonWidget AddCaptioned(const Node& parent, const std::string& name, std::string_view icon, Tone tone) {
    const ButtonWidget button = parent.RoundButton(name, icon, roundButtonPlace, tone);
    // 28 high and lowered by 28, the caption hangs just below the button, outside its 76 by 76. A
    // column has to leave room for it.
    button.Label("Caption", Translated(name), Bottom(0, -28, 136, 28), 20, Ink::Light);
    return button;
}

// Marks a button with its kind. The manager is returned so that a caller can bind clicks to it, as
// Language and Support do.
ButtonMgr& Manage(const Node& button, Kind kind) {
    auto& manager = button.Add<ButtonMgr>();
    manager.name = kind;
    return manager;
}

void AddMusicSwitch(const Node& column) {
    // Both buttons share one group of a single button's size, so the column reserves one place for
    // them. SoundOn shows first and passes 0; SoundOff starts hidden and passes 1.
    const Node place = column.Group("Music", roundButtonPlace);
    auto& music = place.Add<MusicManager>();
    music.music_on = AddCaptioned(place, "SoundOn", Icon::music, Tone::Blue).OnClick(music, &MusicManager::setMusic, 0);
    music.music_off =
        AddCaptioned(place, "SoundOff", Icon::musicOff, Tone::Wood).OnClick(music, &MusicManager::setMusic, 1).Hidden();
}

void AddPublisherButtons(const Node& canvas) {
    // The captions take 28 of this, which leaves 12 before the next button.
    constexpr float spacing = 40;
    const Node left = canvas.Column("Information", LeftBand(8, 136, 20), spacing, Align::Top);
    Manage(left.Picture("Age", "", Sized(76, 92)), Kind::AGE);
    Manage(AddCaptioned(left, "Privacy", Icon::info, Tone::Wood), Kind::YINSI);
    Manage(AddCaptioned(left, "Service", Icon::chat, Tone::Wood), Kind::KEFU);
    Manage(AddCaptioned(left, "MoreGames", Icon::grid, Tone::Orange), Kind::MOREGAME);

    const Node right = canvas.Column("Settings", RightBand(8, 136, 20), spacing, Align::Top);
    Manage(AddCaptioned(right, "Exit", Icon::exit, Tone::Red), Kind::EXIT);
    AddMusicSwitch(right);

    const ButtonWidget language = AddCaptioned(right, "Language", "", Tone::Blue);
    language.OnClick(Manage(language, Kind::LANG), &ButtonMgr::changeLang);
    // Like its caption, it shows the language that a tap leads to.
    auto& face = language.icon.Add<LocalizationImage>();
    face.zh = SpriteOf("My/Textrues/ToEnglish");
    face.en = SpriteOf("My/Textrues/ToChinese");

    const ButtonWidget support = AddCaptioned(right, "Support", Icon::video, Tone::Orange);
    // Two handlers on one button: the manager's own and the tip.
    support.OnClick(Manage(support, Kind::REWARD), &ButtonMgr::clickReward).OnClick([] {
        // Looked up at the click, so the tip follows the language of that moment. A key without a
        // text falls back instead of failing.
        Constant::Instance()->showTip(LocalizationManager::GetInstance().GetValue("Thanks").value_or(""));
    });
    // Only the icon pulses; the caption belongs to the button and keeps its size.
    AddPulse(support.icon, 1.14f, .04f);
}

}  // namespace

// The notice has fixed texts: a translated one would settle the language before the notice has reset it.
void BuildNotice() {
    const Node canvas = MakeCoast();
    const WindowWidget panel = canvas.Window("Notice", "健康游戏提示", 820, 450, false);
    panel.body.Picture("Heart", Icon::heart, Top(0, 0, 76, 76));
    panel.body.Label("Advice", "方块会等你，大海也不会走远。\n适度游戏，按时休息，爱护眼睛。", TopBand(84, 110), 36);
    panel.body.Label("English", "The blocks will wait, and so will the sea.\nPlay in moderation and rest your eyes.",
                     TopBand(200, 70), 24, Ink::Muted);
    panel.Label("Agency", "", BottomBand(34, 40, 40), 24);

    auto& notice = canvas.Add<Health>();
    notice.health = panel;
    // Using the constant of SelectUI keeps this name in step with the scene that BuildGameSelect
    // fills.
    notice.NextScene = SelectUI::sceneName;
}

void BuildGameSelect() {
    const Node canvas = MakeCoast();
    auto& music = SceneObject::Create("Music").AddComponent<AudioSource>();
    music.clip = Resources::Load<AudioClip>("Music/Forest");
    music.loop = music.playOnEnable = true;

    // It moves away from the cards as the screen gets taller.
    const Place titlePlace{{.5f, .7f}, {.5f, .7f}, {0, 132}, {900, 60}};
    // On a canvas 720 high the anchor lies 144 above the middle and the title 276; at 900 it is
    // 180 and 312. The cards' upper edge stays at 458 / 2 - 14 = 215.
    canvas.Label("Title", Translated("Title"), titlePlace, 46, Ink::Light);
    // Has to exist before the cards, which bind their clicks to it.
    auto& select = canvas.Add<SelectUI>();
    // Cards 468 wide at -248 and 248 leave a gap of 28 between them.
    AddGameCard(canvas, "Vornhold", -248, select, &SelectUI::GotoVornhold);
    AddGameCard(canvas, "Raft", 248, select, &SelectUI::GotoRaft);
    AddPublisherButtons(canvas);
}

void RegisterButtonPulse() {
    AnimationClip pulse{.length = 1, .loop = true};
    // The first and last keys are equal, so the loop has no jump.
    pulse.Scale("", {{0, Vector3(1)}, {.5f, Vector3(1.1f)}, {1, Vector3(1)}});
    auto controller = std::make_shared<AnimatorController>();
    // The clip is moved into the state, so `pulse` must not be used after this.
    controller->AddState("Pulse", std::move(pulse));
    Resources::Register(ButtonScaleEff::controllerPath, controller);
}

void BuildLanguagePicker(const Node& area, Publisher::MainMenu& menu, Ref<Image> badge) {
    using Publisher::MainMenu;
    for (const std::string code : {"en", "ru", "pt", "de", "it", "ja"}) {
        // The two lists run in parallel: a language and its flag share an index, so both must grow
        // together. A second call with the same menu would append all six again.
        menu.languages.push_back(Publisher::LanguageOfCode(code));
        menu.langSprites.push_back(SpriteOf("My/Flags/" + code));
    }
    area.RoundButton("Previous", Icon::left, Left(0, 0, 68, 68)).OnClick(menu, &MainMenu::PrevLanguage);
    area.RoundButton("Next", Icon::right, Right(0, 0, 68, 68)).OnClick(menu, &MainMenu::NextLanguage);
    // The menu gets both images, this flag and the badge, and so can change them together.
    menu.langImage = area.Picture("Flag", "", Sized(102, 70));
    menu.langImageMini = badge;
}

}  // namespace Scenes
