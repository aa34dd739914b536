/*
 * Plays whole days of a world in long frames and checks what the clock drives: nightfall, music,
 * hunger, weather and the autosave. Tests reach a moment by running the game until the clock's
 * text shows it, then compare the game's state. Some leave the world and load it again, one after
 * editing its record on disk, so pending writes are drained before a file is touched. The rain
 * tests hold particles against the blocks around the player.
 */
#include <nlohmann/json.hpp>

#include <memory>
#include <random>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text.h"
#include "fixtures/survival_test.h"
#include "player/fps_controller.h"
#include "player/player_manager.h"
#include "shell/daycycle/day_controller.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

using namespace Engine;

class DayCycle : public Testing::SurvivalTest {
protected:
    // The base class sets itself up first, so these values replace whatever it gave them. With the
    // longest frame, minutes of play take few steps.
    void SetUp() override {
        SurvivalTest::SetUp();
        CConfigDebug::Instance().noGenerateEnemies = true;
        frameTime = Time::longestFrame;
        drawInterval = 2000;
    }

    static CDayController& Clock() { return *Game().dayController; }
    static std::string Music() { return CVornhold::Instance()->object->Require<AudioSource>().clip->name; }

    bool RunUntilClockShows(std::string_view time) {
        return RunUntil([&] { return Clock().uiText->GetText().starts_with(time); }, 1100);
    }
};

TEST_F(DayCycle, NightFallsAfterTenMinutesAndALateSaveBringsNoBurstOfHunger) {
    CConfigDebug::Instance().noWeather = true;
    StartNewWorld();
    // The moment at which the clock stood at 300 seconds, where a new world begins: with seconds
    // at 302 it is two seconds ago. Night is due 600 after it.
    const float start = Time::Now() - (Clock().seconds - 300);
    EXPECT_EQ(Music(), "Music/Forest");
    ASSERT_TRUE(RunUntilClockShows("19:40"));
    Screenshot("dusk");

    ASSERT_TRUE(RunUntil([] { return Clock().isNight(); }, 700));
    EXPECT_NEAR(Time::Now() - start, 600, .5f);
    RunFor(2);
    EXPECT_TRUE(IsUiShown("NightBanner"));
    EXPECT_EQ(Music(), "Music/Night");
    EXPECT_EQ(RenderSettings::Current().sky->blend, 1);
    Screenshot("night");
    // Passing through Desert makes the call with Field a change of biome wherever the world began.
    for (const EBiomeType biome : {EBiomeType::Desert, EBiomeType::Field}) Clock().SetBiome(biome);
    EXPECT_EQ(Music(), "Music/Forest") << "Another biome brings its music back, also at night";

    ASSERT_TRUE(RunUntilClockShows("22:01"));
    EXPECT_FALSE(IsUiShown("NightBanner"));
    // Read just before leaving. After loading, the food must be exactly the same, so the hunger of
    // the hours already played is not charged again.
    const int food = Game().playerManager->Food();
    LeaveToMainMenu();
    LoadNewestWorld();
    RunFor(5);
    EXPECT_EQ(Game().playerManager->Food(), food);

    ASSERT_TRUE(RunUntilClockShows("06:59 第1天"));
    RunFor(1);
    // The day number goes up at 07:00, not at midnight, and the dot admits 07:00 to 07:09.
    EXPECT_THAT(Clock().uiText->GetText(), testing::MatchesRegex("07:0. 第2天"));
    // From 22:01 to 07:00 are 539 minutes; divided by 40 that is about 13.5, so a loss of 12 to 14
    // is accepted.
    EXPECT_NEAR(Game().playerManager->Food(), food - 13, 1) << "One every 40 minutes";
}

TEST_F(DayCycle, AnOldSaveOfALaterDayPlansItsActionsFromNow) {
    StartNewWorld();
    const int food = Game().playerManager->Food();
    LeaveToMainMenu();

    // Saves older than version 12 kept no day actions.
    CVornhold::Instance()->storage->Drain();
    const std::filesystem::path file = DataFolder() / "Saves" / "新世界" / "world";
    nlohmann::json record = nlohmann::json::parse(Files::Read(file).value());
    record["version"] = 11;
    record["dayCount"] = 4;
    record.erase("plannedActions");
    ASSERT_FALSE(Files::WriteSafely(file, record.dump()));

    LoadNewestWorld();
    RunFor(5);
    EXPECT_TRUE(Clock().uiText->GetText().ends_with("第4天"));
    EXPECT_EQ(Clock().plannedActions.size(), 3);
    // Three days of 1440 minutes at one point every 40 would cost 108 points at once if the
    // actions were planned from the first day.
    EXPECT_NEAR(Game().playerManager->Food(), food, 1);
}

TEST_F(DayCycle, EachBiomeHasItsOwnWeather) {
    using Weather = CWeatherController::EWeatherType;
    // Only the first entry names std::pair; the element type is deduced from it, which lets the
    // others be plain braces.
    for (const auto& [biome, weather] : {std::pair(EBiomeType::Field, Weather::Rain),
                                         {EBiomeType::Tundra, Weather::Snow},
                                         {EBiomeType::Desert, Weather::Nothing}}) {
        CConfigDebug::Instance().biome = biome;
        StartNewWorld();
        RunFor(65);
        const CWeatherController& sky = *Game().weatherController;
        EXPECT_EQ(Clock().nextWeather, weather);
        EXPECT_EQ(sky.rainParticles->Particles().empty(), weather != Weather::Rain);
        EXPECT_EQ(sky.snowParticles->Particles().empty(), weather != Weather::Snow);
        Screenshot(fmt::format("weather_{}", static_cast<int>(biome)));
        if (weather == Weather::Rain) {
            TapMenu("PauseButton");
            TapMenu("Pause/Options");
            TapUi("Options/Particles");
            EXPECT_FALSE(sky.rainParticles->IsEmitting()) << "Switched off, the rain stops at once";
            EXPECT_EQ(Clock().nextWeather, Weather::Nothing);
            TapUi("Options/Particles");
            PressKey(Key::Back);
            RunFor(1);
            TapMenu("Pause/Resume");
        }

        RunFor(60);
        EXPECT_FALSE(sky.rainParticles->IsPlaying() || sky.snowParticles->IsPlaying()) << "Showers pass";
        LeaveToMainMenu();
    }
}

TEST_F(DayCycle, ARoofKeepsTheRainOut) {
    CConfigDebug::Instance().noGenerateTrees = true;
    StartNewWorld();
    RunFor(65);
    const CPosition3 roof(Game().playerTransform->Position() + Axis::up * 5.f);
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            Game().world->CreateBlock(EBlockType::PlankWood, roof + CPosition3(x, 0, z), {}, ESource::PlayerGod);

    // Short frames from here on, so drops move in small steps. The second that follows also clears
    // the drops that were already below the roof when it was built.
    frameTime = 1.f / 30;
    RunFor(1);
    int inside = 0, outside = 0;
    for (const Particle& drop : Game().weatherController->rainParticles->Particles()) {
        const Vector3 offset = drop.position - roof.ToVector3();
        // Seven blocks centred on the roof reach 3.5 to each side: a drop at x 3.2 counts as
        // inside, one at 3.6 as outside. Drops less than 1.5 below the roof's centre are left out.
        if (offset.y < -1.5f) ++(std::abs(offset.x) < 3.5f && std::abs(offset.z) < 3.5f ? inside : outside);
    }
    EXPECT_EQ(inside, 0);
    // Shows that it does rain; without this, an empty inside would prove nothing.
    EXPECT_GT(outside, 50);
}

TEST_F(DayCycle, RainAndSnowStopInTheCellsThatHoldABlockAsTheWorldChanges) {
    CConfigDebug::Instance().noWeather = true;
    StartNewWorld();
    CWorld& world = *Game().world;
    const Vector3 player = Game().playerTransform->Position();
    // A block alone in a chunk that holds no other: one of the hidden ones under the ground.
    const CChunk* hidden = nullptr;
    // Stops all three loops at the first empty chunk. The lookup may give null, so that is tested
    // before Empty().
    for (int x = -40; x <= 40 && !hidden; x += 10)
        for (int z = -40; z <= 40 && !hidden; z += 10)
            for (int y = -40; y <= 0 && !hidden; y += 10)
                if (const CChunk* chunk = world.GetChunkByWorldPosition(CPosition3(player) + CPosition3(x, y, z));
                    chunk && chunk->Empty())
                    hidden = chunk;
    ASSERT_TRUE(hidden);
    const CPosition3 lone = hidden->position + CPosition3(4, 5, 6);

    // Ground, air, cells around a block alone in its chunk, and ground far beyond the loaded chunks; chunks more than
    // four apart share the lookup's slots.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-70, 70), up(-25, 40), near(-1.5f, 1.5f);
    std::vector<Vector3> points;
    for (int index = 0; index < 3000; ++index)
        points.push_back(player + Vector3(across(random), up(random), across(random)));
    for (int index = 0; index < 200; ++index)
        points.push_back(lone.ToVector3() + Vector3(near(random), near(random), near(random)));
    points.push_back(player + Vector3(900, 0, 0));

    const auto expectWorldsAnswer = [&](std::string_view when) {
        for (const ParticleSystem* system :
             {&*Game().weatherController->rainParticles, &*Game().weatherController->snowParticles}) {
            // A plain array, since a vector of bool packs its bits and has no bools to point at.
            const auto inside = std::make_unique<bool[]>(points.size());
            system->findObstacles(points, {inside.get(), points.size()});
            int blocked = 0, wrong = 0;
            for (std::size_t index = 0; index < points.size(); ++index) {
                const bool expected = world.GetBlock(CPosition3(points[index]), true) != nullptr;
                blocked += expected;
                wrong += inside[index] != expected;
            }
            EXPECT_EQ(wrong, 0) << when << ", " << system->object->name;
            EXPECT_GT(blocked, 100) << when;
        }
    };
    expectWorldsAnswer("before");
    // The chunk goes from empty to holding one block and back. An answer remembered from the round
    // before would be wrong for the points in that cell.
    ASSERT_TRUE(world.CreateBlock(EBlockType::PlankWood, lone, {}, ESource::PlayerGod));
    expectWorldsAnswer("with the block");
    ASSERT_TRUE(world.RemoveBlock(lone, ESource::PlayerGod));
    expectWorldsAnswer("once it is gone");
}

TEST_F(DayCycle, TheAutosaveCountsOnlyUnpausedTime) {
    StartNewWorld();
    // Drain lets pending writes reach the disk first; otherwise the record read could be an older
    // one.
    const auto savedSeconds = [] {
        Game().storage->Drain();
        return CSerializedWorld::Load(Game().storage->GetWorldFolderName("新世界") + "world").seconds;
    };
    TapMenu("PauseButton");
    RunFor(60);
    TapMenu("Pause/Resume");
    RunFor(20);
    // Of 80 seconds 60 were paused, so the record is still the one written at 300. The next 12
    // make 32 unpaused seconds, just past the autosave at 30.
    EXPECT_EQ(savedSeconds(), 300);
    RunFor(12);
    EXPECT_NEAR(savedSeconds(), 330, .5f);

    // Whoever falls is not saved in mid-air, but the world is.
    const auto savedHeight = [] {
        Game().storage->Drain();
        return CSerializedPlayer::Load(Game().storage->GetWorldFolderName("新世界") + "player").position.y;
    };
    const float ground = savedHeight();
    // Brings the unpaused time to 55, so the autosave at 60 falls within the 6 seconds allowed
    // below, while the player is still in the air.
    RunFor(23);
    Game().playerTransform->SetPosition(Game().playerTransform->Position() + Axis::up * 400.f);
    ASSERT_TRUE(RunUntil([&] { return savedSeconds() > 340; }, 6));
    RunFrames(3);
    ASSERT_FALSE(Game().firstPersonController->IsGrounded());
    EXPECT_EQ(savedHeight(), ground);
}

}  // namespace
}  // namespace Vornhold
