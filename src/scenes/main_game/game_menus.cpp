/*
 * Builds the menus of a running game on one layer: pause, death, renaming, the starting help, the
 * help pack and the shared ones. Each builder here makes a screen, hands it to the menu manager
 * through `AddMenu` under an `EGameMenuId`, and binds its buttons to methods of a menu component.
 * For pause and the starting help that component is the registered menu itself; for the others a
 * general menu is registered, and a second component on the same screen carries the actions. Two
 * screens also hang on events: the starting help on the level being ready, the help pack on its
 * own closing.
 */
#include "shell/menus/game_menus.h"
#include "scenes/main_game/shell_builders.h"
#include "scenes/shell/shared_screens.h"
#include "shell/root/game_controller.h"

namespace Scenes {
namespace {

using namespace Vornhold;
using namespace Widgets;

/// Keeps the controls below it disabled for a moment after they appear.
class LateControls : public Engine::Behaviour {
public:
    // Must be set before the component is enabled, as `OnEnable` uses it at once.
    Engine::Ref<Engine::CanvasGroup> group;
    float delay = 0;  ///< Seconds.

private:
    // Runs at every appearance, not just the first, so the delay starts anew each time the screen
    // is shown.
    void OnEnable() override {
        group->interactable = false;
        Invoke(delay, [this] { group->interactable = true; });
    }
};

void AddPause(const Node& layer, CInGameMenuManager& manager) {
    const Node screen = layer.Dimmer("Pause");
    auto& menu = AddMenu<CUIPausaMenu>(screen, manager, EGameMenuId::InGame_Pause);
    const WindowWidget window = screen.Window("Window", Translated("Pause.Title"), 520, 526);
    // The window's cross and the Resume button share one action, so leaving the menu either way
    // does the same.
    window.close.OnClick(menu, &CUIPausaMenu::ButtonBackToGameAction);

    // Five buttons and four gaps take 84 + 4 * 72 + 4 * 8 = 404 of the window's 526. One more line
    // would need another 80.
    const Node column = window.body.Column("Buttons", Fill(), 8);
    const Place line = Sized(400, 72);
    column.Button("Resume", Translated("Pause.Resume"), Sized(400, 84), Tone::Green, Icon::play)
        .OnClick(menu, &CUIPausaMenu::ButtonBackToGameAction);
    column.Button("Options", Translated("Options.Title"), line, Tone::Blue, Icon::gear)
        .OnClick(menu, &CUIPausaMenu::ButtonOptionsMenuAction);
    column.Button("Load", Translated("LoadGame.Title"), line, Tone::Blue, Icon::save)
        .OnClick(menu, &CUIPausaMenu::ButtonLoadGameMenuAction);
    column.Button("Rename", Translated("Rename.Title"), line, Tone::Blue, Icon::pencil)
        .OnClick(menu, &CUIPausaMenu::ButtonRenameGameMenuAction);
    column.Button("MainMenu", Translated("Pause.MainMenu"), line, Tone::Wood, Icon::home)
        .OnClick(menu, &CUIPausaMenu::ButtonBackToMainMenuAction);
}

void AddDeath(const Node& layer, CInGameMenuManager& manager) {
    const Node screen = layer.TouchArea("Death");
    // The setting belongs to the registered menu, while `CUIDeathMenu` below holds what the
    // buttons do. With closing disallowed, the way on is one of the four buttons.
    AddMenu<CMenuBaseVH>(screen, manager, EGameMenuId::InGame_Death).allowCloseCurrentMenu = false;
    auto& menu = screen.Add<CUIDeathMenu>();
    const Node body = screen.Window("Window", Translated("Death.Title"), 780, 470, false).body;
    // Whoever dies in a fight is still tapping, and a stray tap would cost half of all they own.
    auto& guard = body.Add<LateControls>();
    // Sits on the body, above all four buttons in the tree, so that loading and leaving wait out
    // the .7 seconds as well.
    guard.group = body.Add<Engine::CanvasGroup>();
    guard.delay = .7f;
    body.Picture("Skull", Icon::skull, Top(0, 0, 100, 100));

    // One name serves the node and two translation keys: `Respawn` gives `Death.Respawn` for the
    // button and `Death.RespawnNote` for the note under it. The button ends at 106 + 82 = 188, and
    // the note starts at 194.
    const auto choice = [&](const std::string& name, float x, Tone tone, std::string_view icon) {
        body.Label(name + "Note", Translated("Death." + name + "Note"), Top(x, 194, 330, 66), 22, Ink::Muted,
                   Align::Top);
        return body.Button(name, Translated("Death." + name), Top(x, 106, 330, 82), tone, icon);
    };
    choice("Respawn", -180, Tone::Green, Icon::heart).OnClick(menu, &CUIDeathMenu::ButtonRespawnAction);
    choice("Reward", 180, Tone::Orange, Icon::video).OnClick(menu, &CUIDeathMenu::ButtonRewardAction);
    body.Button("Load", Translated("LoadGame.Title"), Bottom(-180, 4, 330, 70), Tone::Blue, Icon::save)
        .OnClick(menu, &CUIDeathMenu::ButtonLoadGameMenuAction);
    body.Button("MainMenu", Translated("Pause.MainMenu"), Bottom(180, 4, 330, 70), Tone::Wood, Icon::home)
        .OnClick(menu, &CUIDeathMenu::ButtonBackToMainMenuAction);
}

void AddRename(const Node& layer, CInGameMenuManager& manager) {
    const DialogWidget screen = layer.Dialog("Rename", Translated("Rename.Title"), Translated("Rename.Refused"),
                                             Translated("Dialog.Yes"), Translated("Dialog.No"));
    AddMenu<CMenuBaseVH>(screen, manager, EGameMenuId::InGame_SaveRename);
    auto& menu = screen.Add<CUIRenameMenu>();
    menu.inputField = screen.window.body.InputField("Name", Translated("Rename.Hint"), TopBand(14, 76, 16));
    // The dialog's own message, created with the text of the refusal, doubles as the notice. It is
    // moved to start at 96, below the name field that ends at 14 + 76 = 90.
    menu.refusedNotice = screen.message.Put(Fill(12, 96, 12, 88));
    screen.message->style.fontSize = 24;
    screen.message->SetColor(Palette::red);
    screen.ok.OnClick(menu, &CUIRenameMenu::ButtonRenameGameAction);
    screen.cancel.OnClick(menu, &CUIRenameMenu::ButtonBackToGameAction);
}

void AddStartHelp(const Node& layer, CGameController& game) {
    const Node screen = layer.Dimmer("StartHelp");
    auto& menu = AddMenu<CUIStartHelp>(screen, *game.menuManager, EGameMenuId::InGame_StartHelp);
    // Nothing is shown while building; once the level is ready, `ShowIfDue` decides. This is why
    // the function takes the game and not just its menu manager.
    game.OnLevelReady.Add(&menu, &CUIStartHelp::ShowIfDue);
    const Node body = screen.Window("Window", Translated("Help.Title"), 1100, 526, false).body;

    const std::pair<std::string, std::string_view> topics[] = {
        {"Move", Icon::jump},      {"Look", Icon::eye}, {"Use", Icon::hammer},
        {"Craft", Icon::backpack}, {"Eat", Icon::food}, {"Night", Icon::moon},
    };
    // Six cards in three columns fill the band exactly: two rows of 156 and a gap of 10 make 322.
    // A seventh topic would start a third row and run past the band.
    const Node grid = body.Grid("Topics", TopBand(0, 322), 10, 3);
    for (const auto& [name, icon] : topics) {
        const Node card = grid.Panel(name, Sized(336, 156), Surface::Card);
        card.Picture("Icon", icon, TopLeft(16, 12, 48, 48));
        card.Label("Title", Translated("Help." + name), TopLeft(74, 12, 246, 48), 28, Ink::Dark, Align::Left);
        card.Label("Text", Translated("Help." + name + "Text"), Fill(18, 64, 14, 12), 21, Ink::Muted, Align::TopLeft);
    }
    body.Button("Ok", Translated("Help.Ok"), Bottom(0, 0, 300, 78)).OnClick(menu, &CUIStartHelp::ButtonOK);
}

void AddHelpPack(const Node& layer, CInGameMenuManager& manager) {
    const Node screen = layer.Dimmer("HelpPack");
    AddMenu<CMenuPopupVH>(screen, manager, EGameMenuId::Popup_HelpPack);
    auto& pack = screen.Add<CUIHelpPack>();
    const Node body = screen.Window("Window", Translated("HelpPack.Title"), 680, 420, false).body;
    body.Label("Message", Translated("HelpPack.Message"), TopBand(0, 70), 28);

    // An entry names either one block type or, like the second, a category; the field it leaves
    // out keeps its default.
    pack.slots = {
        {.itemsMinAmount = 10, .itemsMaxAmount = 30, .itemsBlockType = EBlockType::PlankOak},
        {.itemsMinAmount = 5, .itemsMaxAmount = 20, .itemsBlockCategory = EBlockCategory::Block},
        {.itemsMinAmount = 2, .itemsMaxAmount = 5, .itemsBlockType = EBlockType::RoastedMeat},
        {.itemsMinAmount = 2, .itemsMaxAmount = 6, .itemsBlockType = EBlockType::Torch},
    };
    const Node row = body.Row("Items", TopBand(84, 104), 16);
    // By reference, so that the picture and the amount are stored in the pack's own entries; a
    // copy would lose them. The entries must therefore be filled in before this loop.
    for (CUIHelpPack::SSlot& slot : pack.slots) {
        const SlotWidget frame = row.Slot("Item", Sized(96, 96), false);
        slot.itemsImage = frame.icon;
        slot.itemsAmount = frame.label;
    }
    body.Button("No", Translated("HelpPack.No"), Bottom(-150, 2, 270, 78), Tone::Wood)
        .OnClick(pack, &CUIHelpPack::NoButton);
    body.Button("Ok", Translated("HelpPack.Claim"), Bottom(150, 2, 270, 78), Tone::Orange, Icon::video)
        .OnClick(pack, &CUIHelpPack::OkButton);

    // However it is closed, by the back key too, the next offer waits its full time.
    screen.Get<CMenuPopupVH>().OnMenuClose.Add(&manager, [&manager] { manager.PackTiming = Engine::Time::Now(); });
}

}  // namespace

// The game's `menuManager` must already be set, since it is dereferenced before the first menu is
// built.
void BuildGameMenus(const GameScene& scene) {
    CInGameMenuManager& manager = *scene.game.menuManager;
    AddPause(scene.menus, manager);
    AddDeath(scene.menus, manager);
    AddRename(scene.menus, manager);
    AddStartHelp(scene.menus, scene.game);
    AddHelpPack(scene.menus, manager);
    AddSharedMenus(scene.menus, manager);
}

}  // namespace Scenes
