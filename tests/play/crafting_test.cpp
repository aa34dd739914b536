/*
 * Plays the crafting and melting tabs through their buttons and then counts what the player owns.
 * Make and TakeInHand open the tab they need, while the other helpers for orders work on the tab
 * that is already open. An order takes its materials when it is placed, runs piece by piece once
 * it reaches the first slot, and gives back what is unused when its slot is tapped. The expected
 * amounts build on the start kit, which holds 100 planks and 20 stones, so a change to the kit or
 * to a recipe shifts many numbers here.
 */
#include <fmt/format.h>

#include "engine/ui/button.h"
#include "fixtures/backpack_test.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"
#include "worldgen/poi_generator.h"

namespace Testing {
namespace {

using namespace Vornhold;
using enum EBlockType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Workshop : public BackpackTest {
protected:
    bool CanPress(std::string_view button) { return FindUi(button).Require<Engine::Button>().Interactable(); }
    bool IsLit(std::string_view row) { return FindUi(row).Require<CProductionRow>().IsActive; }

    // Polls for up to 4 seconds, so the hint may appear some frames after the tap that causes it.
    bool Hinted(const std::string& text) {
        return RunUntil([&] { return std::ranges::count(ShownTexts(), text) > 0; }, 4);
    }

    // Each tap on a row adds one batch to the choice, and the order is placed once at the end. The
    // category that holds the product must be open.
    void Craft(EBlockType product, int batches = 1) {
        TapTimes("List/Item" + ToString(product), batches);
        TapUi("Order/Craft");
    }

    // Picks the row by recipe, for products such as PlankWood that have more than one and whose
    // rows the product alone cannot tell apart. The match is part of the inner loop's condition,
    // so other rows get no tap.
    void Craft(ECraftingCombo recipe, int batches) {
        for (auto* row : FindUi("List").GetComponentsInChildren<CCraftingItemComponent>())
            for (int i = 0; i < batches && row->CraftCombo == recipe; ++i) TapUi(*row->object);
        TapUi("Order/Craft");
    }

    // The fuel is chosen first and stays chosen when the category changes. With 0 pieces only the
    // fuel changes, and a product chosen earlier is kept.
    void ChooseSmelt(EBlockType product, int pieces, EBlockType fuel) {
        TapUi("Categories/Energy");
        TapUi("List/Item" + ToString(fuel));
        TapUi("Categories/Resource");
        TapTimes("List/Item" + ToString(product), pieces);
    }

    void Smelt(EBlockType product, int pieces, EBlockType fuel) {
        ChooseSmelt(product, pieces, fuel);
        TapUi("Order/Melt");
    }

    /// Crafts one piece and waits for it.
    void Make(const std::string& category, EBlockType product) {
        OpenTab("Craft");
        TapUi("Categories/" + category);
        // The wait below is for exactly one piece, so the player must own none of the product
        // beforehand.
        Craft(product);
        ASSERT_TRUE(RunUntil([&] { return Amount(product) == 1; }, 31)) << ToString(product);
    }

    void TakeInHand(EBlockType item, int slot) {
        OpenTab("Inventory");
        // The slot is tapped before the item, because the item goes into the slot that is
        // selected.
        TapUi(fmt::format("BottomBar/Slot{}", slot));
        TapUi("Item" + ToString(item));
        CloseBackpack();
    }

    // Gives the topmost block itself. To stand or build there, add one cell upwards.
    static CPosition3 Surface(int x, int z) { return {x, World().GetHighestBlockHeight(x, z), z}; }

    /// The orders on the open tab, such as "Bed 2x".
    std::vector<std::string> Queue() {
        std::vector<std::string> orders;
        // Empty slots are in the hierarchy too, and a set timer tells the ones that hold an order.
        for (auto* slot : FindUi("Queue").GetComponentsInChildren<CItemWaiting>())
            if (slot->IsSetTimer())
                orders.push_back(ToString(slot->ProductType()) + " " + UiText("Queue/" + slot->object->name));
        return orders;
    }
};

TEST(ClockText, CutsOffAtHundredths) {
    // The text is seconds and hundredths. Rounding 4.567 would give 57, so 56 shows the cut, and
    // 150 seconds stay 150 instead of turning into minutes.
    EXPECT_EQ(ClockText(4.567f), "04:56");
    EXPECT_EQ(ClockText(5), "05:00");
    EXPECT_EQ(ClockText(150), "150:00");
}

TEST_F(Workshop, TheStartKitLeadsToWornIronArmor) {
    // Set before the world starts, since the flags steer what is generated.
    CConfigDebug::Instance().noGenerateEnemies = CConfigDebug::Instance().noGenerateTrees = true;
    StartNewWorld();
    const CPosition3 up(0, 1, 0), start(Player().transform->Position());
    const CPosition3 camp = Surface(start.x, start.z) + up;
    // The heights are taken before anything is built, as a placed table would itself become the
    // highest block of its column.
    const CPosition3 table = Surface(start.x, start.z + 2) + up, furnace = Surface(start.x + 2, start.z) + up;

    Make("Favorite", CraftingTable);
    Make("Favorite", Furnace);
    TakeInHand(CraftingTable, 5);
    BuildAt(table);
    TakeInHand(Furnace, 5);
    BuildAt(furnace);
    TapOn(table);
    ASSERT_TRUE(IsUiShown("Craft/Paper"));
    Make("Weapon", StonePickAxe);
    TakeInHand(StonePickAxe, 5);

    // Heaps are rare, so one is raised nearby. It is quarried from the top, wherever iron lies below.
    const CPosition3 heap = Surface(start.x - 7, start.z);
    World().poiGenerator->SetPoi(heap, "MiniStoneIron");
    World().UpdateChunksInQueue();
    for (int x = -3; x <= 5; ++x)
        for (int z = -3; z <= 5; ++z)
            for (int y = -1; y <= 4; ++y)
                while (Amount(Iron) < 10 && BlockAt(heap + CPosition3(x, y, z)) == Iron) {
                    // Looked up anew on each pass, because the column sinks by one block each time
                    // until the iron cell itself is on top and gets taken. The assertion on the
                    // taps ends the test if a block does not break, where the loop would otherwise
                    // go on.
                    const CPosition3 ground = Surface(heap.x + x, heap.z + z);
                    StandAt(ground + up);
                    ASSERT_GT(TapUntilGone(ground), 0);
                }
    ASSERT_EQ(Amount(Iron), 10);

    // The camp lies two cells from both the table and the furnace, which brings the player back
    // within reach after the quarrying.
    StandAt(camp);
    TapOn(furnace);
    OpenTab("Melting");
    Smelt(PureIron, 10, PlankWood);
    // Iron takes 5 seconds a piece, so ten pieces need 50 and the limit leaves one to spare.
    ASSERT_TRUE(RunUntil([] { return Amount(PureIron) == 10; }, 51));
    Make("Armor", IronVest);
    OpenTab("Armor");
    TapUi("ItemAIronVest");
    CloseBackpack();
    EXPECT_EQ(Player().Armor(), 10);
    // The last 10 is fuel, one plank for each piece of iron. The crafting took the other seven.
    EXPECT_EQ(Amount(PlankWood), 100 - 5 - 2 - 10);
    EXPECT_EQ(Amount(PureIron), 0);
}

TEST_F(Workshop, RowsLightUpByMaterialsAndStationAndCanBeStarred) {
    StartOnLawn();
    OpenTab("Craft");
    EXPECT_THAT(Listed("List"), ElementsAre("ItemBed", "ItemDoorWood", "ItemCraftingTable", "ItemChest", "ItemFurnace",
                                            "ItemFlag", "ItemTorch"));
    // One row for each reason that blocks an order: missing materials, no crafting table nearby
    // and no furnace nearby.
    for (const auto& [category, row, hint] : {std::tuple{"Favorite", "ItemTorch", "你的材料不足"},
                                              {"Weapon", "ItemStonePickAxe", "你必须靠近制作台"},
                                              {"Block", "ItemStoneBrick", "你必须靠近熔炉"}}) {
        TapUi(std::string("Categories/") + category);
        TapUi(row);
        EXPECT_TRUE(Hinted(hint)) << row;
        EXPECT_FALSE(CanPress("Order/Craft")) << row;
    }

    // The stone brick from the last round is still chosen, so this tap stars it. The same button
    // further down takes the star from the bed.
    TapUi("Order/Favorite");
    TapUi("Categories/Favorite");
    TapUi("ItemBed");
    TapUi("Order/Favorite");
    EXPECT_THAT(Listed("List"), testing::AllOf(Contains("ItemStoneBrick"), Not(Contains("ItemBed"))));

    // The table at x 8 counts and the furnace at x -8 does not, so these two cells mark the edge
    // of the reach.
    Place(CraftingTable, Cell(8, 3, -7));
    Place(Furnace, Cell(-8, 3, 0));
    CloseBackpack();
    OpenTab("Craft");
    EXPECT_TRUE(IsLit("ItemFlag"));
    EXPECT_FALSE(IsLit("ItemStoneBrick")) << "the furnace is one cell too far";

    // Six taps stop at four pieces: a furnace costs 5 stones, and the 20 in the kit cover no more.
    TapTimes("ItemFurnace", 6);
    EXPECT_EQ(UiText("Order/Ingredient0"), "20");
    EXPECT_EQ(UiText("Order/Product"), "4");
}

TEST_F(Workshop, OnlyEqualRecipesMergeAndEachDeliversItsOwnYield) {
    StartOnLawn();
    Give(Birch, 3);
    Give(BigOak, 2);
    OpenTab("Craft");
    TapUi("Categories/Block");
    Craft(ECraftingCombo::PlankWood01, 2);
    Craft(ECraftingCombo::PlankWood02, 2);
    // Joins the first order although another one stands between them. The second order has the
    // same product but another recipe, so it stays apart.
    Craft(ECraftingCombo::PlankWood01, 1);
    EXPECT_THAT(Queue(), ElementsAre("PlankWood 3x", "PlankWood 2x"));

    CloseBackpack();
    RunFor(11.5f);
    // Three batches of the first recipe give 2 planks each, and one batch of the second gives 32.
    // The other batch of the second is still running.
    EXPECT_EQ(Amount(PlankWood), 100 + 3 * 2 + 32);
    OpenTab("Craft");
    // The second order has moved up to slot 0. Cancelling returns the log of its unfinished batch,
    // and the 4 seconds after it show that no planks follow.
    TapUi("Queue/Slot0");
    RunFor(4);
    EXPECT_EQ(Amount(BigOak), 1);
    EXPECT_EQ(Amount(PlankWood), 138);
}

TEST_F(Workshop, AFullQueueTakesNothingAndCancellingOrDyingRefundsEverything) {
    StartOnLawn();
    OpenTab("Craft");
    TapUi("Categories/Block");
    for (const EBlockType product : {Bookshelf, Chest, CraftingTable, DoorWood}) Craft(product, 2);
    Craft(Furnace, 4);
    Craft(Bed);
    const int left = Amount(PlankWood);
    // Six orders fill the queue, so this seventh must not cost any planks.
    Craft(WoodLadder);
    EXPECT_EQ(Amount(PlankWood), left);
    EXPECT_FALSE(IsLit("ItemFurnace"));

    // Refers to the slot and not to an order, so after a cancellation it shows whichever order has
    // moved up.
    const CItemWaiting& first = *Game().crossMenu->craftingManager->productList[0];
    const float rest = first.RestTime();
    TapUi("Queue/Slot4");
    TapUi("Queue/Slot2");
    // Two orders have gone by now and four are left in slots 0 to 3, so this tap hits an empty
    // slot and must change nothing.
    TapUi("Queue/Slot5");
    EXPECT_THAT(Queue(), ElementsAre("Bookshelf 2x", "Chest 2x", "DoorWood 2x", "Bed 1x"));
    EXPECT_LT(first.RestTime(), rest) << "the first order runs on";
    EXPECT_EQ(Amount(Stones), 20);
    EXPECT_TRUE(IsLit("ItemFurnace"));
    TapUi("Queue/Slot0");
    // The chest has moved up and starts with its full 10 seconds. The time that the bookshelf had
    // already run is not carried over.
    EXPECT_NEAR(first.RestTime(), 10, .1f);

    Player().GetDamage(1000);
    EXPECT_EQ(Amount(PlankWood), 100);
    EXPECT_FALSE(first.IsSetTimer());
}

TEST_F(Workshop, APauseKeepsTheTrueRestOfAHiddenQueue) {
    StartOnLawn();
    OpenTab("Craft");
    Craft(Chest);
    CloseBackpack();
    RunFor(7);
    TapMenu("PauseButton");
    // These 20 seconds must not count. A chest takes 10: after 7 and 2 seconds of play it is still
    // missing, and 1.5 more finish it.
    RunFor(20);
    PressKey(Engine::Key::Back);
    RunFor(2);
    EXPECT_EQ(Amount(Chest), 0);
    RunFor(1.5f);
    EXPECT_EQ(Amount(Chest), 1);
}

TEST_F(Workshop, TheFurnaceBurnsFuelPieceByPieceAndGivesBackTheRest) {
    StartOnLawn();
    Give(Iron, 3);
    Give(Gold, 2);
    Give(PureCoal, 2);
    Place(Furnace, Cell(2, 0, 0));
    OpenTab("Melting");
    // Four taps with three pieces of iron choose three, which is the 3 in "5/3" below.
    TapTimes("ItemPureIron", 4);
    EXPECT_FALSE(CanPress("Order/Melt")) << "no fuel is chosen";
    ChooseSmelt(PureIron, 0, PureCoal);
    EXPECT_EQ(UiText("Order/Energy"), "5/3");

    Smelt(PureGold, 2, PlankWood);
    EXPECT_EQ(Amount(PlankWood), 98);
    TapUi("Queue/Slot0");
    EXPECT_EQ(Amount(Gold), 2);
    // Both planks were taken with the order, but the first burns as soon as smelting starts. Only
    // the second comes back, while the gold is returned in full.
    EXPECT_EQ(Amount(PlankWood), 99);

    Smelt(PureIron, 1, PlankWood);
    Smelt(PureGold, 2, PlankWood);
    // Joins the first iron order despite the other fuel. Its two pieces need just one coal, so one
    // of the two is left at the end.
    Smelt(PureIron, 2, PureCoal);
    EXPECT_THAT(Queue(), ElementsAre("PureIron 3x", "PureGold 2x"));
    RunFor(15);
    EXPECT_EQ(Amount(PureIron), 3);
    EXPECT_EQ(Amount(PureCoal), 1);

    CloseBackpack();
    World().RemoveBlock(Cell(2, 0, 0), ESource::PlayerGod);
    OpenTab("Melting");
    TapUi("Queue/Slot0");
    // The orders took three planks from 99, and cancelling the gold gives back one of its two. The
    // refund works although the furnace is gone.
    EXPECT_EQ(Amount(PlankWood), 97) << "the order that moved up has burnt one plank";
    EXPECT_FALSE(IsLit("ItemPureGold")) << "there is no furnace";
    TapUi("ItemPureGold");
    EXPECT_TRUE(Hinted("你必须靠近熔炉"));
}

TEST_F(Workshop, TheFurnaceQueueOutlastsADeath) {
    StartOnLawn();
    Give(Ruby, 1);
    Place(Furnace, Cell(2, 0, 0));
    OpenTab("Melting");
    Smelt(PureRuby, 1, PlankWood);
    RunFor(10);
    Player().GetDamage(1000);
    RunFor(10);
    Player().RewardRespawn();
    WaitForLevel();
    EXPECT_TRUE(IsUiShown("BottomBar"));
    RunFor(3.5f);
    // A sum of 0 means that the ruby is neither smelted yet nor handed back, unlike the materials
    // of a crafting order, which return on death.
    EXPECT_EQ(Amount(PureRuby) + Amount(Ruby), 0);
    RunFor(2);
    EXPECT_EQ(Amount(PureRuby), 1);
}

}  // namespace
}  // namespace Testing
