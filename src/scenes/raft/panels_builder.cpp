/*
 * Puts together the raft game's popups and ties their widgets to the game's systems. BuildPanels
 * calls a builder for each panel, writes the death and rescue panels straight into the systems
 * that use them and returns the others. The builders push icons, labels and outlines into lists
 * owned by those systems; a widget's place in such a list is the same index that its click handler
 * passes on, so the order of building matters. Two small behaviours poll the backpack every frame,
 * so their texts need no notice when its contents change.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "publisher/bridge/constant.h"
#include "scenes/raft/game_parts.h"
#include "scenes/raft/recipes.h"

namespace Scenes::RaftGame {

using namespace Engine;
using namespace Widgets;
using Raft::ItemType;
using Raft::MenuManager;

namespace {

// The first match wins: an item that can be both built and held is described as buildable. A
// counted resource that is also food skips the crafting text and gets its food values instead.
// Those are fractions, so hunger .25 and health .1 read "+25%" and "+10%" on two lines.
std::string UseOf(ItemType type) {
    if (Raft::BuildUseOf(type)) return Say("可以建造", "Can be built");
    if (Raft::EquipUseOf(type)) return Say("可以拿在手上", "Can be held");
    if (Raft::CounterOf(type) && !Raft::ConsumeUseOf(type)) return Say("制作材料", "For crafting");
    const Raft::ConsumeUse* food = Raft::ConsumeUseOf(type);
    // Reached by items that can be neither built, held, counted nor consumed; the test also guards
    // the dereferences below.
    if (!food) return Say("打不开，留作纪念吧", "It will not open");
    return fmt::format("{} +{:.0f}%\n{} +{:.0f}%", Say("饱食", "Food"), food->hunger * 100, Say("生命", "Health"),
                       food->health * 100);
}

/// Tells what the backpack's selected item is.
class SelectionCard : public Behaviour {
public:
    // BuildBackpack sets all three right after adding the card. OnLateUpdate uses them without a
    // check, so they must be there before the first update.
    Ref<Image> icon;
    Ref<Text> title, use;

    void OnLateUpdate() override {
        const Raft::BackpackSystem& owner = *Raft::BackpackSystem::instance;
        // A negative id means that nothing is selected. That case and a lookup that yields null
        // end alike: backpack icon, empty title and the prompt to choose.
        const Raft::Item* item = owner.selectedItemId < 0 ? nullptr : owner.backpack.GetItemById(owner.selectedItemId);
        icon->SetSprite(item ? item->sprite : SpriteOf(Icon::backpack));
        title->SetText(item ? TitleOf(item->itemType) : "");
        use->SetText(item ? UseOf(item->itemType) : Say("选择一件物品", "Choose an item"));
    }
};

/// Shows how much of a resource crafting may spend.
class CounterLabel : public Behaviour {
public:
    // Index into the backpack's countRes. BuildCraftPanel hands out positions in countedKinds, so
    // the two lists must keep the same order.
    int counter = 0;

    void OnLateUpdate() override {
        // The text is sought on the label's own object, so this behaviour has to be added to the
        // text that AddStack returns, not to the icon around it.
        object->Require<Text>().SetText(std::to_string(Raft::BackpackSystem::instance->backpack.countRes[counter]));
    }
};

/// A hidden mark for the chosen one of many small tiles, among which the theme's golden ring alone gets lost.
Node AddHighlight(const Node& tile) {
    // The ring is a child of the wash, so showing or hiding the returned node switches both. Its
    // negative inset lets it reach out past the wash.
    const auto wash = tile.Panel("Highlight", Fill(2), Surface::White);
    wash->SetColor(Palette::gold.WithAlpha(.14f));
    wash.Panel("Ring", Fill(-5), Surface::Outline)->SetColor({1, .5f, .15f});
    return wash.Hidden();
}

/// A hidden screen that takes all touches, with a text as its direct child.
Widget<Text> AddProgressPanel(const Node& parent, std::string name) {
    // Callers receive just the text. Code that wants to show or hide the whole screen can reach it
    // as the text's parent, so nothing may be put between the two.
    const Node blocker = parent.Dimmer(std::move(name)).Hidden();
    blocker.Panel("Plank", Sized(520, 110), Surface::Wood);
    return blocker.Label("Text", "", At(0, 3, 440, 70), 36, Ink::Light);
}

// One slot is made for each entry that backpack.items has at this moment. BuildItems in
// player_builder.cpp gives that list its size, so the player has to be built first.
Node BuildBackpack(Game& game, const Node& layer) {
    Raft::BackpackSystem& backpack = game.backpack;
    const WindowWidget panel = AddPopup(layer, "Backpack", Say("背包", "Backpack"), 1060, maxWindowHeight);
    backpack.backpackPanel = panel;

    const Node grid = panel.body.Grid("Slots", LeftBand(0, 756), 5, 11);
    for (int i = 0; i < std::ssize(backpack.backpack.items); ++i) {
        const SlotWidget slot = grid.Slot(fmt::format("Slot{}", i), Sized(touchSize, touchSize));
        // The click passes i, and the three lists below grow by one entry per turn, so entry i of
        // each belongs to slot i.
        slot.OnClick(backpack, &Raft::BackpackSystem::BtnSelectItem, i);
        backpack.backpackImgs.push_back(slot.icon);
        backpack.itemCountText.push_back(slot.label);
        backpack.outlines.push_back(AddHighlight(slot));
    }

    const Node side = panel.body.Group("Side", RightBand(0, 224, 4));
    // The 164 units left free at the foot hold the two buttons: Drop takes 0 to 68 and Use 76 to
    // 154. A taller button needs a larger margin here.
    const Node details = side.Panel("Details", Fill(0, 0, 0, 164), Surface::Inset);
    auto& card = details.Add<SelectionCard>();
    card.icon = details.Picture("Icon", Icon::backpack, Top(0, 14, 112, 112));
    card.title = details.Label("Name", "", TopBand(130, 38, 10), 27);
    card.use = details.Label("Hint", "", BottomBand(10, 64, 10), 21, Ink::Muted);
    side.Button("Use", Say("使用", "Use"), BottomBand(76, 78))
        .OnClick(backpack, &Raft::BackpackSystem::UseSelectedItem);
    side.Button("Drop", Say("丢弃", "Drop"), BottomBand(0, 68), Tone::Red, Icon::trash)
        .OnClick(backpack, &Raft::BackpackSystem::DropSelectedItem);
    return panel;
}

// The index must already be valid in station.recipe. The cards have to be added in rising order
// from 0, because buttons and outlines are filled by appending and must match the recipe list. A
// click reports both the index and the product.
void AddRecipeCard(Raft::ReceptManager& station, const Node& grid, int index) {
    const Raft::Recipe& recipe = station.recipe[index];
    const Node card = grid.CardButton(std::string(ToString(recipe.product)), Sized(264, 100))
                          .OnClick(station, &Raft::ReceptManager::SelectItem, index)
                          .OnClick(station, &Raft::ReceptManager::ChoiceItem, recipe.product);
    card.Panel("Lamp", Left(9, 2, 14, 76), Surface::White);
    card.Picture("Icon", IconOf(recipe.product), Left(26, 2, 78, 78));
    card.Label("Name", TitleOf(recipe.product), Share(.41f, .58f, .97f, .93f), 22, Ink::Dark, Align::Left);
    const Node costs = card.Row("Costs", BottomLeft(106, 12, 150, 46), 4, Align::Left);
    // Three costs fill the row: 3 x 46 plus two gaps of 4 is 146 of its 150 units. A fourth would
    // make it 196 and run out of the row.
    for (const Raft::ItemStack& cost : recipe.ingredients) AddStack(costs, cost, 46);
    station.buttons.push_back(card);
    station.outlines.push_back(AddHighlight(card));
}

Node BuildCraftPanel(Game& game, const Node& layer, ItemType kind, std::string name,
                     std::vector<Raft::Recipe> recipes) {
    const WindowWidget panel = AddPopup(layer, std::move(name), TitleOf(kind), 1180, maxWindowHeight);
    auto& station = panel.Add<Raft::ReceptManager>();
    // The list moves in before any card is made, since AddRecipeCard reads the recipes from the
    // station and the loop below takes its length from there.
    station.recipe = std::move(recipes);
    // The source hangs below game.rules and not below the panel, so closing the panel does not
    // switch it off in the middle of a sound.
    station.craftSource = game.rules.AddChild("CraftSound").AddComponent<AudioSource>();
    station.craftClip = Sound("Raft/Craft");

    const Node grid = panel.body.ScrollGrid("Recipes", Fill(0, 0, 0, 84), 6, 4).content;
    for (int i = 0; i < std::ssize(station.recipe); ++i) AddRecipeCard(station, grid, i);

    // With stacks of 48 and gaps of 4, the 744 units have room for fourteen counted kinds (724); a
    // fifteenth would need 776. The zero counts given to the stacks are placeholders that
    // CounterLabel overwrites.
    const Node stock = panel.body.Panel("Stock", BottomLeft(0, 2, 744, 72), Surface::Inset).Row("Row", Fill(), 4);
    for (int i = 0; i < std::ssize(Raft::countedKinds); ++i)
        AddStack(stock, {Raft::countedKinds[i], 0}, 48).Add<CounterLabel>().counter = i;
    station.craftButton =
        panel.body.Button("Craft", Say("制作", "Craft"), BottomRight(0, 0, 222, 76), Tone::Green, Icon::hammer)
            .OnClick(station, &Raft::ReceptManager::Craft);
    // The host may answer after the panel's game has been left.
    const std::function<void()> craftForVideo = [station = Ref<Raft::ReceptManager>(station)] {
        Constant::Instance()->openVideo([station] {
            // Tested when the answer arrives, not at the click. If the station is gone by then,
            // the reward is dropped.
            if (station) station->RewardCraft();
        });
    };
    AddVideoBadge(panel.body.Button("FreeCraft", Say("免费", "Free"), BottomRight(234, 0, 136, 76), Tone::Orange)
                      .OnClick(craftForVideo));
    // The member's default text serves as the first language, so it has to be read before it is
    // overwritten.
    station.craftingWord = Say(station.craftingWord, "Crafting");
    // This screen belongs to the panel and disappears with it, whereas the one for saving is put
    // on the layer.
    station.craftText = AddProgressPanel(panel, "Progress");
    return panel;
}

/// Gives the pack's video badge.
Node AddShopPack(Game& game, const Node& row, int id, const std::string& title) {
    // The result is dereferenced at once, so the id must be one that FindPack knows.
    const Raft::ShopSystem::Pack& pack = *Raft::ShopSystem::FindPack(id);
    const Node card = row.Panel(fmt::format("Pack{}", id), Sized(340, 318), Surface::Card);
    card.Label("Title", title, TopBand(10, 42, 16), 29);
    // Up to six stacks stand in three columns, seven or eight in four, so both make two rows: 2 x
    // 72 + 6 is 150 of the 160 units in height. Four columns take 306 of the 316 in width. A ninth
    // stack would start a third row, which does not fit.
    const Node items = card.Grid("Items", TopBand(56, 160, 12), 6, pack.items.size() > 6 ? 4 : 3);
    for (const Raft::ItemStack& stack : pack.items) AddStack(items, stack, 72);
    return AddVideoBadge(card.Button("Buy", std::to_string(pack.price), Bottom(0, 18, 230, 74), Tone::Green, Icon::coin)
                             .OnClick(game.shop, &Raft::ShopSystem::BuyItems, id));
}

Node BuildShop(Game& game, const Node& layer) {
    const WindowWidget panel = AddPopup(layer, "Shop", Say("商店", "Shop"), 1120, maxWindowHeight);
    const Node packs = panel.body.Row("Packs", TopBand(0, 318), 18);
    game.shop.Video1 = AddShopPack(game, packs, 1, Say("建造者补给", "Builder's supplies"));
    game.shop.Video2 = AddShopPack(game, packs, 2, Say("幸存者补给", "Survivor's supplies"));
    game.shop.Video3 = AddShopPack(game, packs, 3, Say("船长宝库", "Captain's hoard"));

    // Wallet, coin button and three gifts with four gaps of 22 add up to 1044 units, close to the
    // 1056 of the packs above. A further offer would not fit into the popup's 1120.
    const Node foot = panel.body.Row("Offers", BottomBand(2, 80), 22);
    const Node wallet = foot.Panel("Wallet", Sized(240, 72), Surface::Inset);
    wallet.Picture("Coin", Icon::coin, Left(14, 0, 48, 48));
    game.shop.coinsShopTxt = wallet.Label("Coins", "0", Fill(66, 6, 14, 6), 34);
    AddVideoBadge(foot.Button("FreeCoins", "+200", Sized(200, 78), Tone::Orange, Icon::coin)
                      .OnClick(game.ads, &Raft::Ads::CoinsReward));
    // The same id picks the stacks that are shown and the reward that the click asks for, which
    // keeps the picture and the gift in step.
    for (int id = 1; id <= 3; ++id) {
        const Node offer = foot.CardButton(fmt::format("Gift{}", id), Sized(172, 80), Surface::CardLit)
                               .OnClick(game.ads, &Raft::Ads::ShopReward, id);
        const Node items = offer.Row("Items", Fill(0, 0, 0, 4), 8);
        for (const Raft::ItemStack& stack : Raft::Ads::SmallPack(id)) AddStack(items, stack, 58);
        AddVideoBadge(offer);
    }
    return panel;
}

// Shared by the game menu and both endings. ShowLoad is attached ahead of RestartGame, so that the
// loading screen comes up before the restart.
void AddWaysOut(Game& game, const Node& buttons, const Place& size) {
    buttons.Button("Restart", Say("重新开始", "New game"), size, Tone::Orange, Icon::refresh)
        .OnClick(game.menu, &MenuManager::ShowLoad)
        .OnClick(game.menu, &MenuManager::RestartGame);
    buttons.Button("Leave", Say("返回菜单", "Menu"), size, Tone::Wood, Icon::home)
        .OnClick(game.menu, &MenuManager::MenuGo);
    // Comes last because it works on the children present at the call. In BuildMenu these include
    // Resume and Save, which were added to the same column earlier.
    PopChildren(buttons);
}

Node BuildMenu(Game& game, const Node& layer) {
    const WindowWidget panel = AddPopup(layer, "GameMenu", Say("菜单", "Menu"), 480, 480);
    const Node buttons = panel.body.Column("Buttons", Fill());
    const Place size = Sized(360, 78);
    buttons.Button("Resume", Say("继续游戏", "Resume"), size, Tone::Green, Icon::play).OnClick(Shows(panel, false));
    buttons.Button("Save", Say("保存游戏", "Save"), size, Tone::Blue, Icon::save)
        .OnClick(game.saves, &Raft::SaveLoad::Save);
    AddWaysOut(game, buttons, size);

    game.saves.saveText = AddProgressPanel(layer, "Saving");
    game.saves.savingWord = Say("正在保存游戏", "Saving");
    game.saves.failureText = Say("保存失败！", "Could not save!");
    return panel;
}

// Two buttons of 280 with a gap of 24 take 584 of the popup's 680 units, which is why the ways out
// can stand in a row here and not in a column as in the menu.
Node BuildEnding(Game& game, const Node& layer, std::string name, const std::string& title, std::string_view picture,
                 const std::string& message) {
    const WindowWidget panel = AddPopup(layer, std::move(name), title, 680, 440, false);
    panel.body.Picture("Picture", picture, Top(0, 4, 130, 130));
    panel.body.Label("Message", message, TopBand(140, 90, 16), 28);
    AddWaysOut(game, panel.body.Row("Buttons", BottomBand(4, 78), 24), Sized(280, 78));
    return panel;
}

}  // namespace

Node AddVideoBadge(const Node& button) {
    // The negative offsets push the badge out over the button's corner. The camera icon is its
    // child, so hiding the returned node hides both.
    const Node badge = button.Picture("Video", "UI/Theme/RoundBlue", TopRight(-9, -8, 32, 32));
    badge.Picture("Icon", Icon::video, Share(.2f, .23f, .8f, .83f));
    return badge;
}

Widget<Text> AddStack(const Node& row, Raft::ItemStack stack, float size) {
    const Node icon = row.Picture("Stack", IconOf(stack.type), Sized(size, size));
    // The digits grow more slowly than the icon: size 46 gives 19.2, rounded to 19, and size 72
    // gives 24.4, rounded to 24. The band below adds 8 units of height to that.
    const float fontSize = std::round(10 + size / 5);
    const auto count = icon.Label("Count", std::to_string(stack.count), BottomBand(-3, fontSize + 8), fontSize,
                                  Ink::Light, Align::Right);
    // Keeps a long count on one line, as the band is only one line high.
    count->style.wrap = false;
    return count;
}

Panels BuildPanels(Game& game, const Node& layer) {
    // Braced initialisers run from left to right, so the popups join the layer in the order
    // written. C++ also wants the names in the order in which Panels declares its members.
    const Panels panels{.backpack = BuildBackpack(game, layer),
                        .shop = BuildShop(game, layer),
                        .menu = BuildMenu(game, layer),
                        .workbench = BuildCraftPanel(game, layer, ItemType::WORKBENCH, "Workbench", WorkbenchRecipes()),
                        .furnace = BuildCraftPanel(game, layer, ItemType::FURNACE, "Furnace", FurnaceRecipes()),
                        .cauldron = BuildCraftPanel(game, layer, ItemType::CAULDRON, "Cauldron", CauldronRecipes())};

    game.vitals.deathPanel =
        BuildEnding(game, layer, "Death", Say("你倒下了", "Lost at sea"), Icon::skull,
                    Say("大海赢了这一回。\n记得吃东西，潜水时留意氧气和鲨鱼。",
                        "The sea has won this time.\nEat well, and mind your air and the sharks."));
    // The fade joins the layer before the rescue popup, so that the popup comes later among the
    // siblings and is not covered by it.
    game.rescue.panelFade = layer.Dimmer("Fade").Hidden();
    game.rescue.panelMenu = BuildEnding(game, layer, "Rescued", Say("获救了！", "Rescued!"), Icon::star,
                                        Say("飞行员看到了你的信号弹。\n你终于可以回家了！",
                                            "The pilot has seen your flare.\nYou are going home at last!"));
    // The sound starts whenever the panel is switched on, so the rescue code need not play it.
    // panelMenu must have been assigned before this line.
    AddSound(*game.rescue.panelMenu, "UI/Reward").playOnEnable = true;
    game.menu.loadText = AddLoadingScreen(layer);
    return panels;
}

}  // namespace Scenes::RaftGame
