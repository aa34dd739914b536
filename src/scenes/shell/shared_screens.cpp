/*
 * Builds ready-wired UI screens under a given layer. For a menu or popup, a function makes the
 * screen's node, has AddMenu put the component on it and list it with the manager, then lays out
 * the widgets and ties their events to the component's methods. What happens on a tap is decided
 * in those components; here is layout and wiring. Rows of the world list are not built with their
 * screen: the list gets BuildWorldEntry as a function that fills an object passed to it. The
 * loading screen is under no manager, so its component goes back to the caller.
 */
#include "scenes/shell/shared_screens.h"

#include "framework/ui/scale_animation.h"
#include "scenes/common/menus.h"
#include "shell/menus/rate_menu_popup.h"
#include "shell/menus/ui_load_game.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/menus/ui_options_menu.h"
#include "shell/settings/game_settings.h"

namespace Scenes {
namespace {

using namespace Vornhold;
using namespace Widgets;

/// A line of the options with its caption; gives the room to the right of that.
Node OptionRow(const Node& column, const std::string& name) {
    // The name serves twice, as node name and as the end of the translation key: "Quality" looks
    // up "Options.Quality". 716 is the inside of the 780 wide window, less 32 at both sides. The
    // caption ends at 248 and the control begins at 716 - 8 - 440 = 268.
    const Node row = column.Group(name, Sized(716, 68));
    row.Label("Caption", Translated("Options." + name), LeftBand(8, 240), 28, Ink::Dark, Align::Left);
    return row.Group("Control", RightBand(8, 440));
}

// Five rows of 68 and four gaps of 8 take 372 of the 388 that a window 500 high leaves for its
// body, so a sixth row would not fit at this size.
void AddOptions(const Node& layer, CMenuManagerVH& manager) {
    const Node screen = layer.Dimmer("Options");
    auto& menu = AddMenu<CUIOptionsMenu>(screen, manager, EGameMenuId::Options);
    // Read while the screen is being built, so the manager must have its base menu by then.
    menu.menuOnClose = manager.baseMenuId;
    const WindowWidget window = screen.Window("Window", Translated("Options.Title"), 780, 500);
    window.close.OnClick(menu, &CUIOptionsMenu::ButtonBack);
    const Node column = window.body.Column("Rows", Fill(), 8);

    const Node quality = OptionRow(column, "Quality");
    auto& switcher = quality.Add<CQualityButton>();
    menu.qualityButton = switcher;
    // Menu and switcher share this one label. The margins of 84 keep the plate clear of the arrow
    // buttons, which are 76 wide, with a gap of 8.
    menu.qualityText = quality.Panel("Plate", Fill(84, 4, 84, 4), Surface::Inset).Label("Value", "", Fill(), 30);
    switcher.optionsMenu = menu;
    switcher.previousButton = quality.Button("Previous", "", Left(0, 0, 76, 66), Tone::Blue, Icon::left);
    switcher.nextButton = quality.Button("Next", "", Right(0, 0, 76, 66), Tone::Blue, Icon::right);
    switcher.currentComponentText = menu.qualityText;
    switcher.componentTextKeys = {"Options.Low", "Options.Medium", "Options.High"};

    // The distance moves in steps of 10 m.
    menu.renderDistanceSlider = OptionRow(column, "Distance")
                                    .Slider("Slider", Sized(440, 64), CGameSettings::minRenderDistance / 10,
                                            CGameSettings::maxRenderDistance / 10, true)
                                    .OnChange(menu, &CUIOptionsMenu::SliderRenderDistanceMove);
    // Slider() has set the range before OnChange attaches the handler, so building the screen does
    // not report a change to the menu.
    menu.sensitivitySlider =
        OptionRow(column, "Sensitivity")
            .Slider("Slider", Sized(440, 64), CGameSettings::minTouchSensitivity, CGameSettings::maxTouchSensitivity)
            .OnChange(menu, &CUIOptionsMenu::SliderSensitivityMove);
    menu.soundVolumeSlider = OptionRow(column, "Volume")
                                 .Slider("Slider", Sized(440, 64))
                                 .OnChange(menu, &CUIOptionsMenu::SliderSoundVolumeMove);

    const Node switches = column.Row("Switches", Sized(716, 68), 20);
    // The initial `true` is set before the handler is attached, so it does not reach the menu as a
    // change.
    menu.bloodEnabled = switches.Toggle("Blood", Translated("Options.Blood"), Sized(300, 64), true)
                            .OnChange(menu, &CUIOptionsMenu::ToggleBloodEnabled);
    menu.particlesEnabled = switches.Toggle("Particles", Translated("Options.Particles"), Sized(300, 64), true)
                                .OnChange(menu, &CUIOptionsMenu::ToggleParticlesEnabled);
}

// Itself() makes the Group call lay out `root` instead of adding a child, which is why the name
// can stay empty. The node that Group returns adds children as usual.
void BuildWorldEntry(Engine::SceneObject& root) {
    const Node row = Node(root, MainGameHooks()).Itself().Group("", Sized(560, 84));
    auto& entry = row.Add<CUILoadGameButton>();
    const Node card = row.CardButton("Load", Fill()).OnClick(entry, &CUILoadGameButton::ButtonClick);
    card.Picture("Icon", Icon::flag, Left(20, 2, 52, 52));
    entry.worldNameText = card.Label("Name", "", Fill(88, 6, 100, 10), 30, Ink::Dark, Align::Left);
    // A sibling of the card, not its child, so that deleting and loading are clicks on separate
    // objects. It covers 480 to 548 of the 560, and the name ends before it, at 460.
    entry.deleteButton = row.Button("Delete", "", Right(12, 2, 68, 64), Tone::Red, Icon::trash)
                             .OnClick(entry, &CUILoadGameButton::ShowDialog);
}

void AddWorldList(const Node& layer, CMenuManagerVH& manager) {
    const Node screen = layer.Dimmer("LoadGame");
    auto& menu = AddMenu<CUILoadGame>(screen, manager, EGameMenuId::LoadGame);
    const WindowWidget window = screen.Window("Window", Translated("LoadGame.Title"), 760, 520);
    window.close.OnClick(menu, &CUILoadGame::button_Back);

    // The 80 at the right are for the arrow buttons, which are 68 wide.
    const ScrollWidget list = window.body.ScrollList("List", Fill(0, 0, 80, 0));
    auto& entries = list.Add<CUILoadingBlockMenu>();
    entries.loadButtonPrefab = {"World", BuildWorldEntry};
    entries.containerTransform = list.content;
    entries.listScrollBar = list.scrollbar;
    // Under the list itself and not under its content, so the column layout does not count it as
    // an entry.
    entries.emptyInfoBlock = list.Label("Empty", Translated("LoadGame.Empty"), Fill(40), 30, Ink::Muted);
    entries.loadGameController = menu;

    auto& arrows = window.body.Add<CScrollbarButton>();
    arrows.scrollBar = list.scrollbar;
    // The last argument gives the direction to the shared handler: false from this button, true
    // from the one below.
    window.body.Button("Up", "", TopRight(0, 0, 68, 68), Tone::Wood, Icon::up)
        .OnClick(arrows, &CScrollbarButton::OnScrollButtonClick, false);
    window.body.Button("Down", "", BottomRight(0, 0, 68, 68), Tone::Wood, Icon::down)
        .OnClick(arrows, &CScrollbarButton::OnScrollButtonClick, true);
}

void AddConfirmDialog(const Node& layer, CMenuManagerVH& manager) {
    const Node screen = layer.Group("ConfirmDialog");
    // AddMenu runs first, as an argument, so the dialog is already listed with the manager when
    // its widgets are built.
    BuildConfirmDialog(screen, AddMenu<CMenuConfirmDialogVH>(screen, manager, EGameMenuId::ConfirmDialog));
}

void AddRatePopup(const Node& layer, CMenuManagerVH& manager) {
    const DialogWidget screen = layer.Dialog("Rate", Translated("Rate.Title"), Translated("Rate.Message"),
                                             Translated("Rate.Now"), Translated("Rate.Later"));
    auto& popup = AddMenu<CRateMenuPopup>(screen, manager, EGameMenuId::Popup_Rate);
    screen.ok.OnClick(popup, &CRateMenuPopup::ButtonRate);
    screen.cancel.OnClick(popup, &CRateMenuPopup::ButtonLater);
    // Replaces the place that Dialog chose, to make room for the stars: they reach from 6 to 70
    // below the body's top, and the message now starts at 76. The lower margin of 92 stays, for
    // the buttons.
    screen.message.Put(Fill(12, 76, 12, 92));
    const Node stars = screen.window.body.Row("Stars", TopBand(6, 64), 8);
    for (int star = 0; star < 5; ++star) stars.Picture("Star", Icon::star, Sized(64, 64));
}

}  // namespace

// The order of the calls is also the order of the screens under the layer and within the manager's
// lists.
void AddSharedMenus(const Node& layer, CMenuManagerVH& manager) {
    AddOptions(layer, manager);
    AddWorldList(layer, manager);
    AddConfirmDialog(layer, manager);
    AddRatePopup(layer, manager);
}

CUILoadingScreen& AddLoadingScreen(const Node& layer) {
    const Node screen = layer.TouchArea("Loading");
    // Picture keeps the proportions of its sprite; the sky has to stretch over the whole screen
    // instead.
    screen.Picture("Sky", "UI/Shell/Dusk", Fill())->preserveAspect = false;
    screen.Picture("Hills", "UI/Shell/Skyline", BottomBand(0, 240));
    auto& pulse =
        screen.Picture("Logo", "UI/Shell/Logo", At(0, 130, 640, 140)).Add<KorvoEngine::CScaleAnimationComponent>();
    pulse.pulseScale = Engine::Vector3(1.03f);
    screen.Label("Caption", Translated("Loading.Title"), At(0, 20, 800, 48), 32, Ink::Light);

    auto& loading = screen.Add<CUILoadingScreen>();
    loading.progressText = screen.Label("Progress", "0 %", At(0, -40, 900, 64), 48, Ink::Gold);
    // Only deactivates the object, so the returned reference stays usable; the caller has to
    // activate the screen to show it.
    screen.Hidden();
    return loading;
}

}  // namespace Scenes
