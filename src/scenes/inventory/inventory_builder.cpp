/*
 * Builds the inventory side of the game's interface: the bottom bar, the strips for picked items,
 * the tabbed cross menu and the chest menu. Each part creates its widgets, hands them to a manager
 * component and stores that manager in the scene's game object, where later parts find it.
 * AddScreen does the work common to both menus, including moving the hint strip while one is open.
 * The cross menu must be built before the chest menu, which borrows its inventory manager.
 */
#include <fmt/format.h>

#include "framework/ui/object_switches.h"
#include "framework/ui/tooltip_controller.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"
#include "player/inventory/armor_manager.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/chest_menu_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/item_picked_manager.h"
#include "scenes/common/menus.h"
#include "scenes/inventory/inventory_builders.h"
#include "scenes/main_game/game_scene.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"

namespace Scenes {
namespace {

using namespace Inventory;
using namespace Vornhold;
using namespace Widgets;

constexpr float paperMargin = 26;
constexpr float headerHeight = 72;
// The paper starts at 64, so it overlaps the lowest 8 of a header.
constexpr float paperTop = headerHeight - 8;

/// A window grows half as fast as the screen: 537 high on the flattest one, 738 at 4:3.
const Place windowPlace{{.5f, .255f}, {.5f, .745f}, {0, 0}, {bodyWidth + 2 * paperMargin, 268}};

/// In play the hints stand above the crosshair. A window covers that part of the screen, and on the flattest screens
/// its tabs and the top of its lists lie there, so while one is open the hints stand at the foot of the screen.
void MoveHintsWhileOpen(const GameScene& scene, KorvoEngine::CMenuBase& menu) {
    auto& strip = Engine::RectTransform::Of(*scene.game.tooltipController->object);
    // Read once, while building: the hint strip must already exist and stand in its place for
    // play, because this is what closing a menu restores.
    const Place inPlay{strip.AnchorMin(), strip.AnchorMax(), strip.AnchoredPosition(), strip.SizeDelta()};
    const Place belowWindow = Bottom(0, 4, inPlay.sizeDelta.x, inPlay.sizeDelta.y);
    const auto moveTo = [&strip](const Place& place) {
        // The place is copied, since the parameter is gone when the event fires. The strip is held
        // by reference and must outlive the menu's events. Only anchors and position change, as
        // the strip's size follows its message.
        return [&strip, place] {
            strip.SetAnchors(place.anchorMin, place.anchorMax);
            strip.SetAnchoredPosition(place.position);
        };
    };
    menu.OnMenuOpen.Add(&menu, moveTo(belowWindow));
    menu.OnMenuClose.Add(&menu, moveTo(inPlay));
}

/// A hidden, dimmed screen of the non-pausing menu manager.
template <class Menu, class Manager>
Manager& AddScreen(const GameScene& scene, const Node& screen, ENonpauseMenu id) {
    // The manager is returned for the caller to fill in. The menu stays on the same object, where
    // BuildCrossMenu fetches it again with Get.
    auto& manager = screen.Add<Manager>();
    auto& menu = screen.Add<Menu>();
    menu.id = id;
    menu.overrideController = MenuAnimation();
    menu.OnMenuClose.Add(&manager, &Manager::OnClosed);
    MoveHintsWhileOpen(scene, menu);
    scene.game.NonPauseMenuManager->menus.push_back(menu);
    scene.KeepFromPlayer(screen);
    screen.Hidden();
    return manager;
}

// Has no action yet: each menu attaches its own manager's way back to the game.
ButtonWidget AddCloseButton(const Node& window) {
    return window.RoundButton("Close", Icon::close, TopRight(-8, 0, 76, 76), Tone::Red);
}

void BuildBottomBar(const GameScene& scene) {
    constexpr float slotSize = 78, pitch = 81, padding = 8, backpackWidth = 88;
    // For n slots this is 81n + 108. The last slot ends at 81n + 5 and the backpack button starts
    // at 81n + 12, so the gap before the button is 7, against 3 between slots.
    constexpr float width = CBottomBarManager::C_BOTTOMBAR_ITEMS * pitch + backpackWidth + 2 * padding + 4;

    // It is used together with the inventory tab, so it lies above the cross menu and not with the rest of the HUD.
    const Node node = scene.notices.Panel("BottomBar", Bottom(0, 6, width, slotSize + 2 * padding), Surface::Dark);
    scene.game.hudMenu->hudObjects.push_back(node);
    scene.KeepFromPlayer(node);

    auto& bar = node.Add<CBottomBarManager>();
    bar.defaultBarItemImage = SpriteOf(Surface::Slot);
    bar.selectedBarItemImage = SpriteOf(Surface::SlotLit);
    for (int i = 0; i < CBottomBarManager::C_BOTTOMBAR_ITEMS; ++i) {
        const SlotWidget slot =
            node.Slot(fmt::format("Slot{}", i), Left(padding + pitch * static_cast<float>(i), 0, slotSize, slotSize));
        // The index ties the click to the slot, and the three arrays below must use the same one.
        slot.OnClick(bar, &CBottomBarManager::ItemClick, i);
        bar.barItemFrames[i] = slot.background;
        bar.barItemImages[i] = slot.icon;
        bar.barItemCounters[i] = slot.label;
    }
    node.Button("Backpack", "", Right(padding, 0, backpackWidth, slotSize), Tone::Orange, Icon::backpack)
        .OnClick(bar, &CBottomBarManager::ItemInventoryClick);
    scene.game.bottomBar = bar;
}

void BuildToasts(const GameScene& scene) {
    const Node node = scene.notices.Group("PickedItems", Left(16, 0, 150, 0));
    auto& manager = node.Add<CUIItemPickedManager>();
    // The manager's own list sets how many strips there are. Each entry gets one hidden strip, and
    // all of them are made once and reused.
    for (auto& slot : manager.uiItems) {
        const ToastWidget strip = node.Toast("Toast", Sized(150, 52), 28);
        // The text starts at 58, just clear of the icon, which ends at 12 + 44 = 56.
        strip.label.Put(Fill(58, 0, 10, 0));
        auto& toast = strip.Add<CUIItemPickedComponent>();
        toast.image = strip;
        toast.itemImage = strip.Picture("Icon", "", Left(12, 0, 44, 44));
        toast.itemText = strip.label;
        toast.fadeSpeed = .4f;
        toast.defaultYPosition = -20;
        toast.moveYPosition = 56;
        strip.Hidden();
        slot = toast;
    }
    scene.game.uItemPickedManager = manager;
}

/// Adds a tab's header, and its hidden page, which covers the header with a lit one.
Page AddTab(const Node& window, CCrossMenuManager& menu, const std::string& name, std::string_view icon,
            void (CCrossMenuManager::*click)()) {
    constexpr float width = 256, pitch = 264;
    auto& pages = menu.tabsManager->bookmarkObjects;
    // The number of pages so far gives the position: the first tab starts at 30, the second at
    // 294, the third at 558. The size must therefore be read before this page is added, and the
    // order of calls is the order of the tabs.
    const Place place = TopLeft(30 + pitch * static_cast<float>(pages.size()), 0, width, headerHeight);
    const Caption caption = Translated("CrossMenu.Tab." + name);
    // Moved behind its siblings, so that the paper of the open page covers the header's lower
    // edge. The lit header is made after the paper and lies in front of it, which joins the open
    // tab to its page.
    window.Tab(name + "Tab", caption, place, icon).OnClick(menu, click).object->transform->SetSiblingIndex(0);

    const Node root = window.Group(name).Hidden();
    pages.push_back(root);
    const Node paper = root.Panel("Paper", Fill(0, paperTop, 0, 0));
    root.Tab("Header", caption, place, icon).background->SetSprite(SpriteOf(Surface::TabLit));
    return {root, paper.Group("Body", Fill(paperMargin))};
}

/// Lets the page's paper end above the bottom bar, however high the screen is.
void EndAboveBottomBar(const Page& page) {
    // The bar stands 6 above the screen's edge and is 94 high, so its top is at 100 and 4 remain
    // free.
    constexpr float barTop = 104;
    const float windowBottom = windowPlace.anchorMin.y, windowSpan = windowPlace.anchorMax.y - windowBottom;
    // With the window from .255 to .745 this is -.255 / .49, about -.52: the part of the window's
    // height by which the screen's share lies below it.
    const float screenBottom = -windowBottom / windowSpan;  // As an anchor in the window.

    auto& paper = *page.body.Get<Engine::RectTransform>().Parent();
    paper.SetAnchors({0, screenBottom}, {1, 1});
    // For a screen H high, the window's bottom is at .255H - 134, and the anchor lies .52 of (.49H
    // + 268) below that. H cancels out and leaves about -273.5. The offset adds 268 * 1.02 + 104,
    // about 377.5, so the paper ends at 104 on any screen. The top keeps the value that AddTab
    // gave it.
    paper.SetOffsets({0, barTop + windowPlace.sizeDelta.y * (.5f - screenBottom)}, {0, -paperTop});
}

void BuildCrossMenu(const GameScene& scene) {
    const Node screen = scene.panels.Dimmer("CrossMenu");
    auto& menu = AddScreen<CMenuCrossmenuVH, CCrossMenuManager>(scene, screen, ENonpauseMenu::Crossmenu);
    // Must come before the first AddTab, which reads and extends the list of pages in it.
    menu.tabsManager = screen.Add<KorvoEngine::CBookmarks>();
    // An opening that had to wait for the menu to fade out finds the bar unlocked again.
    screen.Get<CMenuCrossmenuVH>().OnMenuOpen.Add(&menu, &CCrossMenuManager::CheckBottomBarVisibility);

    // MenuAnimation finds this object by its name. Under another name the menu would still fade,
    // but the window would not pop.
    const Node window = screen.Group("Window", windowPlace);
    menu.armorManager = BuildArmorPage(AddTab(window, menu, "Armor", Icon::shield, &CCrossMenuManager::ArmorClick));
    menu.craftingManager =
        BuildCraftingPage(AddTab(window, menu, "Craft", Icon::hammer, &CCrossMenuManager::CraftClick));
    const Page inventory = AddTab(window, menu, "Inventory", Icon::backpack, &CCrossMenuManager::BlockClick);
    EndAboveBottomBar(inventory);
    menu.inventoryManager = BuildInventoryPage(inventory);
    menu.meltingManager =
        BuildMeltingPage(AddTab(window, menu, "Melting", Icon::flame, &CCrossMenuManager::MeltingClick));
    // Possible only now that both pages have been built.
    menu.armorManager->blockManager = menu.inventoryManager;

    AddCloseButton(window).OnClick(menu, &CCrossMenuManager::ButtonBackToGameAction);
    scene.game.crossMenu = menu;
}

template <class Pane>
Pane& AddChestPane(const Node& body, const std::string& name, std::string_view icon,
                   Place (*side)(float, float, float)) {
    // Two panes leave 68 in the middle of the body, so the arrows, 48 wide, have 10 free on either
    // side.
    constexpr float width = bodyWidth / 2 - 34;
    const Node node = body.Group(name, side(0, width, 0));
    node.Picture("Icon", icon, TopLeft(6, 0, 52, 52));
    node.Label("Title", Translated("ChestMenu." + name), TopLeft(68, 0, 300, 52), 30, Ink::Dark, Align::Left);
    auto& pane = node.Add<Pane>();
    // The list begins below the title, which is 52 high, and ends 32 above the foot to leave room
    // for the help line.
    SetUpInventoryGrid(pane, node.Scroll("Items", Fill(0, 58, 0, 32)), width);
    return pane;
}

void BuildChestMenu(const GameScene& scene) {
    const Node screen = scene.panels.Dimmer("ChestMenu");
    auto& menu = AddScreen<CNonPauseMenuBaseVH, CChestMenuManager>(scene, screen, ENonpauseMenu::ChestMenu);
    // Both menus work on one inventory manager. The cross menu must already be stored in the game
    // here.
    menu.inventoryManager = scene.game.crossMenu->inventoryManager;

    const Node window = screen.Group("Window", windowPlace);
    const Node body = window.Panel("Paper", Fill(0, 20, 0, 0)).Group("Body", Fill(paperMargin));
    menu.inventoryChestMenuScript =
        AddChestPane<CInventoryChestMenuScript>(body, "Inventory", Icon::backpack, LeftBand);
    // Taken from the inventory page's script, which must have its items by now.
    menu.inventoryChestMenuScript->items = menu.inventoryManager->inventoryMenuScript->items;
    menu.chestChestMenuScript = AddChestPane<CChestChestMenuScript>(body, "Chest", Icon::chest, RightBand);
    // The arrows follow the panes: right leads from the inventory to the chest, left leads back.
    // Their centres are 56 apart, which leaves 8 between them.
    body.Picture("Store", Icon::right, At(0, 16, 48, 48), Palette::orange);
    body.Picture("Take", Icon::left, At(0, -40, 48, 48), Palette::orange);
    body.Label("Help", Translated("ChestMenu.Help"), BottomBand(-2, 30), 21, Ink::Muted);

    AddCloseButton(window).OnClick(menu, &CChestMenuManager::ButtonBackToGameAction);
    scene.game.chestMenu = menu;
}

}  // namespace

void BuildInventory(const GameScene& scene) {
    BuildBottomBar(scene);
    BuildToasts(scene);
    BuildCrossMenu(scene);
    BuildChestMenu(scene);
}

}  // namespace Scenes
