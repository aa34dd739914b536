/*
 * Drives the backpack, armor, crafting, melting and chest screens by taps and checks the result
 * both on screen and in the inventory behind them. A stack is listed in the grid, sits in a bar
 * slot, is worn or lies in a chest, and most tests follow one as it moves between these places.
 * Giving and removing items directly stands in for play, while leaving and loading the world shows
 * which of the moves are stored.
 */
#include <map>

#include "engine/ui/text.h"
#include "fixtures/backpack_test.h"
#include "framework/ui/translation.h"
#include "player/hand/hand_picker.h"
#include "tables/config_crafting.h"
#include "tables/config_melting.h"

namespace Testing {
namespace {

using namespace Vornhold;
using enum EBlockType;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class Backpack : public BackpackTest {
protected:
    static EBlockType Held() { return Game().handPicker->HandedBlock(); }
    static int WornArmor() { return Player().Armor(); }

    // ASSERT_TRUE leaves this helper only; after a failure the calling test goes on with its next
    // line.
    void OpenChest(CPosition3 cell) {
        TapOn(cell);
        ASSERT_TRUE(IsUiShown("ChestMenu"));
    }
};

TEST_F(Backpack, ItemsMoveBetweenGridAndBarAndStayThereAfterReload) {
    StartOnLawn();
    EXPECT_THAT(Bar(), ElementsAre(PlankWood, StoneSword, StoneAxe, StoneBow, Torch, None, None));
    EXPECT_EQ(UiText("BottomBar/Slot0"), "100");
    EXPECT_EQ(Held(), StoneAxe);

    OpenTab("Inventory");
    Give(Sand, 3);
    Give(Torch, 2);
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemStoneArrow", "ItemStones", "ItemSand"));
    // The torches join the stack already in the bar instead of opening an entry in the grid, so 8
    // become 10.
    EXPECT_EQ(UiText("BottomBar/Slot4"), "10");

    // The stack goes to the slot in hand, here slot 2, and the axe that was there takes over its
    // place in the grid.
    TapUi("ItemStoneArrow");
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemStoneAxe", "ItemStones", "ItemSand")) << "a swap keeps the place";
    // Tapping a filled slot sends its stack to the end of the grid. The slot stays chosen but is
    // now empty, hence nothing in hand.
    TapUi("BottomBar/Slot0");
    EXPECT_EQ(Held(), None);
    EXPECT_EQ(UiText("ItemPlankWood"), "100");
    // Choosing an empty slot first gives the stones a place without a swap, so their entry just
    // leaves the grid.
    TapUi("BottomBar/Slot6");
    TapUi("ItemStones");
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemStoneAxe", "ItemSand", "ItemPlankWood"));
    EXPECT_EQ(Held(), Stones);
    CloseBackpack();

    LeaveToMainMenu();
    LoadNewestWorld();
    EXPECT_THAT(Bar(), ElementsAre(None, StoneSword, StoneArrow, StoneBow, Torch, None, Stones));
    EXPECT_EQ(Held(), Stones);
    OpenTab("Inventory");
    // The bar comes back slot by slot, but the order of the grid does not: the planks were last
    // before leaving and are first now.
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemPlankWood", "ItemStoneAxe", "ItemSand"));

    // Only 3 are there. Asking for more than that uses up the stack and its entry goes.
    Inventory().RemoveItemAmount(Sand, 5);
    EXPECT_THAT(Listed("Items"), Not(Contains("ItemSand")));
    Inventory().RemoveItem(Torch);
    EXPECT_EQ(Bar()[4], None);
    EXPECT_EQ(Held(), Stones) << "another slot was used up";
    Inventory().RemoveItem(Stones);
    EXPECT_EQ(Held(), None);
}

TEST_F(Backpack, TheBarShowsWithTheInventoryTabOnlyAndAlwaysComesBack) {
    StartOnLawn();
    // Strings, not character pointers, so that the comparison below is one of text rather than of
    // addresses.
    for (const std::string tab : {"Armor", "Inventory", "Craft", "Melting"}) {
        OpenTab(tab);
        EXPECT_EQ(IsUiShown("BottomBar"), tab == "Inventory") << tab;
        EXPECT_FALSE(IsUiShown("PauseButton"));
        EXPECT_FALSE(Game().paused());
    }
    TapUi("CrossMenu/Close");
    // Called directly, so that a tab is asked for while the menu is already on its way out. The
    // bar must be back afterwards all the same.
    Game().crossMenu->CraftClick();  // While the menu fades.
    RunFor(.5f);
    EXPECT_TRUE(IsUiShown("BottomBar"));

    OpenTab("Inventory");
    TapTimes("BottomBar/Backpack", 2);  // Opened again while it fades.
    RunFor(1);
    EXPECT_TRUE(IsUiShown("CrossMenu") && IsUiShown("BottomBar"));
    PressKey(Engine::Key::Back);
    RunFor(.5f);
    EXPECT_FALSE(IsUiShown("CrossMenu"));
    EXPECT_TRUE(IsUiShown("BottomBar") && IsUiShown("PauseButton"));
}

TEST_F(Backpack, TheFourthPickupReusesTheOldestToastAndAllFade) {
    StartOnLawn();
    for (const int amount : {1, 2, 3, 4}) Player().AddItem(Sand, amount, true);
    // Sorted by height, lowest first, so the newest toast is expected at the bottom. Two toasts at
    // the same height would share a key and leave fewer than three entries.
    std::map<float, std::string> byHeight;
    for (auto* text : FindUi("PickedItems").GetComponentsInChildren<Engine::Text>())
        byHeight[text->transform->Position().y] = text->GetText();
    using testing::_, testing::Pair;
    EXPECT_THAT(byHeight, ElementsAre(Pair(_, "+4"), Pair(_, "+3"), Pair(_, "+2")));
    RunFor(3);
    EXPECT_FALSE(IsUiShown("PickedItems/Toast"));
}

TEST_F(Backpack, ArmorIsWornSwappedSavedAndLost) {
    StartOnLawn();
    for (const EBlockType piece : {IronHelmet, GoldHelmet, DiaBoots}) Give(piece, 1);
    OpenTab("Inventory");
    // Puts the boots in the hand's slot, so that wearing them later has to clear the bar as well.
    TapUi("ItemDiaBoots");
    OpenTab("Armor");
    TapUi("ItemAIronHelmet");
    TapUi("ItemADiaBoots");
    TapUi("Worn/Vest");
    // The iron helmet gives 10 and the boots 20; tapping the empty vest place changes nothing. The
    // gold helmet below gives 15, which makes 35, and 15 is what remains once the boots are gone.
    EXPECT_EQ(WornArmor(), 30);
    EXPECT_THAT(UiText("Spare/Armor"), EndsWith("30 %"));
    EXPECT_THAT(Bar(), Not(Contains(DiaBoots)));
    EXPECT_EQ(Held(), None);

    // A second piece of a kind that is worn joins the worn stack, so the spare list does not show
    // it.
    Give(IronHelmet, 1);
    EXPECT_EQ(UiText("Worn/Helmet"), "2");
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemAGoldHelmet"));
    TapUi("ItemAGoldHelmet");
    EXPECT_EQ(WornArmor(), 35);
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemAIronHelmet"));
    OpenTab("Inventory");
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemStoneArrow", "ItemStones", "ItemStoneAxe", "ItemIronHelmet"));
    CloseBackpack();

    LeaveToMainMenu();
    LoadNewestWorld();
    EXPECT_EQ(WornArmor(), 35);
    // Taking a worn piece out of the inventory also takes it off the body.
    Inventory().RemoveItem(DiaBoots);
    EXPECT_EQ(WornArmor(), 15);
    OpenTab("Armor");
    EXPECT_EQ(UiText("Worn/Boots"), "");
    TapUi("Worn/Helmet");
    EXPECT_EQ(WornArmor(), 0);
    EXPECT_THAT(Listed("Items"), ElementsAre("ItemAIronHelmet", "ItemAGoldHelmet"));
}

TEST_F(Backpack, WornArmorStillProtectsAfterARespawn) {
    StartOnLawn();
    Give(GoldVest, 1);
    OpenTab("Craft");
    TapUi("Categories/Armor");
    EXPECT_EQ(UiText("ItemGoldVest/Ability"), "15") << "a recipe promises what the piece gives";
    OpenTab("Armor");
    TapUi("ItemAGoldVest");
    CloseBackpack();

    Player().GetDamage(1000);
    RunFor(2.5f);
    TapMenu("Death/Reward");
    WaitForLevel();
    EXPECT_EQ(WornArmor(), 15);
}

TEST_F(Backpack, NothingIsStoredInAChestThatHasBeenBroken) {
    StartOnLawn();
    const CPosition3 chest = Place(Chest, Cell(3, 0, 0)), neighbour = Place(Chest, Cell(-3, 0, 0));
    // The neighbour goes first, because the chest itself has to stand to be opened in the second
    // round. Breaking either one closes the open menu, so the tap stores nothing and the 20 stones
    // stay.
    for (const CPosition3 broken : {neighbour, chest}) {
        OpenChest(chest);
        World().RemoveBlock(broken, ESource::PlayerOrNPC);
        TapMenu("Inventory/ItemStones");
        EXPECT_EQ(Amount(Stones), 20);
        EXPECT_FALSE(IsUiShown("ChestMenu"));
    }
}

TEST_F(Backpack, EachChestKeepsItsStacksAcrossAReload) {
    StartOnLawn();
    const CPosition3 first = Place(Chest, Cell(3, 0, 0)), second = Place(Chest, Cell(-3, 0, 0));
    OpenChest(first);
    EXPECT_THAT(Listed("Chest/Items"), IsEmpty());
    EXPECT_FALSE(IsUiShown("BottomBar"));
    TapUi("Inventory/ItemStones");
    Give(Stones, 5);
    // Lets the list show the new stones before they are tapped. Both taps move the whole stack, so
    // the chest ends with 20 and 5.
    RunFrames();
    TapUi("Inventory/ItemStones");
    EXPECT_EQ(Amount(Stones), 0);
    EXPECT_THAT(Listed("Chest/Items"), ElementsAre("ItemStones"));
    TapMenu("ChestMenu/Close");
    EXPECT_TRUE(IsUiShown("BottomBar") && IsUiShown("PauseButton"));

    OpenChest(second);
    EXPECT_THAT(Listed("Chest/Items"), IsEmpty());
    TapMenu("ChestMenu/Close");
    OpenTab("Inventory");
    // While a chest is open a tap stores the item; here it must go to the hand again.
    TapUi("ItemStoneArrow");
    EXPECT_EQ(Held(), StoneArrow) << "the views are the inventory tab's again";
    CloseBackpack();

    LeaveToMainMenu();
    LoadNewestWorld();
    OpenChest(first);
    EXPECT_EQ(UiText("Chest/ItemStones"), "25");
    TapUi("Chest/ItemStones");
    EXPECT_EQ(Amount(Stones), 25);
    EXPECT_THAT(World().GetChest(first)->items, IsEmpty());
}

TEST_F(Backpack, CreativeModeShowsNoCountsAndNeverRunsOut) {
    StartOnLawn(EGameMode::CreativeMode);
    LeaveToMainMenu();
    LoadNewestWorld();
    const auto before = Inventory().itemsAll();
    Inventory().RemoveItem(Stones);
    // Neither removing a kind, losing half at random nor paying for a bed may change the amounts,
    // and the finished bed does not add to them either.
    Inventory().RemoveRandomItems(.5f, true);
    OpenTab("Craft");
    TapUi("ItemBed");
    TapUi("Order/Craft");
    RunFor(5.2f);
    EXPECT_EQ(Inventory().itemsAll(), before);

    OpenTab("Inventory");
    EXPECT_EQ(UiText("BottomBar/Slot4"), "");
    EXPECT_EQ(UiText("ItemDiaSword"), "");
    TapUi("ItemDiaSword");
    EXPECT_EQ(Held(), DiaSword);
    EXPECT_EQ(std::ranges::count(Listed("Items"), "ItemPlankBigOak"), 1);
    Screenshot("backpack_creative");
}

TEST_F(Backpack, EveryProductHasANameAndEveryScreenFits) {
    StartOnLawn();
    auto& translation = *KorvoEngine::CTranslation::Instance();
    for (const ECraftingCombo recipe : CConfigCrafting::GetAllItems()) {
        const std::string name = ToString(CConfigCrafting::GetProduct(recipe)->product.blockType);
        EXPECT_TRUE(translation.KeyExists("CrossMenu.CraftItem." + name)) << name;
    }
    for (const auto& items : {CConfigMelting::GetAllItems(), CConfigMelting::GetAllEnergies()})
        for (const EBlockType item : items)
            EXPECT_TRUE(translation.KeyExists("CrossMenu.MeltingItem." + ToString(item)));

    for (const EBlockType item : {Iron, Gold, PureCoal, PureIron, Oak, Birch, Meat, IronVest, GoldBoots, Hat})
        Give(item, 12);
    Place(Furnace, Cell(-1, 0, 3));
    const CPosition3 chest = Place(Chest, Cell(1, 0, 3));
    const std::tuple<int, int, const char*> screens[] = {
        {1280, 720, "zh"}, {1024, 768, "en"}, {2340, 1080, "en"}, {2560, 1080, "zh"}};
    for (const auto& [width, height, language] : screens) {
        TheApp().Resize(width, height);
        translation.SetLanguage(language);
        // A structured binding could not be captured before C++20, so the width is copied into a
        // variable of the lambda's own.
        const auto look = [&, size = width](const std::string& name) {
            RunFor(.3f);
            EXPECT_THAT(UiProblems(), IsEmpty()) << name << " at " << size;
            Screenshot(fmt::format("backpack_{}_{}", name, size));
        };
        // Brings up a toast for the first picture and also supplies the sand that each round later
        // puts into the chest.
        Player().AddItem(Sand, 2, true);
        look("hud");
        OpenTab("Inventory");
        look("inventory");
        OpenTab("Armor");
        // Listed in the first round only: from then on the vest is worn.
        if (IsUiShown("ItemAIronVest")) TapUi("ItemAIronVest");
        look("armor");
        OpenTab("Craft");
        TapUi("Categories/Block");
        TapTimes("ItemTorch", 2);
        TapUi("Order/Craft");
        TapUi("Categories/Weapon");
        // Chosen for its hint, which the checks below need on screen: it must not cover any of the
        // four tabs.
        TapUi("ItemIronPickAxe");
        look("craft");
        ASSERT_TRUE(IsUiShown("Tooltip")) << "The hint that the table is too far";
        const Engine::Rect hint = Engine::RectTransform::Of(FindUi("Tooltip")).ScreenRect();
        for (const char* tab : {"ArmorTab", "CraftTab", "InventoryTab", "MeltingTab"})
            EXPECT_FALSE(hint.Overlaps(Engine::RectTransform::Of(FindUi(tab)).ScreenRect())) << tab << " at " << width;
        OpenTab("Melting");
        TapUi("Categories/Energy");
        TapUi("ItemPureCoal");
        TapUi("Categories/Resource");
        TapUi("ItemPureGold");
        TapUi("Order/Melt");
        TapUi("ItemPureIron");
        look("melting");
        CloseBackpack();
        OpenChest(chest);
        TapUi("Inventory/ItemSand");
        look("chest");
        TapMenu("ChestMenu/Close");
    }
}

}  // namespace
}  // namespace Testing
