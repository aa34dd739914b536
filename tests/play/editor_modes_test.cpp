/*
 * Launches worlds in the editor modes and checks which kind of level comes up and where it is
 * stored. Each launch restarts the app, so what a later one finds has come from disk; one dug and
 * one built cell serve as the marks to look for.
 */
#include "fixtures/hands_on_test.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "worldgen/level_generator.h"

namespace Vornhold {
namespace {

using enum EBlockType;

class EditorModes : public Testing::HandsOnTest {
protected:
    static constexpr CPosition3 dug{0, 0, 2}, built{2, 1, 0};

    /// As the app does for `--world` and debug settings with that mode.
    void Launch(const std::string& world, EGameMode mode) {
        // The mode is set after the restart and before the first scene opens, so it is in place
        // when the level is chosen.
        RestartApp();
        CConfigDebug::Instance().gameMode = mode;
        options.world = world;
        Launcher::OpenFirstScene(options);
        WaitForLevel();
        if (IsUiShown("StartHelp")) TapMenu("StartHelp/Ok");
        RunFor(1);
    }

    void ExpectPlainLevel() {
        EXPECT_EQ(Game().levelGenerator->GeneratorType(), ETerrainType::Plain);
        EXPECT_EQ(BlockAt({30, 0, -30}), Grass);
        // The grass still reaches x 30, while the column at x 31 answers -1: the plain ends
        // between them.
        EXPECT_EQ(World().GetHighestBlockHeight(31, 0), -1);
        EXPECT_NEAR(Player().BottomPosition().y, .5f, .1f);
    }

    void DigAndBuild() {
        Hold(StonePickAxe);
        EXPECT_EQ(TapUntilGone(dug), 1);
        Hold(RedBrick);
        BuildAt(built);
        EXPECT_EQ(BlockAt(built), RedBrick);
    }
};

TEST_F(EditorModes, EachWorldGetsItsOwnKindOfLevelWhateverWasPlayedBefore) {
    Launch("Draft", EGameMode::EditorPoi);
    ExpectPlainLevel();
    DigAndBuild();
    Screenshot("editor_poi");

    Launch("Played", EGameMode::None);
    // Without a mode in the settings, the plain level has to come from what was stored with the
    // world.
    Launch("Draft", EGameMode::None);
    ExpectPlainLevel();
    EXPECT_EQ(BlockAt(dug), None);
    EXPECT_EQ(BlockAt(built), RedBrick);

    TapMenu("PauseButton");
    TapMenu("Pause/Load");
    TapUi("ButtonLoadWorld_Played/Load");
    // The old level still stands when the button is tapped, so the load gets time to begin before
    // the wait for its end.
    RunFor(.6f);
    WaitForLevel();
    EXPECT_EQ(Game().levelGenerator->GeneratorType(), ETerrainType::Dynamic);
}

TEST_F(EditorModes, ANewMapWritesNothingAndAStoredOneIsLoadedFromItsFolder) {
    Launch("Map", EGameMode::EditorMap);
    ExpectPlainLevel();
    DigAndBuild();
    Screenshot("editor_map");
    LeaveToMainMenu();
    EXPECT_THAT(CVornhold::Instance()->storage->GetSavedWorlds(), testing::IsEmpty());

    Launch("Map", EGameMode::EditorPoi);
    DigAndBuild();
    RestartApp();
    // Moved while no level is open, so the next launch finds the world under Maps only.
    rename(DataFolder() / "Saves/Map", DataFolder() / "Maps/Map");
    Launch("Map", EGameMode::None);
    EXPECT_EQ(BlockAt(built), RedBrick);

    TapMenu("PauseButton");
    TapMenu("Pause/Rename");
    TypeInto("Rename/Name", "Moved");
    TapMenu("Rename/Ok");
    RestartApp();
    // A map keeps its folder when its world gets a new name, and nothing appears under Saves.
    EXPECT_TRUE(exists(DataFolder() / "Maps/Map/world"));
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "Saves"));
}

}  // namespace
}  // namespace Vornhold
