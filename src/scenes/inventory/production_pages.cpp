// The crafting and the furnace page: categories at the left, a list in the middle, the order and the queue at the
// right.

#include <fmt/format.h>

#include "framework/ui/translated_text.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"
#include "scenes/inventory/inventory_builders.h"

namespace Scenes::Inventory {
namespace {

using namespace Vornhold;
using namespace Widgets;

// With a body of 1148, the list in the middle gets 1148 - 170 - 472 - 2 * 10 = 486.
constexpr float categoriesWidth = 170, orderWidth = 472, gap = 10;
constexpr float rowHeight = 86, stackSize = 72;
constexpr float rowTextLeft = 92, rowDetailsY = -17;

struct Category {
    const char* name;
    std::string_view icon;
};

// Rows

/// A small picture with a number at its right, in the lower line of a row.
struct Detail {
    Widget<Engine::Image> icon;
    Widget<Engine::Text> number;
};

// Without an `icon` the picture starts blank, for a component such as `CItemSource` to fill in.
// The number begins at 38, just past the picture's 34.
Detail AddDetail(const Node& row, std::string name, float x, std::string_view icon = {}) {
    const Node node = row.Group(std::move(name), Left(x, rowDetailsY, 80, 34));
    return {node.Picture("Icon", icon, Left(0, 0, 34, 34)),
            node.Label("Number", "", Fill(38, 0, 0, 0), 21, Ink::Dark, Align::Left)};
}

// `index` is a place in the row's lower line as well as part of the name: 0 stands at 92 and 1 at
// 174. The step of 82 clears the 80 that a detail is wide.
CItemSource& AddIngredient(const Node& row, int index) {
    const Detail detail =
        AddDetail(row, fmt::format("Ingredient{}", index), rowTextLeft + 82.f * static_cast<float>(index));
    auto& source = detail.icon.Add<CItemSource>();
    source.sourceIcon = detail.icon;
    source.sourceAmount = detail.number;
    return source;
}

/// Builds what all rows have, and gives the group of the clock and the time.
template <class Row>
Node BuildRow(const Node& node, Row& row, float timeY) {
    // `Row` is the component already added to the row; it must have a `Select` method and the
    // fields filled in below. The card's click goes straight to it.
    const ButtonWidget card = node.Itself().CardButton("", TopBand(0, rowHeight)).OnClick(row, &Row::Select);
    row.background = card.background;
    row.selectionMark = card.Panel("Selection", Fill(), Surface::CardLit).Hidden();
    row.itemIcon = card.Picture("Icon", "", Left(14, 2, 66, 66));
    const auto name = card.Label("Name", "", TopLeft(rowTextLeft, 7, 250, 34), 25, Ink::Dark, Align::Left);
    name->style.wrap = false;
    // The row keeps the translation component rather than the text, so a name is set through its
    // translation.
    row.itemName = name.Add<KorvoEngine::CTextTranslation>();

    const Node time = card.Group("Time", Right(10, timeY, 92, 28));
    time.Picture("Clock", Icon::clock, Left(0, 0, 26, 26));
    row.timeText = time.Label("Text", "", Fill(28, 0, 0, 0), 20, Ink::Muted);
    return time;
}

void BuildCraftingRow(const Node& node) {
    auto& row = node.Add<CCraftingItemComponent>();
    row.timeTransform = BuildRow(node, row, rowDetailsY);
    row.ingredients = {AddIngredient(node, 0), AddIngredient(node, 1)};
    const Detail ability = AddDetail(node, "Ability", 262);
    // The picture is shrunk from 34 to 28 and moved 6 to the right, so that it still ends at 34
    // and keeps its distance from the number.
    ability.icon.Put(Left(6, 0, 28, 28));
    row.abilityIcon = ability.icon;
    row.abilityText = ability.number;
    row.abilitySprites = {SpriteOf(Icon::heart), SpriteOf(Icon::food), SpriteOf(Icon::shield), SpriteOf(Icon::sword)};
    row.stationIcon = node.Picture("Station", "", Right(38, 18, 36, 36));
    row.stationSprites = {SpriteOf(Icon::hammer), SpriteOf(Icon::flame)};
}

void BuildMeltingRow(const Node& node) {
    auto& row = node.Add<CMeltingItemComponent>();
    // The time stands at 3 here, higher than the -17 of a crafting row.
    row.timeGroup = BuildRow(node, row, 3);
    row.energyText = AddDetail(node, "Energy", rowTextLeft, Icon::flame).number;
    // Index 1, since the energy above has taken the place at `rowTextLeft`, where index 0 would
    // go.
    row.ore = AddIngredient(node, 1);
}

// The page

template <class Tab, class PageId>
void AddList(const Node& body, Tab& tab, std::span<const Category> categories, void (Tab::*click)(PageId),
             void (*buildRow)(const Node&)) {
    // Fills the parts both pages share: the category buttons, the frames they switch between, and
    // the scrolling list with its row template. `PageId` is deduced from the click handler, so
    // each page can use its own type.
    const Node column = body.Column("Categories", LeftBand(0, categoriesWidth), 8, Align::Top);
    for (const auto& [name, icon] : categories) {
        // The page's id is the number of buttons stored so far, so `pageButtons` must start empty
        // and the push must come after this. The first category gets 0, the second 1; their order
        // in the array therefore has to follow the values of `PageId`.
        const ButtonWidget button = column.CardButton(name, Sized(categoriesWidth, 76))
                                        .OnClick(tab, click, static_cast<PageId>(tab.pageButtons.size()));
        button.Picture("Icon", icon, Left(12, 2, 46, 46));
        button.Label("Label", Translated(std::string("CrossMenu.Category.") + name), Fill(62, 4, 8, 8), 24)
            ->style.wrap = false;
        tab.pageButtons.push_back(button.background);
    }
    tab.normalPageFrame = tab.litBackground = SpriteOf(Surface::Card);
    tab.selectedPageFrame = SpriteOf(Surface::CardLit);
    tab.dimmedBackground = SpriteOf(Surface::CardDim);

    const ScrollWidget list = body.Scroll("List", Fill(categoriesWidth + gap, 0, orderWidth + gap, 0));
    tab.listTransform = list.content;
    tab.scrollbar = list.scrollbar;
    // The middle of the first row: half of 86 and a margin of 3 put it 46 below the top.
    tab.startPos = {0, -3 - rowHeight / 2};
    // `buildRow` and the hooks are captured by value, because rows may be built from the template
    // after this function has returned.
    tab.rowTemplate = {"Row",
                       [buildRow, hooks = body.hooks](Engine::SceneObject& root) { buildRow(Node(root, hooks)); }};
}

/// A card at the right, between two fractions of the page's height, with a line of help at its top.
Node AddCard(const Node& body, std::string name, float bottom, float top, const std::string& helpKey) {
    // Both anchors lie on the right edge, so the width is fixed at 472 and the shift of half of it
    // brings the card inside. The height follows the page: on a body of 420, the order card from
    // .4 to 1 is 252 high.
    const Node card =
        body.Panel(std::move(name), {{1, bottom}, {1, top}, {-orderWidth / 2, 0}, {orderWidth, 0}}, Surface::Card);
    card.Label("Help", Translated(helpKey), TopBand(9, 30, 14), 21, Ink::Muted)->style.wrap = false;
    return card;
}

// Two strips of the order card, centred at .6 and .22 of its height. Positions given with `At`
// inside `stacks` count from the card's middle.
struct OrderCard {
    Node stacks, buttons;
};

OrderCard AddOrderCard(const Node& body, const std::string& helpKey) {
    const Node card = AddCard(body, "Order", .4f, 1, helpKey);
    return {card.Group("Stacks", {{0, .6f}, {1, .6f}, {0, 0}, {0, stackSize}}),
            card.Group("Buttons", {{0, .22f}, {1, .22f}, {0, 0}, {-32, 76}})};
}

// The product stands out by its size, 84 against 72, and by the lit frame. The returned source
// belongs to the slot's node; the page only refers to it.
CItemSource& AddStack(const Node& stacks, std::string name, float x, bool isProduct = false) {
    const float size = isProduct ? 84 : stackSize;
    const SlotWidget slot = stacks.Slot(std::move(name), At(x, 0, size, size), false);
    if (isProduct) slot.background->SetSprite(SpriteOf(Surface::SlotLit));
    auto& source = slot.Add<CItemSource>();
    source.sourceIcon = slot.icon;
    source.sourceAmount = slot.label;
    return source;
}

template <class Slot, class Tab>
void AddQueue(const Node& body, Tab& tab, void (Tab::*cancel)(int)) {
    // Ends at .38, while the order card starts at .4, which leaves a gap of 2% of the page's
    // height between them.
    const Node card = AddCard(body, "Queue", 0, .38f, "CrossMenu.Queue.Help");
    // The 34 at the top clears the line of help, and the 28 at the bottom the times, which hang
    // below their slots.
    const Node row = card.Row("Slots", Fill(0, 34, 0, 28), 3);
    for (int i = 0; i < Tab::NUM_WAITLIST; ++i) {
        const SlotWidget view = row.Slot(fmt::format("Slot{}", i), Sized(stackSize, stackSize));
        // The index is bound to the click, so `cancel` receives the same number under which the
        // slot is stored in `productList`.
        view.OnClick(tab, cancel, i);
        auto& slot = view.Add<Slot>();
        slot.itemIcon = view.icon;
        slot.multiplier = view.label;
        slot.timeText = view.Label("Time", "00:00", BottomBand(-25, 24), 19, i == 0 ? Ink::Dark : Ink::Muted);
        tab.productList[i] = slot;
    }
}

}  // namespace

CCraftingManager& BuildCraftingPage(const Page& page) {
    // `AddList` numbers these by position, `Favorite` 0 to `Food` 4, and casts the number to the
    // page's id. Reordering them changes which page a button opens.
    constexpr Category categories[] = {{"Favorite", Icon::star},
                                       {"Block", "UI/Inventory/Cube"},
                                       {"Weapon", Icon::sword},
                                       {"Armor", Icon::shield},
                                       {"Food", Icon::food}};
    auto& tab = page.root.Add<CCraftingManager>();
    AddList(page.body, tab, categories, &CCraftingManager::CraftingMenuClick, BuildCraftingRow);

    const auto [stacks, buttons] = AddOrderCard(page.body, "CrossMenu.Craft.Help");
    // Stacks stand at -184, -108, -32 and so on. A fourth would end at 80, just before the arrow,
    // which starts at 86; a fifth would cover it.
    for (int i = 0; i < CCraftingManager::NUM_RESOURCES; ++i)
        tab.resourceList[i] = AddStack(stacks, fmt::format("Ingredient{}", i), -184 + 76.f * static_cast<float>(i));
    stacks.Picture("Arrow", Icon::right, At(108, 0, 44, 44), Palette::orange);
    // The product shares the array with the ingredients, so `PRODUCT_POS` must lie outside the
    // indices the loop has filled.
    tab.resourceList[CCraftingManager::PRODUCT_POS] = AddStack(stacks, "Product", 178, true);

    const ButtonWidget favorite = buttons.Button("Favorite", "", Left(0, 0, 84, 76), Tone::Blue, Icon::star)
                                      .OnClick(tab, &CCraftingManager::SetFavorite);
    tab.favoriteButton = favorite;
    // The button's own icon is handed over along with both stars. It starts as the full star, the
    // same picture as `addFavoriteSprite`.
    tab.favoriteImage = favorite.icon;
    tab.addFavoriteSprite = SpriteOf(Icon::star);
    tab.removeFavoriteSprite = SpriteOf(Icon::starEmpty);
    tab.orderButton =
        buttons.Button("Craft", Translated("CrossMenu.Craft.Button"), Fill(96, 0, 0, 0), Tone::Green, Icon::hammer)
            .OnClick(tab, &CCraftingManager::CraftingButtonClick);

    AddQueue<CCraftingItemWaiting>(page.body, tab, &CCraftingManager::CraftingItemWaitClick);
    return tab;
}

CMeltingManager& BuildMeltingPage(const Page& page) {
    // Position is the page's id here too: `Resource` is 0 and `Energy` is 1.
    constexpr Category categories[] = {{"Resource", "UI/Inventory/Ore"}, {"Energy", Icon::flame}};
    auto& tab = page.root.Add<CMeltingManager>();
    AddList(page.body, tab, categories, &CMeltingManager::MeltingMenuClick, BuildMeltingRow);

    const auto [stacks, buttons] = AddOrderCard(page.body, "CrossMenu.Melting.Help");
    // The signs sit midway between their neighbours: the ore ends at -114 and the fuel starts at
    // -48, hence the plus at -81. Moving or resizing a stack means moving the sign beside it.
    tab.oreView = AddStack(stacks, "Ore", -150);
    stacks.Picture("Plus", Icon::plus, At(-81, 0, 38, 38), Palette::orange);
    tab.fuelView = AddStack(stacks, "Fuel", -12);
    stacks.Picture("Arrow", Icon::right, At(63, 0, 44, 44), Palette::orange);
    tab.productView = AddStack(stacks, "Product", 144, true);
    // Only the two inputs get a default picture; the product's is left as it is.
    tab.oreView->resourceDefaultSprite = SpriteOf("UI/Inventory/NoOre");
    tab.fuelView->resourceDefaultSprite = SpriteOf("UI/Inventory/NoFuel");

    buttons.Picture("EnergyIcon", Icon::flame, Left(4, 2, 44, 44));
    // Ends at 52 + 96 = 148, and the button starts at 156. A longer number needs both changed.
    tab.energyNeededText = buttons.Label("Energy", "0/0", Left(52, 0, 96, 44), 28, Ink::Dark, Align::Left);
    tab.orderButton = buttons.Button("Melt", Translated("CrossMenu.Melting.Button"), Fill(156, 0, 0, 0))
                          .OnClick(tab, &CMeltingManager::MeltingButtonClick);

    AddQueue<CMeltingItemWaiting>(page.body, tab, &CMeltingManager::MeltingItemWaitClick);
    return tab;
}

}  // namespace Scenes::Inventory
