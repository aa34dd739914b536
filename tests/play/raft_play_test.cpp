/*
 * Plays the raft game from start to finish the way a player would, by walking, aiming, tapping
 * named buttons and waiting, then checks game state, screen texts and scene objects. Each test
 * starts its own game, and the tests mix shown effects with direct reads from the game's
 * singletons. Helpers on the fixture cover the repeated moves: catching a box, crafting at the
 * workbench and climbing out of the water. Waits are bounded conditions, so a step that never
 * happens fails its test instead of hanging it. A second, parameterised fixture runs one tour of
 * the panels per display size and takes pictures.
 */
#include <fmt/format.h>

#include <set>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/prefs.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "fixtures/raft_test.h"
#include "raft/effects/ui_effects.h"
#include "raft/loot/air_drop.h"
#include "raft/loot/box_items.h"
#include "raft/loot/hook_system.h"
#include "raft/player/player_attack.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/rescue.h"
#include "raft/progress/shop_system.h"
#include "raft/world/creatures.h"
#include "raft/world/day_night_cycle.h"
#include "raft/world/treasure.h"
#include "raft/world/weather_controller.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Raft;
using enum ItemType;

// Shared moves and short readers for the tests. An ASSERT that fails inside one of these helpers
// ends just that helper, and the calling test runs on with the failure recorded.
class RaftPlay : public RaftTest {
protected:
    static int Coins() { return ShopSystem::instance->Coins(); }
    static int Level() { return ExperienceController::instance->curLvl; }
    static int CurrentMission() { return MissionManager::instance->currentMission; }

    /// Waits at the bow for a box, goes to the nearest bit of deck and throws the hook at it.
    void ThrowAtNextBox(bool watch = false) {
        Ref<SceneObject> box;
        // Aims 1.3 units along the box's own forward direction, not at the box itself. It is
        // worked out anew on each call, so it follows a moving box, and it needs a live box.
        const auto ahead = [&] { return box->transform->Position() + box->transform->Forward() * 1.3f; };
        ASSERT_TRUE(RunUntil(
            [&] {
                // The nearest box is looked up on every poll, so the choice can change until one
                // has its aim point between z 1 and 6. The null test must come before ahead(),
                // which dereferences the box.
                box = Nearest("Box");
                return box && ahead().z < 6 && ahead().z > 1;
            },
            120));
        // The clamp keeps the thrower on the deck: an aim point at x 7 sends the player to x 3,
        // one at x -4 to x -1. The place stays at z 1.
        GoTo({std::clamp(ahead().x, -1.f, 3.f), 0, 1});
        // Gives up without a throw when the box vanishes or stays 4 or more units away for 4
        // seconds. No failure is recorded, and a caller that counts throws counts this one too.
        if (!RunUntil([&] { return !box || DistanceTo(ahead()) < 4; }, 4) || !box) return;
        AimAt(WithY(ahead(), .8f));
        TapUi("ThrowHook");
        RunFor(1.2f);
        if (watch) Inspect("hook");
        // Waits until the hook is let go, so that the next throw does not begin while this one is
        // under way.
        ASSERT_TRUE(RunUntil([] { return !HookSystem::instance->isSelected; }));
    }

    void CraftAtWorkbench(ItemType product) {
        GoTo(raftMiddle);
        Interact(workbench, "OpenWorkbench");
        Craft(product);
    }

    void ClimbAboard() {
        // Ends at the middle of the raft from wherever the swimmer is. The target is lifted half a
        // unit above the current eye height on each call, so the view stays tilted a little
        // upwards while moving.
        GoTo(raftMiddle, 6);
        ASSERT_TRUE(
            HeadFor([] { return WithY(raftMiddle, Eye().y + .5f); }, [] { return DistanceTo(raftMiddle) < 1.5f; }));
        RunFor(1);
        EXPECT_TRUE(The<CharacterController>().IsGrounded());
        EXPECT_GT(Position().y, .5f);
    }

    // Centre of the collider's bounds, which can differ from the transform's position. The object
    // must have a Collider.
    static Vector3 MiddleOf(const SceneObject& thing) { return thing.Require<Collider>().GetBounds().Center(); }
};

TEST_F(RaftPlay, HookedBoxesPayForAllMissionsALevelAndAShopPack) {
    StartNewGame();
    RunFor(5.5f);
    Inspect("start");
    TapUi("StarterPack/Close");

    ThrowAtNextBox(true);
    // Goes on until both goals are met: 500 coins alone are not enough while the level is still 1.
    // With the watched throw above, there are at most 61 tries.
    for (int throws = 0; throws < 60 && (Coins() < 500 || Level() < 2); ++throws) ThrowAtNextBox();
    ASSERT_GE(Coins(), 500);
    EXPECT_EQ(UiText("Level"), "Lv 2");
    EXPECT_EQ(CurrentMission(), 1);
    EXPECT_LT(Time::SinceSceneLoad(), 300) << "The first level is too long in coming";

    // Taken just before the purchase, so the checks hold for whatever the boxes gave. With 530
    // coins the wallet must read "30", and the wood must grow by 10.
    const int coins = Coins(), wood = Held(WOOD);
    TapUi("OpenShop");
    TapUi("Pack1/Buy");
    TapUi("Shop/Close");
    EXPECT_EQ(UiText("Wallet"), std::to_string(coins - 500));
    EXPECT_EQ(Held(WOOD), wood + 10);

    GoTo({0, 0, 0});
    EXPECT_THAT(BuildAt(FLOOR, {-3, 0, 0}).transform->Position(), IsNear(Vector3(-3, 0, 0), .001f));
    EXPECT_EQ(UiText("Mission"), "任务完成！");
    CraftAtWorkbench(WALL);
    GoTo({0, 0, -3});
    BuildAt(WALL, {0, 1.5f, -4.5f});
    // The floor and the wall have moved the mission on from 1 to 3, and the plant below moves it
    // to 4.
    EXPECT_EQ(CurrentMission(), 3);

    // The bag may already hold a plant by now, so one is crafted just when there is none.
    if (Held(PLANT) == 0) CraftAtWorkbench(PLANT);
    GoTo({0, 0, 0});
    BuildAt(PLANT, {-3, .1f, 0});
    // Gives the mission text time to change from the completion message to the description of
    // mission 4.
    RunFor(3.5f);
    EXPECT_EQ(CurrentMission(), 4);
    EXPECT_EQ(UiText("Mission"), MissionManager::instance->missionDescription[4]);
    Inspect("missions_done");
}

TEST_F(RaftPlay, DiverIsBittenKillsTheSharkAndClimbsBackAboard) {
    StartNewGame();
    Give(M_AXE);
    Use(M_AXE);
    // The reference turns null when the shark is destroyed, and the test below uses that as the
    // sign of the kill.
    const Ref<SharkAI> shark = Nearest("Enemy")->Require<SharkAI>();
    GoTo({-4, 0, -1});
    RunFor(3);
    EXPECT_FALSE(PlayerVitals::instance->inWater) << "An idle swimmer keeps the head above water";

    // The target lies at -5 but the dive ends below -4, so the stop condition is met while the
    // diver is still on the way down.
    ASSERT_TRUE(HeadFor([] { return Vector3(-9, -5, 0); }, [] { return Position().y < -4; }));
    RunFor(2.5f);
    EXPECT_EQ(RenderSettings::Current().fogEnd, 30);
    EXPECT_LT(Oxygen(), .95f);
    EXPECT_NE(Scene::Find<Bubble>(), nullptr);

    const auto sharkPosition = [&] { return shark->transform->Position(); };
    // Both conditions matter: the shark must have begun its chase and be within 3 units, so the
    // bite that follows comes from a hunt.
    ASSERT_TRUE(HeadFor(sharkPosition, [&] { return shark->isChasing && Distance(sharkPosition(), Position()) < 3; }));
    AimAt(sharkPosition());
    Inspect("under_water");
    const float health = Health();
    ASSERT_TRUE(RunUntil([&] { return Health() < health; }));
    // Accepts a loss from .0499 to .1001, that is a bite of .05 to .1 with a sliver to spare for
    // float rounding.
    EXPECT_NEAR(health - Health(), .075f, .0251f);
    // The target falls back to zero once the shark is gone, because its position may be asked for
    // again after the last blow.
    ASSERT_TRUE(StrikeUntil([&] { return shark ? sharkPosition() : Axis::zero; }, [&] { return !shark; }));
    EXPECT_EQ(Held(MEAT), 1);
    EXPECT_NE(Scene::FindObject("DeadShark(Clone)"), nullptr);

    TapUi("Jump");
    ASSERT_TRUE(RunUntil([] { return Position().y > 0; }));
    EXPECT_EQ(RenderSettings::Current().fogEnd, 500);
    EXPECT_EQ(Scene::Find<Bubble>(), nullptr);
    ClimbAboard();
}

TEST_F(RaftPlay, IslandsYieldOreMeatLootAndTheTreasure) {
    StartNewGame();
    const auto ores = Scene::FindAll<Item>();
    // Picks the nearest ore above height .5. Everything else is rated 1e9, so a matching ore at
    // distance 40 wins over a different item at distance 2.
    const Ref<Item> ore = std::ranges::min(ores, {}, [](const Item* item) {
        const Vector3 position = item->transform->Position();
        return item->object->name == "Ore(Clone)" && position.y > .5f ? DistanceTo(position) : 1e9f;
    });
    // Yield and position are copied because the ore is destroyed by the blows, while both are
    // still needed for aiming and for the count.
    const ItemType yield = ore->itemType;
    const Vector3 orePosition = ore->transform->Position();
    GoTo(orePosition, 1.8f);
    const int before = Held(yield);
    ASSERT_TRUE(StrikeUntil([&] { return orePosition; }, [&] { return !ore; }));
    EXPECT_EQ(Held(yield), before + 1);

    const Ref<EnemyAI> animal = Nearest("Animal")->Require<EnemyAI>();
    const auto animalPosition = [&] { return MiddleOf(*animal->object); };
    // The target is put at eye height, so the player walks with a level view. From 5 units on, the
    // animal has to close the gap to 2.6 itself.
    ASSERT_TRUE(HeadFor([&] { return WithY(animal->transform->Position(), Eye().y); },
                        [&] { return DistanceTo(animal->transform->Position()) < 5; }));
    ASSERT_TRUE(RunUntil([&] { return DistanceTo(animal->transform->Position()) < 2.6f; }));
    AimAt(animalPosition());
    TapUi("Attack");
    Inspect("island");
    EXPECT_LT(Health(), 1);
    const int meat = Held(MEAT);
    ASSERT_TRUE(StrikeUntil([&] { return animal->transform->Position() + Axis::up * .5f; },
                            [&] { return animal->fighter.isDeath; }));
    EXPECT_EQ(Held(MEAT), meat + 1);

    // The rest is a long walk, and not about fighting.
    CalmTheSea();
    int coins = Coins();
    const auto chests = Scene::FindAllWithTag("Chest");
    // Several chests carry the tag; the one standing highest is taken.
    const Vector3 loot =
        MiddleOf(*std::ranges::max(chests, {}, [](SceneObject* chest) { return chest->transform->Position().y; }));
    GoTo(loot, 2);
    Interact(loot, "TakeChest");
    // The sum is updated inside the check, so the treasure's 500 is measured from here: 0 coins
    // become 200, then 700.
    EXPECT_EQ(Coins(), coins += 200);

    const Ref<Chest> chest = The<Chest>();
    const Ref<Raft::Key> key = The<Raft::Key>();
    // Key and chest disappear when they are taken, so their places are noted first.
    const Vector3 treasure = chest->transform->Position(), keyPosition = key->transform->Position();
    GoTo(treasure, 1.6f);
    AimAt(treasure);
    EXPECT_TRUE(IsUiShown("KeyHint"));
    Inspect("treasure");

    // Follow the compass: its arrow, drawn downwards, points up the screen when the key lies ahead.
    AimAt(keyPosition);
    RunFrames(6);
    EXPECT_THAT(-FindUi("Arrow").transform->Up(), IsNear(Axis::up, .05f));
    // Turns the view a quarter to the right, which puts the key on the player's left, and the
    // arrow must follow.
    AimAt(Eye() + PlayerTransform().Right());
    RunFrames(6);
    EXPECT_THAT(-FindUi("Arrow").transform->Up(), IsNear(Axis::left, .05f));
    // No button is tapped here: walking to the key takes it, and walking to the chest afterwards
    // opens it. The key must come first, as the hint at the chest showed.
    ASSERT_TRUE(HeadFor([&] { return WithY(keyPosition, Eye().y + .1f); }, [&] { return !key; }));
    EXPECT_FALSE(IsUiShown("KeyHint"));
    ASSERT_TRUE(HeadFor([&] { return WithY(treasure, Eye().y + .1f); }, [&] { return !chest; }));
    EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(RaftPlay, AnimalComesRoundAnObstacle) {
    StartNewGame();
    const Ref<Transform> animal = Nearest("Animal")->transform;
    // Finds the mesh the animal stands on. The projection is false for a mesh with a point within
    // 2 units of the animal, and false sorts before true.
    const NavMesh& island = *std::ranges::min(
        Scene::FindAll<NavMesh>(), {}, [&](const NavMesh* mesh) { return !mesh->Nearest(animal->Position(), 2); });

    // Hide behind a block of ore that has open ground on both sides.
    const auto ground = [&](const SceneObject* ore, float side) {
        // A signed side step along x from the ore; the result is empty when there is no walkable
        // point within 1 unit of it.
        return island.Nearest(ore->transform->Position() + Axis::right * side, 1);
    };
    const std::vector<SceneObject*> ores = Scene::FindAllWithTag("Block");
    const auto ore =
        std::ranges::find_if(ores, [&](SceneObject* each) { return ground(each, -2.5f) && ground(each, 2.5f); });
    ASSERT_NE(ore, ores.end());
    const Vector3 middle = (*ore)->transform->Position();
    // Animal and player end up about 5 units apart with the block between them, so the straight
    // line leads through the ore.
    animal->SetPosition(*ground(*ore, 2.5f));
    Teleport(*ground(*ore, -2.5f) + Axis::up);

    float clearance = 1e9f;
    const auto hasArrived = [&] {
        // Records the closest approach to the block's centre on each poll, with height left out. A
        // walk straight through would bring this close to 0 and fail the .75 check below.
        clearance = std::min(clearance, Length(WithY(animal->Position() - middle, 0)));
        return DistanceTo(animal->Position()) < 2.3f;
    };
    ASSERT_TRUE(RunUntil(hasArrived));
    EXPECT_GT(clearance, .75f);
    // The ray starts one unit above the animal's position, so it meets the surface from above even
    // when the feet are level with it or slightly under.
    const auto below = Physics::Raycast(animal->Position() + Axis::up, Axis::down, 5, {.triggers = Triggers::Ignore});
    EXPECT_NEAR(below.value().point.y, animal->Position().y, .2f) << "It stands on the ground";
    AimAt(animal->Position() + Axis::up * .5f);
    TapUi("Attack");
    RunFor(.3f);
    Inspect("animal");
}

TEST_F(RaftPlay, FishesCooksAndEats) {
    StartNewGame();
    CalmTheSea();
    for (const ItemType type : {WOOD, METAL, COAL}) Give(type, 6);
    CraftAtWorkbench(FISHING);
    CraftAtWorkbench(CAULDRON);
    const Vector3 pot = MiddleOf(BuildAt(CAULDRON, {4, .1f, -3}));

    Use(FISHING);
    AimAt({-9, 0, 3});
    // Stops at the first fish, so exactly one is held afterwards. Twelve casts of 4.5 seconds each
    // allow for casts that bring nothing.
    for (int casts = 0; casts < 12 && Held(FISH) == 0; ++casts) {
        TapUi("Attack");
        const Vector3 view = PlayerTransform().Forward();
        AimAt({9, 0, 9});
        // Exact equality is meant: during a cast the turn must have no effect at all, not just a
        // small one.
        EXPECT_EQ(PlayerTransform().Forward(), view) << "A cast holds the player still";
        RunFor(1.5f);
        if (casts == 0) Inspect("fishing");
        RunFor(3);
    }
    ASSERT_EQ(Held(FISH), 1);

    const Vector3 weed = MiddleOf(*Nearest("Seaweed"));
    GoTo(weed, 6);
    // Distance is measured from the eye, since the weed lies below the surface and is taken from
    // where the diver looks.
    ASSERT_TRUE(HeadFor([&] { return weed; }, [&] { return Distance(Eye(), weed) < 3; }));
    Interact(weed, "TakeWeed");
    TapUi("Jump");
    ClimbAboard();

    Interact(pot, "OpenCauldron");
    Craft(FISH_SOUP);
    EXPECT_EQ(Held(FISH) + Held(SEAWEED), 0);
    // Lowers both bars by half so that the gain can be seen: a bar at 1 drops to .5 and the soup
    // lifts it to .8. A full bar would leave no room for it.
    PlayerVitals::instance->Nourish(-.5f, -.5f);
    const float hunger = Hunger(), health = Health();
    Use(FISH_SOUP);
    EXPECT_NEAR(Hunger(), hunger + .3f, .01f);
    EXPECT_NEAR(Health(), health + .3f, .01f);
}

TEST_F(RaftPlay, BuildsAHomeEatsABananaAndSleepsThroughTheNight) {
    StartNewGame();
    CalmTheSea();
    for (const ItemType type : {PLANT, DOOR_WALL, DOOR, BED, ROOF, WALL_WINDOW, BONFIRE}) Give(type);
    const Ref<SceneObject> tree = BuildAt(PLANT, {2, .1f, 1});
    BuildAt(BONFIRE, {0, .1f, 0});
    const Vector3 bed = MiddleOf(BuildAt(BED, {4, .1f, -3}));
    GoTo({2.6f, 0, -3});
    BuildAt(WALL_WINDOW, {3, 1.5f, -4.5f});
    BuildAt(ROOF, {3, 3, -3.1f});
    const Vector3 doorway{1.5f, 1.3f, -3};
    BuildAt(DOOR_WALL, doorway);
    // The door is aimed at the same point as its wall and must take up that wall's quarter turn.
    EXPECT_NEAR(BuildAt(DOOR, doorway).transform->EulerAngles().y, 90, .01f);

    // Must fail: the frame stands at x 1.5, so getting below x 1 would mean walking through the
    // closed door.
    EXPECT_FALSE(HeadFor([] { return Vector3(-9, 1.8f, -3); }, [] { return Position().x < 1; }, .5f));
    Interact(doorway, "OpenDoor");
    RunFor(1.2f);
    EXPECT_TRUE(IsUiShown("CloseDoor"));
    // Leads from inside, at x 2.6, through the opening to x 0, so it also shows that an open door
    // lets the player pass.
    GoTo({0, 0, -3});
    Interact(doorway, "CloseDoor");
    RunFor(1.2f);
    EXPECT_TRUE(IsUiShown("OpenDoor"));

    GoTo({0, 0, -1});
    ASSERT_TRUE(RunUntil([] { return Nearest("Banana") != nullptr; }, 125));
    EXPECT_NEAR(tree->transform->LocalScale().y, 2, .001f);
    AimAt(Nearest("Banana")->transform->Position());
    RunFrames(6);
    Inspect("banana");
    const float hunger = Hunger();
    TapUi("Eat");
    EXPECT_GT(Hunger(), hunger + .15f);
    EXPECT_EQ(Nearest("Banana"), nullptr);

    DayNightCycle& clock = *DayNightCycle::instance;
    GoTo({2.6f, 0, -.9f});
    AimAt(bed);
    RunFrames(6);
    // The bed is in view but it is still day, so sleep must not be offered.
    EXPECT_FALSE(IsUiShown("Sleep"));
    // Waits for the part of the night that already belongs to day 2. Sleeping until morning then
    // leaves the count alone, and the label still reads "Day: 2" at the end.
    ASSERT_TRUE(RunUntil([&] { return clock.days == 2 && clock.time > 6000; }, 200));
    EXPECT_EQ(RenderSettings::Current().sky, clock.nightSky);
    AimAt({0, 1.2f, 0});
    Inspect("night");
    Interact(bed, "Sleep");
    RunFor(3.5f);
    Inspect("sleep");
    RunFor(2.8f);
    EXPECT_FALSE(clock.IsNight());
    EXPECT_EQ(RenderSettings::Current().sky, clock.daySky);
    EXPECT_EQ(clock.speed, 200);
    EXPECT_GT(Hunger(), .99f);
    EXPECT_EQ(UiText("Day"), "Day: 2");
}

TEST_F(RaftPlay, NothingIsBuiltIntoAPlantedTree) {
    // Coarse frames keep long waits short: 121 seconds of growth take about 1210 of them.
    frameTime = .1f;
    StartNewGame();
    CalmTheSea();
    Give(PLANT);
    const Ref<SceneObject> tree = BuildAt(PLANT, {2, .1f, 1});
    GoTo({-.5f, 0, -2.5f});
    // The tree must have reached its full size before anything is aimed at it, as a smaller one
    // would take up less room.
    ASSERT_TRUE(RunUntil([&] { return tree->transform->LocalScale().x > 1.99f; }, 121));
    const Building& building = *Building::instance;
    // Reads the material of the preview, so it can be called just while an item is being placed,
    // between Use and CancelBuild.
    const auto isRed = [&] {
        const auto& ghost = building.currentPreview->object->Require<PreviewObject>();
        return ghost.object->GetComponentInChildren<Renderer>()->GetMaterial() == ghost.red;
    };

    // Each is aimed at a free place first and then swung over the tree, where the build button is tapped at once.
    const struct {
        ItemType type;
        Vector3 aim;
    } cases[] = {
        {CHAIR, tree->transform->Position() + Vector3(0, .4f, 0)},   // On the soil in the pot.
        {TABLE, tree->transform->Position() + Vector3(0, .1f, -1)},  // Beside it, with two legs in the pot.
    };
    for (const auto& [type, aim] : cases) {
        Give(type);
        AimAt({0, .1f, 1});
        Use(type);
        RunFrames(6);
        // Shows that the item itself can be built here, so the red seen after the swing comes from
        // the tree.
        EXPECT_FALSE(isRed()) << ToString(type);
        AimAt(aim);
        TapUi("Build");
        RunFrames(6);
        // The tree is the one object standing; a count of 2 would mean the tap had built the item
        // before the refusal took hold.
        EXPECT_EQ(building.AmountBuild(), 1) << ToString(type);
        EXPECT_TRUE(isRed()) << ToString(type);
        if (type == TABLE) Inspect("refused_build");
        TapUi("CancelBuild");
    }
}

TEST_F(RaftPlay, EveryWeatherComesAndShows) {
    frameTime = .1f;
    StartNewGame();
    CalmTheSea();
    // Stops the clock, so night does not fall during the long run and the weathers are seen in the
    // same light.
    DayNightCycle::instance->speed = 0;
    WeatherController& weather = *WeatherController::instance;
    weather.timer = 0;
    std::set<WeatherType> seen;
    // Weathers may repeat, so it goes on until all four have been seen, or for 30 changes at most.
    for (int change = 0; change < 30 && seen.size() < 4; ++change) {
        ASSERT_TRUE(RunUntil([&] { return weather.isReady; }, weather.delay + 1));
        // Refills the player each round, as hunger over many changes would otherwise end the game.
        PlayerVitals::instance->Nourish(1, 1);
        // Leaves time for rain and fog to reach their full strength before they are measured.
        RunFor(25);
        const WeatherType type = weather.type;
        EXPECT_NEAR(weather.rain->intensity,
                    type == WeatherType::STORM  ? 1
                    : type == WeatherType::RAIN ? .5f
                                                : 0,
                    .01f);
        EXPECT_EQ(RenderSettings::Current().fogEnd, type == WeatherType::FOG ? 30 : 500);
        // Checks both ways: in a storm a bolt must appear within 4 seconds, and in other weather
        // the whole 4 seconds must pass without one.
        EXPECT_EQ(RunUntil([] { return Scene::FindObject("Lightning(Clone)") != nullptr; }, 4),
                  type == WeatherType::STORM);
        // A repeated weather has been checked like the first, but gets no second picture.
        if (!seen.insert(type).second) continue;
        if (const SceneObject* bolt = Scene::FindObject("Lightning(Clone)"))
            AimAt(WithY(bolt->transform->Position(), 4));
        // The names stand in the order of the enum's values, so type 2 gives "weather_rain". A
        // change to the enum's order has to be made here too.
        Inspect(fmt::format("weather_{}", std::array{"clean", "storm", "rain", "fog"}[static_cast<int>(type)]));
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(RaftPlay, PlaneDropsABoxAndAFlareBringsTheRescue) {
    StartNewGame();
    Give(FLARE);
    Use(FLARE);
    // Find comes first so that The is asked for a plane just when there is one.
    ASSERT_TRUE(
        RunUntil([] { return Scene::Find<AirPlane>() && DistanceTo(The<AirPlane>().transform->Position()) < 45; }, 40));
    const Ref<Transform> plane = The<AirPlane>().transform;
    AimAt(plane->Position());
    TapUi("Attack");
    RunFor(.3f);
    Inspect("flare");
    ASSERT_TRUE(RunUntil([] { return !Rescue::instance->isReady; }, 2));
    EXPECT_EQ(Held(FLARE), 1);

    ASSERT_TRUE(RunUntil([&] { return IsUiShown("Rescued"); }, 10));
    RunFor(1.3f);
    Inspect("rescued");
    // The game runs on behind the rescue panel, and the dropped box must still come down and
    // settle near height 0.
    ASSERT_TRUE(RunUntil([] { return Scene::Find<BoxAir>() && The<BoxAir>().isReady; }, 20));
    EXPECT_NEAR(The<BoxAir>().transform->Position().y, 0, .15f);
    EXPECT_LT(DistanceTo(The<BoxAir>().transform->Position()), 50);
    TapUi("Rescued/Leave");
    EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(RaftPlay, StarvingEndsInTheDeathPanel) {
    frameTime = .1f;
    StartNewGame();
    ASSERT_TRUE(RunUntil([&] { return IsUiShown("HungerRefill"); }, 125));
    TapUi("HungerRefill");
    EXPECT_GT(Hunger(), .99f);
    // The refill has set hunger back to full, so this waits through a complete fall to zero.
    ASSERT_TRUE(RunUntil([] { return Hunger() == 0; }, 601));
    // Health is untouched until hunger is used up; it drains during the wait that follows.
    EXPECT_EQ(Health(), 1);
    ASSERT_TRUE(RunUntil([&] { return IsUiShown("Death"); }, 91));
    RunFor(1.3f);
    Inspect("death");
    // The message must be logged once: a second change to that state would make the count 2.
    EXPECT_EQ(CountLogged("changeState3"), 1);
    TapUi("Death/Restart");
    EXPECT_FALSE(IsUiShown("Death"));
    EXPECT_EQ(Health(), 1);
}

TEST_F(RaftPlay, SaveBringsBackProgressAndAHundredBuiltObjects) {
    StartNewGame();
    CalmTheSea();
    MissionManager::instance->LoadCurrentMission(1);
    // Late enough in the day for the date to change during the building, which is why the loaded
    // game must show "Day: 2".
    DayNightCycle::instance->time = 86'000;
    TapUi("Hud/FreeCoins");
    // The jetty uses 4 floors and the rows 80, so 3 of the 87 are left. The walls come out even:
    // two for each of 8 rows.
    Give(FLOOR, 87);
    Give(WALL, 16);
    Give(FISH, 2);

    // A jetty, and from its end ten rows of eight floors, there and back. Most rows get a wall across each end.
    Vector3 tile{3, 0, -3};
    const auto extend = [&](Vector3 direction) {
        GoTo(tile);
        // Moves tile before building, so the walk after it leads onto the new floor: from {3, 0,
        // -3} a step to the right gives {6, 0, -3}. Each floor is placed from the one before it.
        BuildAt(FLOOR, tile += direction * 3.f);
        GoTo(tile);
    };
    for (const Vector3 direction : {Axis::right, Axis::right, Axis::right, Axis::forward}) extend(direction);
    for (int row = 0; row < 10; ++row) {
        const float way = row % 2 == 0 ? -1 : 1;
        for (int column = 0; column < 8; ++column) {
            // Each row opens with one step forward and then takes seven sideways. As the direction
            // flips with each row, the next one starts where the last ended.
            extend(column == 0 ? Axis::forward : Axis::right * way);
            if (row < 8 && (column == 0 || column == 7))
                BuildAt(WALL, tile + Vector3(column == 0 ? -way : way, 1, 0) * 1.5f);
        }
    }
    // Describes each placed object by name, exact position and turn in whole degrees. The lists
    // are compared in order, so loading must restore the sequence as well.
    const auto standing = [] {
        std::vector<std::string> found;
        for (const PlacedObject& placed : Building::instance->Placed()) {
            const Transform& at = *placed.object->transform;
            found.push_back(fmt::format("{} {} {} {} {:.0f}", at.object->name, at.Position().x, at.Position().y,
                                        at.Position().z, at.EulerAngles().y));
        }
        return found;
    };
    const std::vector<std::string> built = standing();
    ASSERT_EQ(built.size(), 100u);
    // Copied as text before the restart, to be compared with what the loaded game shows.
    const std::string level = UiText("Level"), points = UiText("Points"), mission = UiText("Mission");
    EXPECT_EQ(level, "Lv 5");
    SaveGame();

    RestartApp();
    LoadSavedGame();
    EXPECT_EQ(standing(), built);
    EXPECT_EQ(UiText("Wallet"), "200");
    EXPECT_EQ(UiText("Level"), level);
    EXPECT_EQ(UiText("Points"), points);
    EXPECT_EQ(UiText("Mission"), mission);
    EXPECT_EQ(CurrentMission(), 3);
    EXPECT_EQ(UiText("Day"), "Day: 2");
    EXPECT_EQ(Bag().SlotOf(FLOOR), 0);
    EXPECT_EQ(Held(FLOOR), 3);
    EXPECT_EQ(Held(FISH), 2);
    // The bag's separate fish counter must agree with the number held.
    EXPECT_EQ(Bag().countRes[*CounterOf(FISH)], 2);

    TapUi("OpenMenu");
    RunFor(1.3f);
    TapUi("Leave");
    RunFor(1.3f);
    TapUi("NewGame");
    // A new game begun after loading must not inherit the hundred objects.
    EXPECT_EQ(Building::instance->AmountBuild(), 0);
}

struct Display {
    int width, height;
    const char* language;
};

// Runs the panel tour once for each display. The size is set in the constructor, which runs before
// the fixture's SetUp.
class RaftScreens : public RaftPlay, public testing::WithParamInterface<Display> {
protected:
    RaftScreens() {
        settings.width = GetParam().width;
        settings.height = GetParam().height;
    }

    // Lets a panel settle, then takes a picture named after the width, such as "1280_menu". Two
    // displays of equal width would share their picture names.
    void Look(std::string_view name) {
        RunFor(1.3f);
        Inspect(fmt::format("{}_{}", GetParam().width, name));
    }
};

TEST_P(RaftScreens, EveryPanelFits) {
    // Set before the menu loads, so that its texts come up in the chosen language.
    Prefs::SetString("lang", GetParam().language);
    LoadScene("Menu");
    Look("menu");
    TapUi("OpenSettings");
    TapUi("Quality3");
    Look("settings");
    TapUi("Settings/Close");
    TapUi("MoreGames");
    Look("promo");
    TapUi("Close");
    TapUi("NewGame");

    // Gives every item kind, in amounts that run 1, 2, 3, 4 and start over, so the panels show a
    // full bag with differing counts.
    for (int kind = 0; kind < itemTypeCount; ++kind) Give(static_cast<ItemType>(kind), 1 + kind % 4);
    MissionManager::instance->LoadCurrentMission(4);
    PlayerVitals::instance->Nourish(-.3f, -.6f);
    Use(D_PICK);
    Teleport({3, .7f, -1.2f});
    AimAt({2.5f, 1.3f, 1.5f});
    // Leaves a preview in hand for the picture of the game screen; the cancel below removes it
    // before the panels are opened.
    Use(WALL_WINDOW);
    RunFor(4.5f);
    Look("hud");
    TapUi("CancelBuild");

    Select(FISH_SOUP);
    Look("backpack");
    TapUi("Backpack/Close");
    TapUi("OpenShop");
    Look("shop");
    TapUi("Shop/Close");
    TapUi("OpenMenu");
    Look("game_menu");
    TapUi("Resume");
    Interact(workbench, "OpenWorkbench");
    Look("workbench");
    TapUi("Workbench/Close");
    Interact(MiddleOf(BuildAt(CAULDRON, {0, .1f, 0})), "OpenCauldron");
    Look("cauldron");
    TapUi("Cauldron/Close");
    Interact(MiddleOf(BuildAt(FURNACE, {2, .1f, 1})), "OpenFurnace");
    // Starts a job first, so the picture shows the furnace after crafting has been tapped.
    TapUi("Craft");
    Look("furnace");
}

// The width also serves as the test's name suffix, and suffixes must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Displays, RaftScreens,
                         testing::Values(Display{1280, 720, "zh"}, Display{1024, 768, "en"}, Display{2340, 1080, "en"}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace Testing
