/*
 * Plays the raft game's item systems: backpack, crafting, shop, video rewards, experience and
 * missions. Many tests compare two numbers for a kind: the items held in the bag, and a counter in
 * countRes that also decides whether a recipe can be paid. SetUp starts a new game for each test.
 * Crafting and videos take time, so their results are read after a wait.
 */
#include <set>

#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "fixtures/raft_test.h"
#include "publisher/bridge/constant.h"
#include "publisher/shell/localization.h"
#include "raft/building/recept_manager.h"
#include "raft/items/item_use.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/shop_system.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Raft;
using enum ItemType;

class RaftItems : public RaftTest {
protected:
    void SetUp() override {
        RaftTest::SetUp();
        StartNewGame();
        CalmTheSea();
    }

    // The kind must have a counter, since dereferencing an empty optional is undefined.
    static int Counter(ItemType type) { return Bag().countRes[*CounterOf(type)]; }
};

TEST_F(RaftItems, CountersRiseWithAdditionsAndOutliveTheItems) {
    Give(FISH);
    Give(SEAWEED, 2);
    Give(SEAWEED, 3);
    Give(SAND, 2);
    EXPECT_EQ(Bag().SlotOf(SAND), 2);
    // Either number finds its kind: seaweed drops from 5 to 3 and sand from 2 to 1. The counters
    // keep what was added, 5 and 2.
    BackpackSystem::instance->RemoveItem(12, 2);  // A counter's index.
    BackpackSystem::instance->RemoveItem(20, 1);  // A kind's value.
    Use(FISH);
    EXPECT_EQ(std::tuple(Held(FISH), Held(SEAWEED), Held(SAND)), std::tuple(0, 3, 1));
    EXPECT_EQ(std::tuple(Counter(FISH), Counter(SEAWEED), Counter(SAND)), std::tuple(1, 5, 2));

    // Copies the seaweed slot over the whole bag. Wood then finds no place, yet its counter still
    // rises by 5.
    std::ranges::fill(Bag().items, Bag().items[1]);
    Give(WOOD, 5);
    EXPECT_EQ(Held(WOOD), 0) << "There is no room";
    EXPECT_EQ(Counter(WOOD), 5);
}

TEST_F(RaftItems, NoticesShowOneAfterAnother) {
    Give(WOOD, 4);
    Give(BLOCK_STONE, 5);
    Give(FLARE, 6);
    // The 4 is up at 2.3 s and the 6 at 4.8 s; by 5.3 s the last notice has gone.
    RunFor(2.3f);
    EXPECT_EQ(UiText("Notice/Count"), "4");
    RunFor(2.5f);
    EXPECT_EQ(UiText("Notice/Count"), "6");
    RunFor(.5f);
    EXPECT_FALSE(IsUiShown("Notice"));
}

TEST_F(RaftItems, EmptiedSlotIsNoLongerSelected) {
    Give(WOOD);
    Select(WOOD);
    // The slot empties while it is selected. Drop must then do nothing, and Use must not eat the
    // fish even if it lands in that slot.
    BackpackSystem::instance->RemoveItem(WOOD);
    TapUi("Drop");
    Give(FISH);
    TapUi("Use");
    EXPECT_TRUE(IsUiShown("Backpack"));
    EXPECT_EQ(Held(FISH), 1);
}

TEST_F(RaftItems, EveryKindHasASourceAndRecipesAreSound) {
    std::set<ItemType> obtainable{WOOD, STONE, METAL, COAL, SULFUR, DIAMOND, SAND, FISH, SEAWEED, MEAT};
    for (const ReceptManager* station : Scene::FindAll<ReceptManager>(true)) {
        for (const Recipe& recipe : station->recipe) {
            std::set<int> counters;
            // value() throws for an ingredient without a counter. Two ingredients on one counter
            // would leave the set smaller than the list; checked one by one, both could pass on
            // the same stock.
            for (const ItemStack& cost : recipe.ingredients) counters.insert(CounterOf(cost.type).value());
            EXPECT_EQ(counters.size(), recipe.ingredients.size()) << ToString(recipe.product);
            EXPECT_LE(counters.size(), 3u);
            obtainable.insert(recipe.product);
        }
    }
    EXPECT_EQ(std::ssize(obtainable), itemTypeCount);
}

TEST_F(RaftItems, PreselectedRecipeMakesItsOwnProductBehindABlockingPanel) {
    Give(WOOD, 2);
    Interact(workbench, "OpenWorkbench");
    // No recipe was picked, so the preselected floor is made for 2 wood. The two taps during the
    // work go to positions under the blocking panel and must change nothing: no wall and no early
    // close.
    TapUi("Craft");
    TapAt(UiPosition("Recipes/WALL"));
    TapAt(UiPosition("Workbench/Close"));
    ASSERT_TRUE(RunUntil([&] { return UiText("Progress") == "制作中...100%!"; }, 3));
    RunFor(1.1f);
    EXPECT_FALSE(IsUiShown("Workbench"));
    EXPECT_EQ(std::tuple(Held(FLOOR), Held(WALL), Held(WOOD), Counter(WOOD)), std::tuple(1, 0, 0, 0));
    EXPECT_EQ(UiText("Points"), "1/15");
}

TEST_F(RaftItems, StaleCraftButtonSpendsNothing) {
    Give(WOOD, 2);
    Interact(workbench, "OpenWorkbench");
    // Lowers the counter below the price of 2 while the button is still enabled, so the tap itself
    // has to check again.
    Bag().countRes[0] = 1;
    TapUi("Craft");
    RunFor(3.5f);
    EXPECT_EQ(std::tuple(Held(FLOOR), Counter(WOOD)), std::tuple(0, 1));
    EXPECT_FALSE(FindUi("Craft").Require<Button>().Interactable());
}

TEST_F(RaftItems, VideoCraftsTheSelectedProductWithoutPaying) {
    Give(WOOD, 2);
    Interact(workbench, "OpenWorkbench");
    TapUi("Recipes/WALL");
    TapUi("FreeCraft");
    ASSERT_TRUE(RunUntil([&] { return Held(WALL) == 1; }, 3));
    EXPECT_EQ(std::tuple(Held(WOOD), Counter(WOOD)), std::tuple(2, 2));
    EXPECT_EQ(CountLogged("RewardCraft"), 1);
    EXPECT_FALSE(IsUiShown("Workbench"));
}

TEST_F(RaftItems, ShopTakesCoinsOrAVideo) {
    ShopSystem::instance->SetCoins(699);
    TapUi("OpenShop");
    // With 699 coins the first pack is affordable and the second isn't. A video pays for the
    // second, and the coins stay.
    EXPECT_FALSE(IsUiShown("Pack1/Video"));
    EXPECT_TRUE(IsUiShown("Pack2/Video"));
    TapUi("Pack2/Buy");
    EXPECT_EQ(std::tuple(ShopSystem::instance->Coins(), Held(SEAWEED_SOUP), Held(SULFUR)), std::tuple(699, 1, 10));

    ShopSystem::instance->SetCoins(1500);
    TapUi("Pack3/Buy");
    TapUi("Gift3");
    EXPECT_EQ(UiText("Shop/Wallet"), "0");
    EXPECT_EQ(std::tuple(Held(D_PICK), Held(DIAMOND), Held(SULFUR), Held(S_AXE)), std::tuple(1, 30, 10, 1));
}

TEST_F(RaftItems, VideoThatEndsAfterTheGameGrantsNothing) {
    The<Ads>().CoinsReward();
    Constant::Instance()->StopAllRoutines();  // Holds the host's answer back.
    // The video is still unanswered when the game scene goes, so the late message must find
    // nothing left to pay.
    LoadScene("Menu");
    Publisher::SendHostMessage("RewardNode", "RewardSuccess");
    EXPECT_EQ(CountLogged("CoinsReward"), 0);
}

TEST_F(RaftItems, OperationsWithoutAButtonWorkToo) {
    BackpackSystem& backpack = *BackpackSystem::instance;
    for (const int button : {0, 1, 2}) backpack.TestButton(button);
    EXPECT_EQ(std::tuple(Held(WOOD), Held(STONE), Held(METAL)), std::tuple(4, 3, 3));

    Interact(workbench, "OpenWorkbench");
    The<ReceptManager>().RewardCraft();
    The<Ads>().StartRoutine(The<Ads>().Wait());
    RunFor(3.5f);
    EXPECT_EQ(std::tuple(Held(FLOOR), Held(WOOD)), std::tuple(1, 4));
    // 3.5 of 60 seconds have passed, and the 56.5 left are rounded up.
    EXPECT_EQ(UiText("FreeCoins"), "wait 57s");

    backpack.AddBackPack();
    RunFor(60);
    EXPECT_EQ(Held(WORKBENCH), 1);
    EXPECT_EQ(Nearest("Workbench"), nullptr);
    EXPECT_EQ(UiText("FreeCoins"), "+200");
}

TEST_F(RaftItems, SurplusExperienceIsDroppedAndOnlyTheCurrentMissionCounts) {
    // The first level takes 15 points, so 4 of the 19 are too many. They are dropped, and level 2
    // starts at 0.
    ExperienceController::instance->SetCurExp(19);
    EXPECT_EQ(UiText("Level") + " " + UiText("Points"), "Lv 2 0/20");

    Publisher::Localization::Instance()->ChangeLanguage(Publisher::SystemLanguage::Russian);
    MissionManager& missions = *MissionManager::instance;
    // Placing a floor isn't the current mission and must not count; hooking loot as often as
    // needed completes it and pays one floor.
    missions.MissionAction(Mission::placeFloor);
    for (int step = 0; step < missions.missionNeedCount[0]; ++step) missions.MissionAction(Mission::hookLoot);
    EXPECT_EQ(UiText("Mission"), "Миссия выполнена!");
    EXPECT_EQ(Held(FLOOR), 1);
    RunFor(3.1f);
    EXPECT_EQ(UiText("Mission"), missions.missionDescriptionRU[1]);
    missions.LoadCurrentMission(4);
    RunFor(1.1f);
    Inspect("russian");
}

}  // namespace
}  // namespace Testing
