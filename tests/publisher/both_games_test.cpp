/*
 * Drives the app from the game select into both games and back, checking that sound, music and
 * input survive the trips. The tests chain small helpers, so a step relies on the screen that the
 * previous one left open. The second test follows the sound setting through both games' switches
 * and through restarts of the app.
 */
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "fixtures/hands_on_test.h"
#include "raft/common.h"
#include "support/playing_clips.h"

namespace {

using namespace Engine;

class BothGames : public Testing::HandsOnTest {
protected:
    static bool IsAudible() {
        return std::ranges::any_of(Audio::RenderMix(1), [](float sample) { return std::abs(sample) > .002f; });
    }

    void ExpectTheGameSelect() {
        RunFor(2);
        // A failed ASSERT here leaves this helper, not the calling test.
        ASSERT_EQ(Scene::Name(), "Select");
        EXPECT_THAT(Testing::PlayingClips("Music/"), testing::ElementsAre("Music/Forest"));
        EXPECT_TRUE(IsAudible());
    }

    void ExpectToWalk(const Transform& player) {
        const Vector3 before = player.Position();
        HoldKey(Key::W);
        RunFor(.4f);
        ReleaseKey(Key::W);
        EXPECT_GT(Distance(player.Position(), before), .3f);
    }

    void TapAndWait(std::string_view button) {
        TapUi(button);
        RunFor(1.5f);
    }
};

TEST_F(BothGames, EachIsEnteredAndLeftSeveralTimesWithSoundAndInputIntact) {
    Launcher::OpenFirstScene(options);
    RunFor(1.5f);
    // The second round meets whatever the first left behind, such as a paused listener or music
    // that still plays.
    for (int round = 0; round < 2; ++round) {
        ExpectTheGameSelect();
        TapAndWait("Vornhold/Play");
        ASSERT_EQ(Scene::Name(), "MainMenu");
        StartOnLawn();
        ExpectToWalk(*Player().transform);
        EXPECT_FALSE(Audio::IsListenerPaused());
        LeaveToMainMenu();
        TapAndWait("Home");

        ExpectTheGameSelect();
        TapAndWait("Raft");
        TapAndWait("NewGame");
        ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Game"; }));
        RunFor(1);
        ExpectToWalk(Raft::PlayerTransform());
        EXPECT_THAT(Testing::PlayingClips("Music/"), testing::ElementsAre("Music/RaftSea"));
        EXPECT_TRUE(IsAudible());
        TapAndWait("OpenMenu");
        TapAndWait("Leave");
        TapAndWait("Home");
    }
    ExpectTheGameSelect();
}

TEST_F(BothGames, TheSelectsSoundSwitchAndTheRaftsMusicSwitchShareOneSetting) {
    // Walks from the select into the raft's settings and leaves them open, so the caller can tap
    // the music buttons next. The button of the current state is the disabled one: with music on,
    // MusicOff can be tapped and MusicOn can't.
    const auto raftMusicIsOn = [&] {
        TapAndWait("Raft");
        TapAndWait("OpenSettings");
        const bool on = FindUi("MusicOff").Require<Button>().Interactable();
        EXPECT_NE(FindUi("MusicOn").Require<Button>().Interactable(), on);
        return on;
    };
    const auto openTheSelect = [&] {
        Launcher::OpenFirstScene(options);
        RunFor(1.5f);
    };
    options.scene = "Select";
    openTheSelect();
    // SoundOn shows the current state, so tapping it turns the sound off.
    TapAndWait("SoundOn");
    EXPECT_FALSE(raftMusicIsOn());
    TapUi("MusicOn");
    EXPECT_TRUE(IsAudible());
    TapAndWait("Settings/Close");
    TapAndWait("Home");
    EXPECT_TRUE(IsUiShown("SoundOn"));

    EXPECT_TRUE(raftMusicIsOn());
    TapUi("MusicOff");
    // The settings are still open here: the choice must last without closing them first.
    RestartApp();
    openTheSelect();
    EXPECT_TRUE(IsUiShown("SoundOff"));
    EXPECT_EQ(Audio::ListenerVolume(), 0);

    // What the raft game wrote for off before.
    Prefs::SetInt("music", -2);
    RestartApp();
    openTheSelect();
    EXPECT_TRUE(IsUiShown("SoundOff"));
    EXPECT_FALSE(raftMusicIsOn());
}

}  // namespace
