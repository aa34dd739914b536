/*
 * Plays the reward offers in a running world: popups paid for with a video, the heal button,
 * resource points on the ground, a general panel and test mode. A typical test opens an offer,
 * answers it through Answer and compares the change in the inventory, measured by GainOf, with the
 * expected items. Grants come some frames after the tap, so the helpers let the game run before
 * they look. Controller and Points fetch their object on each call instead of keeping it across
 * restarts.
 */
#include <map>

#include "engine/audio/audio.h"
#include "engine/platform/prefs.h"
#include "fixtures/hands_on_test.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/ad_health_controller.h"
#include "publisher/rewards/reward_canvas.h"
#include "publisher/rewards/reward_controller.h"
#include "publisher/rewards/reward_point_manager.h"
#include "shell/menus/menu_managers.h"

namespace Rewards {
namespace {

using namespace Engine;
using namespace Vornhold;
using enum EBlockType;
using testing::Contains;
using testing::IsEmpty;
using Items = std::map<EBlockType, int>;

class RewardsPlay : public Testing::HandsOnTest {
protected:
    static RewardController& Controller() { return *RewardController::Instance(); }
    static RewardPointManager& Points() { return *Game().rewardPointManager; }
    static float DistanceTo(const SceneObject& thing) {
        return Distance(thing.transform->Position(), Game().playerTransform->Position());
    }

    /// What `play` changes in the inventory.
    static Items GainOf(const std::function<void()>& play) {
        Items gain;
        // The amounts go in negated and are added again after play: 3 before and 4 after give -3 +
        // 4 = 1. Losses stay in as negative numbers, so an empty result means that nothing was
        // spent either.
        for (int id = 0; id < 256; ++id) gain[static_cast<EBlockType>(id)] = -Amount(static_cast<EBlockType>(id));
        play();
        for (auto& [type, amount] : gain) amount += Amount(type);
        std::erase_if(gain, [](const auto& entry) { return entry.second == 0; });
        return gain;
    }

    // Ends with a short run because the confirmation, and with it the grant, follows the tap;
    // measuring at once would miss it.
    Items Answer(const std::string& button) {
        return GainOf([&] {
            TapUi(button);
            RunFor(.4f);
        });
    }

    // Needs a point straight ahead of the origin cell. Touching it pauses the game, which ends the
    // walk; the last .4 s let the popup open.
    void WalkIntoPoint() {
        StandAt(Cell(0, 0, 0));
        PushStick();
        EXPECT_TRUE(RunUntil([] { return Game().paused(); }, 3));
        ReleaseStick();
        RunFor(.4f);
    }
};

TEST_F(RewardsPlay, EachOfferGrantsExactlyItsItemsAndOnlyForAVideo) {
    const struct {
        std::string name;
        bool pauses;
        Items items;
        std::string tooltip;
    } offers[] = {
        {"Weapon", true, {{DiaSword, 1}, {DiaAxe, 1}, {DiaKnife, 1}, {DiaSpear, 1}}, "成功获得强力武器"},
        {"Armor", true, {{DiaHelmet, 1}, {DiaVest, 1}, {DiaPants, 1}, {DiaBoots, 1}}, "成功获得强力防具"},
        {"Food", false, {{Meat, 50}, {MushroomBrown, 50}}, "成功获得 蘑菇 x50"},
        {"Starter", false, {{Bed, 1}, {Chest, 1}, {Furnace, 1}, {CraftingTable, 1}}, "成功获得 制作台 x1"},
    };
    StartOnLawn();
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.name);
        TapMenu("Offers/" + offer.name);
        EXPECT_EQ(Game().paused(), offer.pauses);
        EXPECT_THAT(Answer(offer.name + "Offer/No"), IsEmpty());

        TapMenu("Offers/" + offer.name);
        EXPECT_EQ(Answer(offer.name + "Offer/Yes"), offer.items);
        EXPECT_FALSE(IsUiShown(offer.name + "Offer"));
        EXPECT_FALSE(Game().paused());
        EXPECT_TRUE(RunUntil([&] { return std::ranges::count(ShownTexts(), offer.tooltip) > 0; }, 15));
    }
    // Without popups the offer's button leads straight to the video, so one tap must yield the
    // same items. What was gained above doesn't matter, as GainOf compares amounts.
    Controller().usePopup = false;
    for (const auto& offer : offers) EXPECT_EQ(Answer("Offers/" + offer.name), offer.items);
}

TEST_F(RewardsPlay, APopupIsShownAndPaysOnceHoweverOftenItIsAsked) {
    StartOnLawn();
    TapMenu("Offers/Weapon");
    Controller().ShowWeaponReward();
    EXPECT_EQ(CountLogged("changeState15"), 2);

    // The position is read beforehand since the button may be gone at the second tap, which comes
    // one frame after the first.
    const Vector2 yes = UiPosition("WeaponOffer/Yes");
    TapAt(yes);
    RunFrames();
    TapAt(yes);
    RunFor(1);
    EXPECT_EQ(Amount(DiaSword), 1);
    EXPECT_FALSE(Game().paused());
}

TEST_F(RewardsPlay, AnUnconfirmedVideoGrantsNothingAndALateOneClosesNoOtherMenu) {
    StartOnLawn();
    SceneObject& receiver = *Scene::FindObject(RewardNode::objectName);
    // The host addresses the receiver by name, so renaming it holds the confirmation back. The
    // test delivers it later by calling RewardSuccess itself.
    receiver.name = "Out of the host's reach";
    TapMenu("Offers/Armor");
    EXPECT_THAT(Answer("ArmorOffer/Yes"), IsEmpty());
    EXPECT_TRUE(Game().paused());
    EXPECT_THAT(Answer("ArmorOffer/No"), IsEmpty());
    EXPECT_FALSE(Game().paused());

    TapMenu("PauseButton");
    receiver.Require<RewardNode>().RewardSuccess();
    RunFor(.5f);
    EXPECT_EQ(Amount(DiaVest), 1);

    // This tap needs the pause menu to be still open after the late reward. The receiver is used
    // once more afterwards, so its object must outlive the game scene, and the message must not
    // bring a game controller back.
    TapMenu("Pause/MainMenu");
    receiver.Require<RewardNode>().RewardSuccess();
    EXPECT_TRUE(CGameController::IsNull());
}

TEST_F(RewardsPlay, TheHealthButtonShowsBelowFiftyAndHealsUpToFull) {
    StartOnLawn();
    // The limit is strict: 100 - 50 = 50 keeps the button hidden, and one point less shows it.
    Player().GetDamage(50);
    EXPECT_FALSE(IsUiShown("Heal"));
    Player().GetDamage(1);
    EXPECT_EQ(UiText("Heal"), "+50");

    TapMenu("Heal");
    Answer("HealthOffer/No");
    EXPECT_EQ(Player().Health(), 49);
    EXPECT_TRUE(Player().healthAdButtonController->CanShow());

    TapMenu("Heal");
    // The health changes while the popup is open, and the heal still stops at 100. The last heal
    // below stays under that cap: 30 + 50 = 80.
    Player().UpdateHealth(80, false);
    Answer("HealthOffer/Yes");
    EXPECT_EQ(Player().Health(), 100);
    EXPECT_FALSE(IsUiShown("Heal"));
    EXPECT_FALSE(Player().healthAdButtonController->CanShow());

    Player().GetDamage(70);
    TapMenu("Heal");
    Answer("HealthOffer/Yes");
    EXPECT_EQ(Player().Health(), 80);
}

TEST_F(RewardsPlay, ABedComesFirstAndThenAtMostFivePointsWellApartButNoneInAPause) {
    offerRewardPoints = true;
    CConfigDebug::Instance().noGenerateEnemies = true;
    StartNewWorld();
    const auto& points = Points().pointList();
    ASSERT_TRUE(RunUntil([&] { return !points.empty(); }, 30));
    EXPECT_EQ(points[0]->Require<RewardPointTrigger>().type, ResourceType::Bed);
    EXPECT_LE(DistanceTo(*points[0]), 10);
    EXPECT_LE(DistanceTo(*Scene::FindObject("Pedlar(Clone)")), 10.5f);

    // Looks at the live list after every frame. The pairwise check covers the spacing of 8, and
    // the largest size must be exactly 5, so the limit has to be reached as well as kept.
    size_t most = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        RunFrames();
        most = std::max(most, points.size());
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                ASSERT_GE(Distance(points[i]->transform->Position(), points[j]->transform->Position()), 8);
    }
    EXPECT_EQ(most, 5u);

    TapMenu("PauseButton");
    while (!points.empty()) Points().RemoveReward(*points.back());
    // The emptied list stays empty through six paused seconds, then a point follows within one
    // second of play. It is no bed: removing the points doesn't start the sequence over.
    RunFor(6);
    EXPECT_THAT(points, IsEmpty());
    TapUi("Pause/Resume");
    ASSERT_TRUE(RunUntil([&] { return !points.empty(); }, 1));
    EXPECT_NE(points[0]->Require<RewardPointTrigger>().type, ResourceType::Bed);
}

TEST_F(RewardsPlay, APointStaysWhenDeclinedAndGoesWhenAcceptedOrLeftBehind) {
    StartOnLawn();
    const std::pair<ResourceType, Items> kinds[] = {
        {ResourceType::Bed, {{Bed, 1}}},
        {ResourceType::Meat, {{Meat, 20}}},
        {ResourceType::Diamond, {{PureDiamond, 10}}},
        {ResourceType::Stone, {{Stones, 20}}},
    };
    for (const auto& [type, items] : kinds) {
        SCOPED_TRACE(ToString(type));
        StandAt(Cell(0, 0, 0));
        Points().GenerateReward(type, Cell(0, 0, 3).ToVector3());
        WalkIntoPoint();
        for (const auto& [other, _] : kinds) EXPECT_EQ(IsUiShown("ResourceOffer/" + ToString(other)), other == type);
        EXPECT_THAT(Answer("ResourceOffer/No"), IsEmpty());
        EXPECT_FALSE(Game().paused());
        // After a refusal the point is still there, so the same walk opens the popup again.
        WalkIntoPoint();
        EXPECT_EQ(Answer("ResourceOffer/Yes"), items);
        EXPECT_THAT(Points().pointList(), IsEmpty());
    }

    StandAt(Cell(0, 0, 0));
    // The points lie 3, 39 and 41 cells ahead. The farthest is beyond the distance at which points
    // are dropped, so two remain.
    for (const int ahead : {3, 39, 41}) Points().GenerateReward(ResourceType::Meat, Cell(0, 0, ahead).ToVector3());
    RunFor(.1f);
    EXPECT_EQ(Points().pointList().size(), 2u);
    EXPECT_GT(TapUntilGone(Cell(0, -1, 3), 30), 0) << "The hand reaches through a point";
}

TEST_F(RewardsPlay, AWorldLoadsWithThePlayerFarAboveAllTerrain) {
    StartOnLawn(EGameMode::CreativeMode);
    // Up here there is no ground close to the player, yet loading must still place the pedlar
    // somewhere.
    StandAt(Cell(0, World().MaxWorldSizeBlocks().y, 0));
    LeaveToMainMenu();
    LoadNewestWorld();
    const SceneObject* prop = Scene::FindObject("Pedlar(Clone)");
    ASSERT_TRUE(prop);
    EXPECT_GT(DistanceTo(*prop), 10);
}

TEST_F(RewardsPlay, TestModeHasNoOffersAndNoPointsButTheHealthButton) {
    Constant::Instance()->isTest = true;
    offerRewardPoints = true;
    StartOnLawn();
    TapUi("Backpack");
    RunFor(.5f);
    PressKey(Key::Back);
    RunFor(7);
    EXPECT_FALSE(IsUiShown("Offers"));
    EXPECT_THAT(Points().pointList(), IsEmpty());
    EXPECT_TRUE(Scene::FindObject("Pedlar(Clone)"));

    Player().GetDamage(60);
    TapMenu("Heal");
    Answer("HealthOffer/Yes");
    EXPECT_EQ(Player().Health(), 90);
}

TEST_F(RewardsPlay, AGeneralPanelIsShownOrElseItsStateIsReported) {
    options.channel = "vivo";
    RestartApp();
    StartOnLawn();
    // True if the call logged its state. The earlier count is compared because the same line can
    // already be in the log, as with state 3 below.
    const auto reports = [&](int state, std::string_view panel) {
        const std::string line = fmt::format("changeState{}", state);
        const int before = CountLogged(line);
        Controller().ChangeThePanelState(state, panel);
        return CountLogged(line) > before;
    };
    EXPECT_TRUE(reports(1, "Gift"));
    EXPECT_TRUE(reports(3, ""));
    EXPECT_FALSE(IsUiShown("Gift"));

    // A known panel is shown instead of being logged. It has its full size after 2.5 s, and its
    // close button follows within the next second.
    EXPECT_FALSE(reports(3, "Gift"));
    RunFor(2.5f);
    EXPECT_NEAR(FindUi("RewardCanvas_Landscape/Gift").transform->LocalScale().x, 1, .05f);
    EXPECT_FALSE(IsUiShown("Gift/CloseBtn"));
    RunFor(1);
    EXPECT_TRUE(IsUiShown("Gift/CloseBtn"));
    Screenshot("publisher_gift");
    EXPECT_THAT(Answer("Gift/Double"), IsEmpty());
    EXPECT_EQ(CountLogged("领取双倍奖励"), 1);
    EXPECT_FALSE(IsUiShown("RewardPanel"));

    Controller().currentCanvas = nullptr;
    EXPECT_TRUE(reports(3, "Gift"));
}

TEST_F(RewardsPlay, TheOffersFitEveryScreenInBothLanguages) {
    const std::tuple<int, int, const char*> screens[] = {{1280, 720, "zh"}, {1024, 768, "en"}, {2340, 1080, "en"}};
    for (const auto& [width, height, language] : screens) {
        RestartApp();
        TheApp().Resize(width, height);
        // Set after the restart and before the world starts, so that the game comes up in this
        // language.
        Prefs::SetString("lang", language);
        StartOnLawn();
        const auto inspect = [&, width = width](std::string_view name) {
            Screenshot(fmt::format("publisher_{}_{}", name, width));
            EXPECT_THAT(UiProblems(), IsEmpty()) << name << " at " << width;
        };
        // Four points in a row at x = -4, -2, 0 and 2; the one at 0 is what WalkIntoPoint meets.
        // The pedlar stands beside them at x = 4.
        for (int i = 0; i < 4; ++i)
            Points().GenerateReward(static_cast<ResourceType>(100 + i), Cell(i * 2 - 4, 0, 4).ToVector3());
        Scene::FindObject("Pedlar(Clone)")
            ->transform->SetPositionAndRotation(Cell(4, 0, 4).ToVector3(), Euler({0, 200, 0}));
        Player().GetDamage(60);
        RunFor(.3f);
        inspect("hud");
        for (const std::string name : {"Weapon", "Armor", "Food", "Starter", "Health", "Resource"}) {
            name == "Resource" ? WalkIntoPoint() : TapMenu(name == "Health" ? "Heal" : "Offers/" + name);
            inspect(name);
            TapMenu(name + "Offer/No");
        }
    }
}

}  // namespace
}  // namespace Rewards
