#include "fixtures/backpack_test.h"
#include "engine/ui/button.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"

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

    bool Hinted(const std::string& text) {
        return RunUntil([&] { return std::ranges::count(ShownTexts(), text) > 0; }, 4);
    }

    void Craft(EBlockType product, int batches = 1) {
        TapTimes("List/Item" + ToString(product), batches);
        TapUi("Order/Craft");
    }

    void Craft(ECraftingCombo recipe, int batches) {
        for (auto* row : FindUi("List").GetComponentsInChildren<CCraftingItemComponent>())
            for (int i = 0; i < batches && row->CraftCombo == recipe; ++i) TapUi(*row->object);
        TapUi("Order/Craft");
    }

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

    /// The orders on the open tab, such as "Bed 2x".
    std::vector<std::string> Queue() {
        std::vector<std::string> orders;
        for (auto* slot : FindUi("Queue").GetComponentsInChildren<CItemWaiting>())
            if (slot->IsSetTimer()) orders.push_back(ToString(slot->ProductType()) + " " + UiText("Queue/" + slot->object->name));
        return orders;
    }
};

TEST(ClockText, CutsOffAtHundredths) {
    EXPECT_EQ(ClockText(4.567f), "04:56");
    EXPECT_EQ(ClockText(5), "05:00");
    EXPECT_EQ(ClockText(150), "150:00");
}

TEST_F(Workshop, RowsLightUpByMaterialsAndStationAndCanBeStarred) {
    StartNewWorld();
    OpenTab("Craft");
    EXPECT_THAT(Listed("List"), ElementsAre("ItemBed", "ItemDoorWood", "ItemCraftingTable", "ItemChest", "ItemFurnace", "ItemFlag", "ItemTorch"));
    for (const auto& [category, row, hint] : {std::tuple{"Favorite", "ItemTorch", "你的材料不足"},
                                              {"Weapon", "ItemStonePickAxe", "你必须靠近制作台"},
                                              {"Block", "ItemStoneBrick", "你必须靠近熔炉"}}) {
        TapUi(std::string("Categories/") + category);
        TapUi(row);
        EXPECT_TRUE(Hinted(hint)) << row;
        EXPECT_FALSE(CanPress("Order/Craft")) << row;
    }

    TapUi("Order/Favorite");
    TapUi("Categories/Favorite");
    TapUi("ItemBed");
    TapUi("Order/Favorite");
    EXPECT_THAT(Listed("List"), testing::AllOf(Contains("ItemStoneBrick"), Not(Contains("ItemBed"))));

    PutNearby(CraftingTable, {8, 3, -7});
    PutNearby(Furnace, {-8, 3, 0});
    CloseBackpack();
    OpenTab("Craft");
    EXPECT_TRUE(IsLit("ItemFlag"));
    EXPECT_FALSE(IsLit("ItemStoneBrick")) << "the furnace is one cell too far";

    TapTimes("ItemFurnace", 6);
    EXPECT_EQ(UiText("Order/Ingredient0"), "20");
    EXPECT_EQ(UiText("Order/Product"), "4");
}

TEST_F(Workshop, OnlyEqualRecipesMergeAndEachDeliversItsOwnYield) {
    StartNewWorld();
    Give(Birch, 3);
    Give(BigOak, 2);
    OpenTab("Craft");
    TapUi("Categories/Block");
    Craft(ECraftingCombo::PlankWood01, 2);
    Craft(ECraftingCombo::PlankWood02, 2);
    Craft(ECraftingCombo::PlankWood01, 1);
    EXPECT_THAT(Queue(), ElementsAre("PlankWood 3x", "PlankWood 2x"));

    CloseBackpack();
    RunFor(11.5f);
    EXPECT_EQ(Count(PlankWood), 100 + 3 * 2 + 32);
    OpenTab("Craft");
    TapUi("Queue/Slot0");
    RunFor(4);
    EXPECT_EQ(Count(BigOak), 1);
    EXPECT_EQ(Count(PlankWood), 138);
}

TEST_F(Workshop, AFullQueueTakesNothingAndCancellingOrDyingRefundsEverything) {
    StartNewWorld();
    OpenTab("Craft");
    TapUi("Categories/Block");
    for (const EBlockType product : {Bookshelf, Chest, CraftingTable, DoorWood}) Craft(product, 2);
    Craft(Furnace, 4);
    Craft(Bed);
    const int left = Count(PlankWood);
    Craft(WoodLadder);
    EXPECT_EQ(Count(PlankWood), left);
    EXPECT_FALSE(IsLit("ItemFurnace"));

    const CItemWaiting& first = *Game().crossMenu->craftingManager->productList[0];
    const float rest = first.RestTime();
    TapUi("Queue/Slot4");
    TapUi("Queue/Slot2");
    TapUi("Queue/Slot5");
    EXPECT_THAT(Queue(), ElementsAre("Bookshelf 2x", "Chest 2x", "DoorWood 2x", "Bed 1x"));
    EXPECT_LT(first.RestTime(), rest) << "the first order runs on";
    EXPECT_EQ(Count(Stones), 20);
    EXPECT_TRUE(IsLit("ItemFurnace"));
    TapUi("Queue/Slot0");
    EXPECT_NEAR(first.RestTime(), 10, .1f);

    Game().playerManager->GetDamage(1000);
    EXPECT_EQ(Count(PlankWood), 100);
    EXPECT_FALSE(first.IsSetTimer());
}

TEST_F(Workshop, APauseKeepsTheTrueRestOfAHiddenQueue) {
    StartNewWorld();
    OpenTab("Craft");
    Craft(Chest);
    CloseBackpack();
    RunFor(7);
    TapMenu("PauseButton");
    RunFor(20);
    PressKey(Engine::Key::Back);
    RunFor(2);
    EXPECT_EQ(Count(Chest), 0);
    RunFor(1.5f);
    EXPECT_EQ(Count(Chest), 1);
}

TEST_F(Workshop, TheFurnaceBurnsFuelPieceByPieceAndGivesBackTheRest) {
    StartNewWorld();
    Give(Iron, 3);
    Give(Gold, 2);
    Give(PureCoal, 2);
    PutNearby(Furnace, {2, 2, 0});
    OpenTab("Melting");
    TapTimes("ItemPureIron", 4);
    EXPECT_FALSE(CanPress("Order/Melt")) << "no fuel is chosen";
    ChooseSmelt(PureIron, 0, PureCoal);
    EXPECT_EQ(UiText("Order/Energy"), "5/3");

    Smelt(PureGold, 2, PlankWood);
    EXPECT_EQ(Count(PlankWood), 98);
    TapUi("Queue/Slot0");
    EXPECT_EQ(Count(Gold), 2);
    EXPECT_EQ(Count(PlankWood), 99);

    Smelt(PureIron, 1, PlankWood);
    Smelt(PureGold, 2, PlankWood);
    Smelt(PureIron, 2, PureCoal);
    EXPECT_THAT(Queue(), ElementsAre("PureIron 3x", "PureGold 2x"));
    RunFor(15);
    EXPECT_EQ(Count(PureIron), 3);
    EXPECT_EQ(Count(PureCoal), 1);

    CloseBackpack();
    Game().world->RemoveBlock(PutNearby(Furnace, {2, 2, 0}), ESource::PlayerGod);
    OpenTab("Melting");
    TapUi("Queue/Slot0");
    EXPECT_EQ(Count(PlankWood), 97) << "the order that moved up has burnt one plank";
    EXPECT_FALSE(IsLit("ItemPureGold")) << "there is no furnace";
    TapUi("ItemPureGold");
    EXPECT_TRUE(Hinted("你必须靠近熔炉"));
}

TEST_F(Workshop, TheFurnaceQueueOutlastsADeath) {
    StartNewWorld();
    Give(Ruby, 1);
    PutNearby(Furnace, {2, 2, 0});
    OpenTab("Melting");
    Smelt(PureRuby, 1, PlankWood);
    RunFor(10);
    Game().playerManager->GetDamage(1000);
    RunFor(10);
    Game().playerManager->RewardRespawn();
    WaitForLevel();
    EXPECT_TRUE(IsUiShown("BottomBar"));
    RunFor(3.5f);
    EXPECT_EQ(Count(PureRuby) + Count(Ruby), 0);
    RunFor(2);
    EXPECT_EQ(Count(PureRuby), 1);
}

}  // namespace
}  // namespace Testing
