// The pages that are grids of items: the inventory and the armor.

#include "player/inventory/armor_manager.h"
#include "player/inventory/inventory_manager.h"
#include "player/inventory/inventory_menu_script.h"
#include "scenes/inventory/inventory_builders.h"

namespace Scenes::Inventory {
namespace {

using namespace Vornhold;
using namespace Widgets;

constexpr float cellSize = 85, cellGap = 6;

// Puts the view component on the slot it draws into, and sends the slot's clicks to that view.
// `View` must have these three fields and a `Select` method.
template <class View>
View& AddItemView(const SlotWidget& slot) {
    View& view = slot.Add<View>();
    view.frameImage = slot.background;
    view.itemImage = slot.icon;
    view.itemAmountText = slot.label;
    slot.OnClick(view, &View::Select);
    return view;
}

template <class View>
void SetUpGrid(CItemGrid& grid, const ScrollWidget& scroll, float width) {
    // The closure takes its own copy of the hooks, because the grid keeps the template after this
    // call, when the reference `scroll` may no longer be valid.
    grid.inventoryItemTemplate = {
        "Item", [hooks = scroll.hooks](Engine::SceneObject& root) {
            AddItemView<View>(Node(root, hooks).Itself().Slot("", TopLeft(0, 0, cellSize, cellSize)));
        }};
    grid.defaultFrame = SpriteOf(Surface::Slot);
    grid.selectedFrame = SpriteOf(Surface::SlotLit);
    grid.inventoryItemSpace = cellSize + cellGap;
    grid.itemsTableTransform = scroll.content;

    const float room = width - Node::scrollMargins - grid.endPosX;
    // What the whole cells leave over, with `endPosX` added back. Half goes to each side of the
    // row, and half a step more reaches the middle of the first cell. With a step of 91, a room of
    // 1000 holds 10 cells and leaves 90; were `endPosX` 20, `spare` would be 110 and the start
    // 100.5, rounded to 101.
    const float spare = std::fmod(room, grid.inventoryItemSpace) + grid.endPosX;
    grid.startPos = {std::round((spare + grid.inventoryItemSpace) / 2), -7 - cellSize / 2};
}

}  // namespace

void SetUpInventoryGrid(CInventoryMenuScript& grid, const ScrollWidget& scroll, float width) {
    SetUpGrid<CInventoryItemComponent>(grid, scroll, width);
}

CInventoryManager& BuildInventoryPage(const Page& page) {
    auto& inventory = page.root.Add<CInventoryManager>();
    inventory.inventoryMenuScript = page.root.Add<CInventoryMenuScript>();
    SetUpInventoryGrid(*inventory.inventoryMenuScript, page.body.Scroll("Items", Fill(0, 0, 0, 32)), bodyWidth);
    page.body.Label("Help", Translated("CrossMenu.Inventory.Help"), BottomBand(-2, 30), 21, Ink::Muted);
    return inventory;
}

CArmorManager& BuildArmorPage(const Page& page) {
    constexpr float wornWidth = 400, gridWidth = bodyWidth - wornWidth - 16;
    // In the order of `playerArmor`, which must not be longer than this list. A name also
    // completes a picture's path, as in `UI/Inventory/NoHelmet`.
    constexpr const char* slotNames[] = {"Helmet", "Vest", "Pants", "Boots"};
    auto& armor = page.root.Add<CArmorManager>();

    const Node worn = page.body.Panel("Worn", LeftBand(0, wornWidth), Surface::Card);
    worn.Picture("Figure", "UI/Inventory/Figure", At(-72, 0, 200, 380));
    for (size_t i = 0; i < armor.playerArmor.size(); ++i) {
        // The heights run 147, 51, -45, -141: a step of 96 leaves 6 between slots of 90.
        const SlotWidget slot = worn.Slot(slotNames[i], At(108, 147 - 96.f * static_cast<float>(i), 90, 90));
        auto& view = AddItemView<CArmorItemComponent>(slot);
        view.IsEquiped = true;
        view.defaultIcon = SpriteOf(std::string("UI/Inventory/No") + slotNames[i]);
        view.Reset();
        armor.playerArmor[i] = view;
    }

    const Node spare = page.body.Group("Spare", RightBand(0, gridWidth));
    spare.Picture("Shield", Icon::shield, TopLeft(4, 0, 54, 54));
    armor.armorText = spare.Label("Armor", "", TopLeft(68, 0, 400, 54), 32, Ink::Dark, Align::Left);
    // Takes the width of `Spare`, 1148 - 400 - 16 = 732; with the body's width the columns would
    // sit off centre.
    SetUpGrid<CArmorItemComponent>(armor, spare.Scroll("Items", Fill(0, 62, 0, 32)), gridWidth);
    spare.Label("Help", Translated("CrossMenu.Armor.Help"), BottomBand(-2, 30), 21, Ink::Muted);
    return armor;
}

}  // namespace Scenes::Inventory
