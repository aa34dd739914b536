/*
 * Builds the main menu scene: its services and controller, the canvas, the first screen, the
 * screen for a new world, and the menus shared with other scenes. The screens are joined through
 * references: each builder creates widgets, stores them in the fields of a menu component and
 * binds their clicks to its methods. The controller carries the menu manager and the loading
 * screen from BuildMainMenu to the new-world screen, so both must be set before that screen is
 * built. The island behind the menu is made along the way, since the texture pack carousel needs
 * its material.
 */
#include "scenes/shell/main_menu_scene.h"

#include "framework/core/countdowns.h"
#include "framework/ui/scale_animation.h"
#include "scenes/common/hud.h"
#include "scenes/shell/root_template.h"
#include "scenes/shell/shared_screens.h"
#include "scenes/world/world_builder.h"
#include "shell/menus/main_menu_screens.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/main_menu_controller.h"

namespace Scenes {
namespace {

using namespace Vornhold;
using namespace Widgets;
using KorvoEngine::CScaleAnimationComponent;

CUIBaseMenu& AddFirstScreen(const Node& layer, CMainMenuManager& manager) {
    const Node screen = layer.Group("Base");
    // Enters the screen under the id that BuildMainMenu gives the manager as its base menu and
    // that the new-world screen returns to on closing.
    AddMenu<CMenuBaseVH>(screen, manager, EGameMenuId::MainMenu_BaseMenu);
    auto& menu = screen.Add<CUIBaseMenu>();

    const Node column = screen.Column("Buttons", Left(70, 6, 560, 500), 14);
    column.Picture("Logo", "UI/Shell/Logo", Sized(560, 124));
    column.Label("Motto", Translated("MainMenu.Motto"), Sized(560, 44), 28, Ink::Light);
    column.Button("Create", Translated("MainMenu.Create"), Sized(380, 88), Tone::Green, Icon::play)
        .OnClick(menu, &CUIBaseMenu::ButtonCreateNewWorldAction);
    column.Button("Load", Translated("LoadGame.Title"), Sized(380, 76), Tone::Blue, Icon::save)
        .OnClick(menu, &CUIBaseMenu::button_LoadGame);
    column.Button("Options", Translated("Options.Title"), Sized(380, 76), Tone::Wood, Icon::gear)
        .OnClick(menu, &CUIBaseMenu::ButtonOptionsAction);

    screen.RoundButton("Home", Icon::home, TopRight(188, 16, 72, 72)).OnClick(menu, &CUIBaseMenu::GotoHome);
    screen.RoundButton("Rate", Icon::star, TopRight(104, 16, 72, 72), Tone::Orange)
        .OnClick(menu, &CUIBaseMenu::ButtonRate);
    screen.RoundButton("Exit", Icon::exit, TopRight(20, 16, 72, 72), Tone::Red)
        .OnClick(menu, &CUIBaseMenu::button_ExitApp);
    // Starts hidden and is kept in lockPanel so that it can be shown later. A click does the same
    // as "Create".
    menu.lockPanel =
        screen.Button("Offer", Translated("MainMenu.Offer"), BottomRight(20, 18, 330, 68), Tone::Orange, Icon::lock)
            .OnClick(menu, &CUIBaseMenu::ButtonCreateNewWorldAction)
            .Hidden();
    return menu;
}

// The pulse is added switched off, so the node rests at its normal size until the component is
// enabled. `scale` is a factor: 1.2 swells the node by a fifth.
CScaleAnimationComponent& AddHintPulse(const Node& node, float scale) {
    auto& pulse = node.Add<CScaleAnimationComponent>();
    pulse.deltaTime = .55f;
    pulse.pulseScale = Engine::Vector3(scale);
    pulse.SetEnabled(false);
    return pulse;
}

// The pack manager and the carousel must share one object, because AddNewWorldScreen finds the
// manager through `carousel.object`.
CUITexturePack& AddCarousel(const Node& body) {
    constexpr float width = 400, height = 300;
    const Node area = body.Group("Packs", TopLeft(0, 4, 520, 400));
    area.Add<CTexturePackManager>().texturePacks = TexturePacksOnOffer();
    auto& carousel = area.Add<CUITexturePack>();

    const Node frame = area.Panel("Frame", Top(0, 0, width + 20, height + 20), Surface::Inset);
    const Node window = frame.Group("Window", Sized(width, height));
    // The mask hides what lies outside the window, which is how the neighbouring pictures stay out
    // of sight.
    window.Add<Engine::RectMask>();
    const Node strip = window.Group("Strip", Sized(width, height));
    carousel.containerIlustration = strip;
    // Three pictures lie side by side, at -400, 0 and 400. Moving the strip 400 to the right
    // brings "Previous" into the window, and 400 to the left brings "Next". The spacing must stay
    // equal to the window's width, or a move would end between two pictures.
    carousel.imageIlustrationPrev = strip.Picture("Previous", "", At(-width, 0, width, height));
    carousel.imageIlustration = strip.Picture("Current", "", At(0, 0, width, height));
    carousel.imageIlustrationNext = strip.Picture("Next", "", At(width, 0, width, height));

    // A child of the window and not of the strip, so it stays put while the pictures slide. It
    // comes after the strip to be drawn over it.
    const Node veil = window.Solid("Locked", Palette::dim.WithAlpha(.4f));
    veil.Picture("Lock", Icon::lock, At(0, 30, 110, 110));
    carousel.obj_Locked = veil.Hidden();
    // Its click is bound in AddNewWorldScreen, which owns the dialog that it opens.
    carousel.obj_Video =
        frame.Button("Unlock", Translated("NewGame.Unlock"), Bottom(0, 28, 230, 68), Tone::Orange, Icon::video)
            .Hidden();

    // The arrows overhang the frame by 50. They are children of the frame, since the window's mask
    // would cut them off.
    carousel.arrowLeft =
        frame.RoundButton("Left", Icon::left, Left(-50, 0, 76, 76)).OnClick(carousel, &CUITexturePack::button_Left);
    carousel.arrowRight =
        frame.RoundButton("Right", Icon::right, Right(-50, 0, 76, 76)).OnClick(carousel, &CUITexturePack::button_Right);
    carousel.textIlustration =
        area.Panel("Plate", Bottom(0, 4, 260, 64), Surface::Wood).Label("Name", "", Fill(20, 2, 20, 8), 30, Ink::Light);
    return carousel;
}

// Reads the manager and the loading screen from the controller, and leaves the helper controller
// there.
void AddNewWorldScreen(const Node& layer, CMainMenuController& controller) {
    const Node screen = layer.Group("NewGame");
    auto& menu = AddMenu<CUICreateNewWorld>(screen, *controller.menuManager, EGameMenuId::MainMenu_NewGame);
    menu.menuOnClose = EGameMenuId::MainMenu_BaseMenu;
    menu.loadingScreen = controller.loadingScreen;
    const WindowWidget window = screen.Window("Window", Translated("MainMenu.Create"), 1040, 524);
    window.close.OnClick(menu, &CUICreateNewWorld::ButtonBackAction);

    CUITexturePack& carousel = AddCarousel(window.body);
    // The call does more than give a material: it also creates the sun, the camera and the island,
    // so it must happen once per scene. The island's blocks are drawn with this same material, so
    // a change to it shows behind the menu.
    carousel.menuMaterial = BuildMenuBackdrop();
    menu.texturePackManager = carousel.object->Require<CTexturePackManager>();

    // The world gets the suggested name, so it is shown and not offered for typing. The pause menu can change it.
    const Node form = window.body.Column("Form", RightBand(0, 420), 10);
    const Node name = form.Panel("Name", Sized(420, 68), Surface::Inset);
    name.Picture("Icon", Icon::flag, Left(16, 0, 44, 44));
    menu.worldNamePlaceholder = name.Label("Text", "", Fill(72, 4, 16, 4), 30, Ink::Dark, Align::Left);
    const Node modes = form.Row("Modes", Sized(420, 92), 12);
    menu.toggleSurvival = modes.Choice("Survival", Translated("NewGame.Survival"), Sized(204, 92), true, Icon::sword);
    menu.toggleCreative = modes.Choice("Creative", Translated("NewGame.Creative"), Sized(204, 92), false, Icon::hammer);
    const Node about = form.Group("About", Sized(420, 118));
    // The toggle's object name completes the translation key: "Survival" gives
    // "NewGame.AboutSurvival". Renaming a toggle therefore loses its text.
    for (const Engine::Ref<Engine::Toggle>& mode : {menu.toggleSurvival, menu.toggleCreative}) {
        Engine::SceneObject& text =
            *about.Label("Text", Translated("NewGame.About" + mode->object->name), Fill(8), 24, Ink::Muted).object;
        // Both texts fill the same space, so the one for the unselected mode must start hidden.
        // This is set by hand because the event below reports changes and not the starting value.
        text.SetActive(mode->IsOn());
        mode->onValueChanged.Add(&text, &Engine::SceneObject::SetActive);
    }
    const Node start = form.Button("Start", Translated("NewGame.Start"), Sized(380, 88), Tone::Green, Icon::play)
                           .OnClick(menu, &CUICreateNewWorld::ButtonNewGameAction);

    const DialogWidget offer =
        screen.Dialog("UnlockOffer", Translated("NewGame.Unlock"), Translated("NewGame.UnlockMessage"),
                      Translated("NewGame.Watch"), Translated("Dialog.No"));
    offer.ok.OnClick(menu, &CUICreateNewWorld::confirm);
    offer.cancel.OnClick(menu, &CUICreateNewWorld::noconfirm);
    menu.showlockPanel = offer.Hidden();
    // `menu` refers to the component itself, not to a local copy, so the captured reference stays
    // good after this function returns.
    carousel.obj_Video->Require<Engine::Button>().onClick.Add(&menu, [&menu] { menu.showlockPanel->SetActive(true); });

    controller.helpController = controller.object->AddComponent<CHelperMenuController>();
    // The larger button gets the smaller factor, so both grow by a similar amount: 76 × 1.2 adds
    // about 15 to the arrow, and 380 × 1.05 adds 19 to the width of "Start".
    controller.helpController->arrowRightScaleAnim = AddHintPulse(*carousel.arrowRight, 1.2f);
    controller.helpController->buttonNewGameAnim = AddHintPulse(start, 1.05f);
}

}  // namespace

void BuildMainMenu() {
    Engine::SceneObject& root = Engine::SceneObject::Create("MainMenuController");
    AddSceneServices(root);
    auto& controller = root.AddComponent<CMainMenuController>();
    controller.rateController = root.AddComponent<KorvoEngine::CRateController>();

    const Node canvas = MakeCanvas("Canvas", MainGameHooks());
    // The group is created before the tooltip and the loading screen, so those two are drawn over
    // the menus even though the screens are filled in later.
    const Node menus = canvas.Group("Menus");
    auto& manager = menus.Add<CMainMenuManager>();
    manager.baseMenuId = EGameMenuId::MainMenu_BaseMenu;
    controller.menuManager = manager;
    controller.tooltipController = MakeTooltipStrip(canvas, Top(0, 132, 200, 48));
    // Must come before AddNewWorldScreen, which copies this reference into its menu.
    controller.loadingScreen = AddLoadingScreen(canvas);

    controller.uiMenu = AddFirstScreen(menus, manager);
    AddNewWorldScreen(menus, controller);
    AddSharedMenus(menus, manager);
}

}  // namespace Scenes
