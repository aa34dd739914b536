/*
 * Drives the raft game by taps, aimed views and direct calls on its singletons, then compares the
 * bag, coins, points and scene objects with exact numbers. The fixture gives each test a new game
 * on a calm sea. Game code acts as frames pass, so a test changes something, runs frames and reads
 * the result afterwards. Things that may vanish meanwhile are held as Ref, which tests false once
 * its object is destroyed.
 */
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "fixtures/raft_test.h"
#include "raft/items/item_use.h"
#include "raft/loot/air_drop.h"
#include "raft/loot/box_items.h"
#include "raft/loot/hook_system.h"
#include "raft/player/flare_gun.h"
#include "raft/player/player_attack.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/shop_system.h"
#include "raft/world/creatures.h"
#include "raft/world/raycast_items.h"
#include "scenes/raft/templates.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Raft;
using enum ItemType;
namespace Templates = Scenes::RaftGame::Templates;

class RaftActions : public RaftTest {
protected:
    void SetUp() override {
        RaftTest::SetUp();
        StartNewGame();
        CalmTheSea();
    }

    /// A box that lies still, with 2 wood, 3 stone, coins and a flare.
    Ref<BoxItems> PutBox(const Template& kind, Vector3 position) {
        auto& box = Instantiate(kind, position, noRotation).Require<BoxItems>();
        // Stopped before the first frame runs, so the box stays where the test put it. The loot
        // follows after the frames, so nothing done in them can replace it.
        box.speed = 0;
        RunFrames();
        box.loot = {{WOOD, 2}, {STONE, 3}};
        box.isCoins = box.isFlare = true;
        return box;
    }

    static int Points() { return ExperienceController::instance->CurExp(); }
    static bool GhostIsGreen() {
        return Building::instance->currentPreview->object->Require<PreviewObject>().isBuildable;
    }
};

TEST_F(RaftActions, DoubleTapIsOneThrowThatCatchesOneBox) {
    Teleport({1.5f, .7f, 1});
    const Ref<BoxItems> first = PutBox(Templates::DriftingBox(), {1.8f, 0, 3.8f});
    const Ref<BoxItems> second = PutBox(Templates::DriftingBox(), {1.8f, 0, 5});
    AimAt({1.5f, .8f, 5});
    TapUi("ThrowHook");
    // The second tap comes while the hook is out and must do nothing: one box brings 2 wood and 1
    // point, two would bring 4 and 2. The box's flare stays out of the bag here, while a box taken
    // by touch does give it.
    TapUi("ThrowHook");
    RunFor(3);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsFree());
    EXPECT_EQ(std::tuple(Held(WOOD), Held(FLARE), ShopSystem::instance->Coins(), Points()), std::tuple(2, 0, 100, 1));
    EXPECT_EQ(MissionManager::instance->missionCount[0], 2);
}

TEST_F(RaftActions, HookedAirBoxIsNotAlsoTakenByTouch) {
    Teleport({1.5f, .7f, -3});
    const Ref<BoxItems> box = PutBox(Templates::AirBox(), {1.8f, 3, .5f});
    RunFor(3);
    EXPECT_NEAR(box->transform->Position().y, .45f, .1f) << "It stays on the deck";
    AimAt({1.5f, 1.2f, 1});
    TapUi("ThrowHook");
    RunFor(3);
    EXPECT_FALSE(box);
    // 4 wood or 2 points would mean that the hook and the touch had both paid.
    EXPECT_EQ(std::tuple(Held(WOOD), Held(FLARE), Points()), std::tuple(2, 0, 1));
}

TEST_F(RaftActions, BoxesAreTakenByTouchBreakOnTheRaftAndDriftAway) {
    const Ref<BoxItems> touched = PutBox(Templates::DriftingBox(), {-6, 0, 0});
    const Ref<BoxItems> broken = PutBox(Templates::DriftingBox(), {1, 0, -6});
    const Ref<BoxItems> lost = PutBox(Templates::DriftingBox(), {0, 0, 49});
    // The touched box keeps speed 0 and waits for the player. Of the others, one drifts into the
    // raft and breaks, and one starts at z = 49, close to where boxes are given up. Neither of
    // these pays, hence 2 wood and not 4 or 6.
    broken->speed = lost->speed = 1;
    GoTo({-6, 0, 0}, .5f);
    ASSERT_TRUE(RunUntil([&] { return !touched && !broken && !lost; }, 3));
    EXPECT_TRUE(ParticleInvoke::instance->cur.IsSet());
    EXPECT_EQ(std::tuple(Held(WOOD), Held(FLARE), Points()), std::tuple(2, 1, 1));
    EXPECT_EQ(MissionManager::instance->missionCount[0], 0);
}

TEST_F(RaftActions, ToolsNeedTheirNumberOfBlows) {
    const Vector3 block{1.5f, 1.5f, -.5f};
    AimAt(block);
    for (const auto& [tool, blows] : {std::pair{FOOD, 6}, {S_AXE, 4}, {M_PICK, 3}, {D_AXE, 2}}) {
        Give(tool);
        Use(tool);
        const Ref<SceneObject> ore = Instantiate(Templates::Ore(COAL), block, noRotation);
        for (int blow = 0; blow < blows; ++blow) {
            // Checked before each blow, so an early break fails as well: with S_AXE the ore must
            // still stand before the fourth blow and be gone after it.
            ASSERT_TRUE(ore) << ToString(tool);
            RunFor(.8f);
            TapUi("Attack");
        }
        EXPECT_FALSE(ore) << ToString(tool);
    }
    EXPECT_EQ(Held(COAL), 4);
}

TEST_F(RaftActions, OnlyATapOnTheOpenViewStrikes) {
    AimAt({1.5f, 0, -1});
    RunFor(1);
    TapUi("OpenBackpack");
    TapAt({640, 360});
    TapUi("Backpack/Close");
    for (const char* instrument : {"Vitals", "Mission", "Hud/Wallet"}) TapAt(UiPosition(instrument));
    // The drag starts where the later tap lands, so the point itself is proven to be open view and
    // the movement alone makes the difference.
    Drag({500, 300}, {520, 300});
    EXPECT_FALSE(IsUiShown("BlockBar"));
    TapAt({500, 300});
    RunFor(1.5f);
    EXPECT_EQ(The<PlayerAttack>().healthEnemy, 5);
    RunFor(.6f);
    EXPECT_FALSE(IsUiShown("BlockBar"));
}

TEST_F(RaftActions, HandsFollowWhatIsReallyHeld) {
    const PlayerAttack& attack = The<PlayerAttack>();
    for (const ItemType type : {FLARE, FISHING, S_AXE}) Give(type);
    Use(FLARE);
    Use(FISHING);
    TapUi("Attack");
    // Both taps belong to the rod, chosen last; a flare in flight would mean that the earlier
    // choice still listens.
    TapUi("Attack");
    EXPECT_EQ(Scene::Find<FlareBullet>(), nullptr);

    Select(S_AXE);
    TapUi("Drop");
    EXPECT_EQ(attack.numWeapon, WeaponSlot::none);
    EXPECT_TRUE(std::ranges::none_of(attack.weapons, [](SceneObject* model) { return model->IsActive(); }));
}

TEST_F(RaftActions, DyingAnimalPaysOnce) {
    auto& boar = Instantiate(Templates::Boar(), {0, .1f, 0}, noRotation).Require<EnemyAI>();
    RunFrames();
    boar.SetCurHealth(0);
    boar.SetCurHealth(-10);
    EXPECT_EQ(std::tuple(Held(MEAT), Points()), std::tuple(1, 1));
}

TEST_F(RaftActions, GridRoundsHalvesToEven) {
    Building::instance->offset = .5f;
    // Halves go different ways: x falls from 3.5 to 3 while z rises from 2.5 to 3.
    EXPECT_EQ(Building::instance->GridPosition({3.5f, .2f, 2.5f}), Vector3(3, .5f, 3));
}

TEST_F(RaftActions, EveryBuildableFindsAPlaceAndBlocksASecondThere) {
    Building& building = *Building::instance;
    // The doorway gives the buildables of the last case below, those that snap to neither floor,
    // wall nor roof, something to fit into.
    building.Place(BuildUseOf(DOOR_WALL)->object, {3, 0, -4.5f}, 0);
    Teleport({3, .7f, -2});
    for (const BuildUse& use : BuildUses()) {
        const Vector3 aim = use.IsPlacedFreely()                ? Vector3(0, .1f, -1)
                            : use.snapLayer == Layer::floorSnap ? Vector3(6, 0, -3)
                            : use.snapLayer == Layer::wallSnap  ? Vector3(4.5f, 1, -3)
                            : use.snapLayer == Layer::roofSnap  ? Vector3(3, 3, -3)
                                                                : Vector3(3, 1, -4.5f);
        // Two, because one is built and the other is needed for the preview over it. Cancelling
        // spends nothing and demolishing returns nothing, so 1 is left.
        Give(use.type, 2);
        SceneObject& built = BuildAt(use.type, aim);
        EXPECT_EQ(built.Require<Item>().itemType, use.type);
        EXPECT_LT(Length(WithY(built.transform->Position() - aim, 0)), .01f) << ToString(use.type);
        if (use.IsPlacedFreely()) AimAt({0, .1f, -1.49f});
        Use(use.type);
        RunFrames(7);
        // A preview that has settled elsewhere may rightly be green, so red is demanded only over
        // the same position.
        if (building.currentpos == built.transform->Position()) {
            EXPECT_FALSE(GhostIsGreen()) << ToString(use.type);
        }
        building.Demolish(built);
        RunFrames(12);
        EXPECT_TRUE(GhostIsGreen()) << ToString(use.type) << " is still red over what has been destroyed";
        TapUi("CancelBuild");
        EXPECT_EQ(Held(use.type), 1);
    }
}

TEST_F(RaftActions, SnappingObjectChosenDuringAFreePreviewSnaps) {
    Give(BED);
    Give(WALL);
    Use(BED);
    Teleport({3, .7f, -3});
    // BuildAt takes over from the bed's free preview. The aim at z = -2.4 must be pulled to the
    // wall place at -3, and the bed is not spent.
    const Transform& wall = *BuildAt(WALL, {4.5f, 1.2f, -2.4f}).transform;
    EXPECT_THAT(wall.Position(), IsNear(Vector3(4.5f, 0, -3), .001f));
    EXPECT_NEAR(wall.EulerAngles().y, 90, .01f);
    EXPECT_EQ(Held(BED), 1);
}

TEST_F(RaftActions, CupboardStandsAgainstAWall) {
    Building::instance->Place(BuildUseOf(WALL)->object, {4.5f, 0, -3}, 90);
    Give(CUPBOARD);
    Teleport({3, .7f, -3});
    EXPECT_THAT(BuildAt(CUPBOARD, {4, .1f, -3}).transform->Position(), IsNear(Vector3(4, .5f, -3), .001f));
}

TEST_F(RaftActions, PreviewEndsWhenItsItemIsGone) {
    Give(CHAIR);
    Use(CHAIR);
    EXPECT_FALSE(IsUiShown("ThrowHook"));
    BackpackSystem::instance->RemoveItem(CHAIR);
    // If the preview remembered only the slot, Build would now spend the diamond.
    Give(DIAMOND);  // Into the same slot.
    RunFrames(2);
    Building::instance->Build();
    EXPECT_TRUE(IsUiShown("ThrowHook"));
    EXPECT_EQ(std::tuple(Held(DIAMOND), Building::instance->AmountBuild()), std::tuple(1, 0));
}

TEST_F(RaftActions, StaleButtonsLeaveWhatIsInViewAlone) {
    const Ref<SceneObject> chest = Instantiate(Templates::LootChest(), {1.5f, .1f, 0}, noRotation);
    RaycastItems& look = The<RaycastItems>();
    AimAt({1.5f, .4f, 0});
    RunFrames(6);
    // The handlers are called directly, as a button still on screen would do. The view holds a
    // chest, so TakeWeed finds nothing to take, and the second TakeChest must not pay again.
    look.TakeWeed();
    look.TakeChest();
    look.TakeChest();
    EXPECT_EQ(std::tuple(ShopSystem::instance->Coins(), Held(SEAWEED), Points()), std::tuple(200, 0, 1));

    const size_t blocks = Scene::FindAllWithTag("Block").size();
    RunFrames(6);
    look.Eat();
    look.OpenDoor();
    look.TakeChest();
    RunFor(1);
    EXPECT_FALSE(chest);
    EXPECT_EQ(Scene::FindAllWithTag("Block").size(), blocks);
    EXPECT_GT(Position().y, .5f);
    EXPECT_EQ(Points(), 1);
}

}  // namespace
}  // namespace Testing
