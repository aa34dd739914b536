/*
 * Takes the player through hunger, bites, fog, nights, treasure hunts, saves and menu settings,
 * and checks how the world answers. The fixture starts each test from a new game on a calm sea;
 * Dive and Board switch between water and deck, which the fog and the creatures react to. Clock,
 * weather and sliders are often set directly, with frames run afterwards so that the components
 * notice. Save tests either play, save and load, or write stored values themselves before loading.
 */
#include <fmt/format.h>

#include <filesystem>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_settings.h"
#include "engine/render/water_surface.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fixtures/raft_test.h"
#include "raft/effects/world_effects.h"
#include "raft/items/item_use.h"
#include "raft/items/message_manager.h"
#include "raft/player/first_person_controller.h"
#include "raft/player/player_attack.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/rescue.h"
#include "raft/world/creatures.h"
#include "raft/world/day_night_cycle.h"
#include "raft/world/treasure.h"
#include "raft/world/weather_controller.h"
#include "scenes/raft/templates.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Raft;
using enum ItemType;

class RaftWorld : public RaftTest {
protected:
    void SetUp() override {
        RaftTest::SetUp();
        StartNewGame();
        CalmTheSea();
    }

    void Dive() { Teleport({-8, -4, 0}); }
    void Board() { Teleport(WithY(raftMiddle, .7f)); }
    // Skips the wait for the weather's own turn. The frames let the controller act on it, and it
    // may still refuse, under water or at night.
    void BeginFog() {
        WeatherController::instance->type = WeatherType::FOG;
        WeatherController::instance->isReady = true;
        RunFrames(3);
    }
    static std::pair<Color, float> CurrentFog() {
        return {RenderSettings::Current().fogColor, RenderSettings::Current().fogEnd};
    }
    static DayNightCycle& Clock() { return *DayNightCycle::instance; }
};

TEST_F(RaftWorld, HungerAndDrowningAddUp) {
    PlayerVitals& vitals = *PlayerVitals::instance;
    Dive();
    vitals.Nourish(-1, 0);
    vitals.oxygenSlider->SetFillAmount(0);
    RunFor(5);
    // Both losses run at once: over 5 s hunger takes 5 / healthFallRate and the missing oxygen 5 /
    // 25 = .2, so neither may hide the other.
    EXPECT_NEAR(Health(), 1 - 5 / vitals.healthFallRate - 5 / 25.f, .005f);
    TapUi("OxygenRefill");
    TapUi("HealthRefill");
    EXPECT_GT(std::min(Health(), Oxygen()), .99f);
    EXPECT_FALSE(IsUiShown("OxygenRefill"));
}

TEST_F(RaftWorld, BiteFlashesRedOnceAndLowBarsOfferARefill) {
    PlayerVitals& vitals = *PlayerVitals::instance;
    const auto redness = [&] { return vitals.redscreenP->GetColor().a; };
    vitals.TakeDamage();
    float highest = 0;
    for (float waited = 0; waited < .3f; waited += frameTime) {
        RunFrames();
        // Keeping the highest value over all frames catches a flash that has come and gone before
        // the check. The first .3 s must stay clear, and within the next .5 s the red has to reach
        // .4 and fade out fully.
        highest = std::max(highest, redness());
    }
    EXPECT_EQ(highest, 0) << "The flash waits for the bite to land";
    for (float waited = 0; waited < .5f; waited += frameTime) {
        RunFrames();
        highest = std::max(highest, redness());
    }
    EXPECT_NEAR(highest, .4f, .001f);
    EXPECT_EQ(redness(), 0);

    for (const auto& [fill, offered] : {std::pair(.81f, false), std::pair(.8f, true)}) {
        vitals.healthSlider->SetFillAmount(fill);
        RunFrames();
        EXPECT_EQ(IsUiShown("HealthRefill"), offered) << fill;
    }
}

TEST_F(RaftWorld, CreaturesKeepToTheirElement) {
    namespace Templates = Scenes::RaftGame::Templates;
    auto& shark = Instantiate(Templates::Shark(), {1.5f, -1, -2}, noRotation).Require<SharkAI>();
    shark.speed = 0;
    RunFor(2);
    EXPECT_EQ(Health(), 1);
    // Gone before the dive, or it could bite the swimmer and spoil the crab's half of the test.
    shark.object->Destroy();

    Dive();
    Instantiate(Templates::Crab(), {-8, -3, 0}, noRotation);
    RunFor(2);
    EXPECT_EQ(Health(), 1);
}

TEST_F(RaftWorld, FogWeatherOutlastsADiveButNotItsOwnEnd) {
    // With the clock stopped, night cannot end the fog before the weather does.
    Clock().speed = 0;
    WeatherController::instance->delay = 15;
    BeginFog();
    GoTo({-5, 0, -1});
    Dive();
    EXPECT_EQ(CurrentFog(), std::pair(Fog::sea, 30.f));
    Board();
    // Three states are told apart: white to 30 is fog weather on deck, sea colour to 30 is the
    // view under water, and sea colour to 500 is clear air.
    EXPECT_EQ(CurrentFog(), std::pair(Color::white, 30.f));

    Dive();
    // The weather ends during these 5 s, while the diver sees the water's fog. That fog must stay,
    // and the white must not return on boarding.
    RunFor(5);
    EXPECT_EQ(CurrentFog(), std::pair(Fog::sea, 30.f));
    Board();
    EXPECT_EQ(CurrentFog(), std::pair(Fog::sea, 500.f));
}

TEST_F(RaftWorld, NoFogWeatherBeginsUnderWaterOrAtNight) {
    Dive();
    BeginFog();
    EXPECT_EQ(CurrentFog().first, Fog::sea);
    Board();
    Clock().time = 80'000;
    BeginFog();
    // Covers both refusals, since white fog kept back from the dive would show here too.
    EXPECT_EQ(CurrentFog(), std::pair(Fog::sea, 500.f));
}

TEST_F(RaftWorld, LongFramesDoNotMissTheChangeOfSky) {
    frameTime = .1f;
    // At .1 s a frame the clock moves by 340 at once, so the moment of a change can fall between
    // two frames. It must still be noticed, and just once for each of the two skies.
    Clock().speed = 3400;
    ASSERT_TRUE(RunUntil([] { return Clock().days == 2; }, 20));
    EXPECT_EQ(Clock().time, 0);
    EXPECT_EQ(RenderSettings::Current().sky, Clock().nightSky);
    RunFor(9);
    EXPECT_EQ(RenderSettings::Current().sky, Clock().daySky);
    EXPECT_EQ(CountLogged("Change"), 2);
}

TEST_F(RaftWorld, SleepIsForTheNightOnceAndEndsACast) {
    SleepSystem& sleep = The<SleepSystem>();
    const std::string words = sleep.textSleep->GetText();
    EXPECT_EQ(words, Clock().sleepButton->GetComponentInChildren<Text>(true)->GetText())
        << "The sleep screen and its button say the same";
    sleep.Sleep();
    EXPECT_EQ(Clock().speed, 200);

    AimAt({1.5f, 0, -1});
    TapUi("Attack");
    ASSERT_TRUE(IsUiShown("BlockBar"));
    Give(FLARE);
    Give(FISHING);
    // Leaves a flare shot and a cast under way, besides the blow above; after the sleep all three
    // must be over.
    for (const ItemType type : {FLARE, FISHING}) {
        Use(type);
        TapUi("Attack");
    }
    Clock().time = 73'000;
    sleep.Sleep();
    sleep.Sleep();
    EXPECT_EQ(Clock().speed, 3400);
    RunFor(6.2f);
    EXPECT_TRUE(The<PlayerAttack>().isReady && The<PlayerAttack>().readyFlare);
    EXPECT_FALSE(The<FirstPersonController>().isFishing);
    EXPECT_FALSE(IsUiShown("BlockBar"));
    sleep.Sleep();
    EXPECT_EQ(Clock().speed, 200);

    RunFor(10);
    EXPECT_EQ(sleep.textSleep->GetText(), words) << "The dots are gone";
}

TEST_F(RaftWorld, OpenedTreasureStaysOpenedButNotInANewGame) {
    Teleport(The<Raft::Key>().transform->Position() + Axis::up);
    Teleport(The<Chest>().transform->Position() + Axis::up * 1.7f);
    SaveGame();
    // The second round loads a save written by a loaded game, so the opened chest must be carried
    // on from save to save.
    for (int load = 0; load < 2; ++load) {
        LoadSavedGame();
        EXPECT_FALSE(Scene::Find<Chest>() || Scene::Find<Raft::Key>());
        SaveGame();
    }
    TapUi("OpenMenu");
    RunFor(1.3f);
    TapUi("Restart");
    // Saved over the older game, whose taken key and opened chest must not reach the new one.
    SaveGame();
    LoadSavedGame();
    EXPECT_TRUE(Scene::Find<Chest>() && Scene::Find<Raft::Key>());
}

TEST_F(RaftWorld, CompassLeadsToTheKeyAndThenToTheChest) {
    // The arrow's picture points down.
    const auto pointing = [] { return The<ArrowIndicator>().missionLayer->LocalRotation() * Axis::down; };
    const auto face = [this](Vector3 target) {
        // Aiming at eye height leaves only the turn, so the arrow must point straight up when the
        // target is ahead.
        AimAt(WithY(target, Eye().y));
        RunFrames(6);
    };
    face(The<Raft::Key>().transform->Position());
    EXPECT_THAT(pointing(), IsNear(Axis::up, .05f));
    PlayerTransform().Rotate({0, 90, 0});
    RunFrames(6);
    EXPECT_THAT(pointing(), IsNear(Axis::left, .05f)) << "The key is on the left now";

    Teleport(The<Raft::Key>().transform->Position() + Axis::up);
    ASSERT_EQ(Scene::Find<Raft::Key>(), nullptr);
    face(The<Chest>().transform->Position());
    EXPECT_THAT(pointing(), IsNear(Axis::up, .05f));
    PlayerTransform().Rotate({0, -90, 0});
    RunFrames(6);
    EXPECT_THAT(pointing(), IsNear(Axis::right, .05f)) << "The chest is on the right now";
}

TEST_F(RaftWorld, MinedObjectStaysAwayAndATurnedDoorwayStillTurnsItsDoor) {
    Give(BLOCK_SAND);
    const Ref<SceneObject> block = BuildAt(BLOCK_SAND, {1, .1f, -1});
    Building::instance->Place(BuildUseOf(DOOR_WALL)->object, {4.5f, 0, -3}, 90);
    ASSERT_TRUE(StrikeUntil([] { return Vector3(1, .9f, -1); }, [&] { return !block; }));
    SaveGame();
    LoadSavedGame();
    ASSERT_EQ(Building::instance->AmountBuild(), 1);
    EXPECT_EQ(Building::instance->Placed()[0].object->transform->Child(0).object->tag, "North");
    EXPECT_EQ(Held(BLOCK_SAND), 1);
}

TEST_F(RaftWorld, RebuiltFirstRaftLoadsWithoutDoubleFloorsAndDoesNotTrapThePlayer) {
    const auto floorsAt = [](Vector3 tile) {
        std::vector<ItemType> floors;
        // Looks one unit off the tile's middle, clear of what stands there, and lists each floor
        // it meets, so a doubled floor shows up as two entries.
        for (const Collider* collider : Physics::OverlapSphere(tile + Vector3(1, 0, 1), .05f))
            if (const Item* item = collider->object->GetComponent<Item>()) floors.push_back(item->itemType);
        return floors;
    };
    const auto place = [](ItemType type, Vector3 position, float yaw = 0) {
        Building::instance->Place(BuildUseOf(type)->object, position, yaw);
    };
    GoTo({0, 0, -1});
    ASSERT_TRUE(StrikeUntil([] { return Vector3(0, .1f, -2); }, [&] { return floorsAt({0, 0, -3}).empty(); }));
    place(FLOOR_STONE, {0, 0, -3});
    place(PLANT, {3, 0, 0});         // It has the position of the floor under it.
    place(WALL, {1.5f, 0, -3}, 90);  // Through the place where every game begins.
    for (const float x : {0.f, 3.f}) place(ROOF, {x, 3, -3});
    SaveGame();
    LoadSavedGame();
    EXPECT_THAT(floorsAt({0, 0, -3}), testing::ElementsAre(FLOOR_STONE));
    EXPECT_THAT(floorsAt({3, 0, -3}), testing::ElementsAre(FLOOR));
    EXPECT_THAT(floorsAt({3, 0, 0}), testing::ElementsAre(FLOOR));
    // On the deck and not on the roof at height 3, and more than .4 away from the wall at x = 1.5.
    EXPECT_NEAR(Position().y, .66f, .05f);
    EXPECT_GT(std::abs(Position().x - 1.5f), .4f);
}

TEST_F(RaftWorld, SaveIsOnDiskAtOnceOrSaysThatItFailed) {
    const auto file = DataFolder() / "preferences.json";
    std::filesystem::remove(file);
    SaveGame();
    EXPECT_TRUE(std::filesystem::is_regular_file(file));

    std::filesystem::remove(file);
    // A filled directory with the file's name cannot be replaced by a file, so this save has to
    // fail. It is cleared with remove_all later, as remove does not delete a directory with
    // contents.
    std::filesystem::create_directories(file / "in the way");
    Give(WOOD);
    TapUi("OpenMenu");
    RunFor(1.3f);
    TapUi("Save");
    RunFor(1.5f);
    EXPECT_EQ(UiText("Saving"), "保存失败！");
    EXPECT_GT(TakeErrors(""), 0);
    std::filesystem::remove_all(file);
}

TEST_F(RaftWorld, StoredNumbersOutOfRangeAreSkipped) {
    // Seven places are stored and one survives: buildId2 with kind 7. Entries 0 and 1 have kinds
    // that cannot be built, and 3 to 6 have kind 7 with a broken position or turn. The amount of
    // 2'000'000'000 must not be taken as a count to load.
    const std::pair<const char*, int> stored[] = {
        {"days", 3},      {"mission", 99},  {"item_id_68", 4}, {"item_id_14", -2}, {"amountBuild", 2'000'000'000},
        {"buildId0", 41}, {"buildId1", -1}, {"buildId2", 7},   {"quality", 9},
    };
    for (const auto& [key, value] : stored) Prefs::SetInt(key, value);
    // Kinds that can be built, at places and turns that cannot.
    const float endless = std::numeric_limits<float>::infinity();
    const std::pair<const char*, float> places[] = {
        {"posBUildX3", endless},
        {"posBUildZ4", -1e30f},
        {"posBUildY5", 2e3f},
        {"yawBuild6", endless},
    };
    for (int i = 3; i <= 6; ++i) Prefs::SetInt(fmt::format("buildId{}", i), 7);
    for (const auto& [key, value] : places) Prefs::SetFloat(key, value);
    LoadSavedGame();
    EXPECT_EQ(MissionManager::instance->currentMission, 0);
    EXPECT_EQ(Bag().GetItemById(0), nullptr);
    EXPECT_EQ(Building::instance->AmountBuild(), 1);
    EXPECT_EQ(UiText("Level") + " " + UiText("Points"), "Lv 0 0/10");
}

TEST_F(RaftWorld, MenuSettingsReachTheGame) {
    for (const int quality : {1, 2, 3}) {
        LoadScene("Menu");
        RunFor(1.3f);
        TapUi("OpenSettings");
        TapUi("Quality" + std::to_string(quality));
        // Music goes off for the middle round alone, so switching it on again is tested as well.
        TapUi(quality == 2 ? "MusicOff" : "MusicOn");
        StartNewGame();
        EXPECT_EQ(Graphics::QualityLevel(), quality);
        EXPECT_EQ(The<Bloom>().IsEnabled(), quality > 1);
        EXPECT_EQ(The<WaterSurface>().mode == WaterMode::Refractive, quality == 3);
        EXPECT_EQ(MessageManager::instance->source->mute, quality == 2);
    }
}

TEST_F(RaftWorld, HostIsToldWhereThePlayerIs) {
    TapUi("OpenBackpack");
    TapUi("Backpack/Close");
    Interact(workbench, "OpenWorkbench");
    for (const char* report : {"changeState1", "changeState2", "changeState3", "changeState5"})
        EXPECT_EQ(CountLogged(report), 1) << report;
}

TEST_F(RaftWorld, CampFireGlowTurnsToThePlayerAndTheMenuCameraToItsFocus) {
    Give(BONFIRE);
    const Transform* glow = BuildAt(BONFIRE, {0, .1f, 0}).transform->FindDeep("Glow");
    ASSERT_NE(glow, nullptr);
    for (const Vector3 stand : {Vector3(3, .7f, -1), Vector3(0, .7f, -3)}) {
        Teleport(stand);
        // Flattened, because the glow turns about the upright axis only; two standpoints show that
        // it follows the player.
        EXPECT_THAT(glow->Forward(), IsNear(Normalized(WithY(Position() - glow->Position(), 0)), .001f));
    }

    LoadScene("Menu");
    const SceneObject* focus = Scene::FindObject("CameraFocus");
    ASSERT_NE(focus, nullptr);
    const Transform& camera = *Camera::Main()->transform;
    const Vector3 start = camera.Position();
    RunFor(2);
    EXPECT_GT(Distance(camera.Position(), start), .1f);
    EXPECT_THAT(camera.Forward(), IsNear(Normalized(focus->transform->Position() - camera.Position()), .001f));
}

TEST_F(RaftWorld, SmallEffectsMoveWhatTheyShould) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.transform->SetLocal(Position() + Vector3(5, 9, 0), noRotation, {20, 30, 1});
    const auto material = Material::Lit();
    sign.AddComponent<MeshRenderer>().Set(Primitives::Quad(), material);
    sign.AddComponent<LightLook>();
    sign.AddComponent<FixedTiling>();
    sign.AddComponent<WaterScroller>();
    auto& sway = sign.AddComponent<GunSway>();
    sway.gun = sign.AddChild("Gun").transform;
    Input::SetAxis("Mouse X", 1);
    RunFor(3);
    EXPECT_THAT(sign.transform->Forward(), IsNear(Axis::left, .01f));
    // The scale of 20 by 30 gives 2 by 3 tiles, one for each 10 units.
    EXPECT_THAT(material->textureScale, IsNear(Vector2(2, 3), .001f));
    EXPECT_THAT(material->textureOffset, IsNear(Vector2(.01f, .1f) * Time::Now(), .001f));
    // The axis stays at 1 for 3 s, yet the gun is off by a single frame's worth, so the sway does
    // not add up.
    EXPECT_THAT(sway.gun->LocalPosition(), IsNear(Axis::right * frameTime, .001f));
}

}  // namespace
}  // namespace Testing
