/*
 * Spoils one record of a world on disk, opens the world through the menus and expects a single
 * error, the main menu and an untouched folder. The fixture supplies the steps: it plays and saves
 * a world, takes snapshots of a folder's files and walks through the load menu. The first test
 * runs a table of edits over the same world and restores the record after each, so that the world
 * must still open at the end. The second does the like for a map that is too large, then opens a
 * small one.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "fixtures/survival_test.h"

namespace Vornhold {
namespace {

using namespace Engine;
using Json = nlohmann::json;
namespace fs = std::filesystem;

/// Worlds whose records read well but cannot be played on are refused: the game goes back to the main menu and says
/// why, and the world's folder stays as it was.
class RefusedWorlds : public Testing::SurvivalTest {
protected:
    fs::path Folder() { return DataFolder() / "Saves/新世界"; }

    using Snapshot = std::map<std::string, std::string>;

    // Reads the whole content of each entry, keyed by file name. The folder must be flat and its
    // files readable, as the result of Read is used without a check.
    static Snapshot Take(const fs::path& folder) {
        Snapshot files;
        for (const auto& file : fs::directory_iterator(folder)) files[file.path().filename()] = *Files::Read(file);
        return files;
    }

    /// The names of the files that have come, gone or changed in any byte since `before`.
    static std::vector<std::string> Changes(const Snapshot& before, const fs::path& folder) {
        const Snapshot after = Take(folder);
        std::vector<std::string> names;
        // The first pass finds files that are gone or altered and the second those that are new,
        // so no name is listed twice.
        for (const auto& [name, bytes] : before)
            if (!after.contains(name) || after.at(name) != bytes) names.push_back(name);
        for (const auto& [name, bytes] : after)
            if (!before.contains(name)) names.push_back(name);
        return names;
    }

    // WriteSafely returns something true on failure. A failed assertion leaves only this helper,
    // and the calling test goes on.
    static void Write(const fs::path& file, const Json& json) { ASSERT_FALSE(Files::WriteSafely(file, json.dump())); }

    // Leaving to the menu is what puts the world's records on disk, where the test then edits
    // them.
    void PlayNewWorld() {
        StartNewWorld();
        LeaveToMainMenu();
        RestartApp();
    }

    void OpenMainMenu() {
        LoadScene("MainMenu");
        RunFor(.5f);
    }

    /// Through the list of worlds, and back to the main menu.
    void LoadAndExpectTheMenu(const std::string& world) {
        OpenMainMenu();
        TapMenu("Base/Load");
        // The log keeps the returns of earlier cases, so only a rise in the count shows that this
        // load was given up. The scene's name alone would not do, as the main menu is where the
        // load began.
        const int returns = CountLogged("LoadMainMenuScene");
        TapUi("ButtonLoadWorld_" + world + "/Load");
        EXPECT_TRUE(RunUntil([&] { return CountLogged("LoadMainMenuScene") > returns; }, 10)) << "Still loading";
        RunFrames(2);
        EXPECT_EQ(Scene::Name(), "MainMenu");
    }
};

TEST_F(RefusedWorlds, WhatCannotBeBuiltOrSavedAgainLeadsBackToTheMenu) {
    PlayNewWorld();
    const Json npc = {{"type", 11}, {"health", 20}, {"state", 2}, {"x", 1}, {"y", 30}, {"z", 1}, {"vx", 1e7}};
    // Each edit changes the parsed record and leaves it well-formed JSON, so it is the values that
    // get refused. `error` is a part of the message that must be logged exactly once. The edits of
    // planned actions 1 and 2 rely on a saved world having at least three.
    const struct {
        const char* file;
        std::function<void(Json&)> edit;
        std::string error;
    } cases[] = {
        {"player", [](Json& player) { player["x"] = 1e7; }, "Can not load player"},
        {"player", [](Json& player) { player["z"] = -1e7; }, "Can not load player"},
        {"world",
         [](Json& world) {
             // The limits count chunks of ten blocks: in the next case a 30 is reported as height
             // 300. Here the world begins at block 1000 on both level axes, away from a column
             // that the start asks for.
             world["minWorldSize"] = {{"x", 100}, {"y", 0}, {"z", 100}};
             world["maxWorldSize"] = {{"x", 200}, {"y", 31}, {"z", 200}};
         },
         "Cannot start the world 新世界: the column"},
        {"world", [](Json& world) { world["minWorldSize"]["y"] = 30; },
         "Cannot start the world 新世界: the world's limits begin at height 300"},
        {"world",
         [](Json& world) {
             // A bed is given in blocks, so its 50000 appears in the message unchanged.
             world["bedPositions"] = {{{"x", 50'000}, {"y", 20}, {"z", 0}}};
         },
         "Cannot start the world 新世界: the last bed: the column 50000, 0 lies outside"},
        {"world", [](Json& world) { world["gameMode"] = 3; }, "Can not load world"},
        {"world",
         [](Json& world) {
             world["dayCount"] = 1'000'000'000;
             world["isDay"] = false;
         },
         "Can not load world"},
        {"world", [](Json& world) { world["plannedActions"][1]["ActionTimeTotalSeconds"] = -8.64e13; },
         "Can not load world"},
        {"world", [](Json& world) { world["plannedActions"][2]["NextTimeSeconds"] = 0; }, "Can not load world"},
        {"NPC", [&](Json& list) { list["npcs"] = {npc}; }, "Can not load NPCs"},
        // One bit off, and most chunk files would seem damaged.
        {"world", [](Json& world) { world["chunk_version"] = 1; }, "Can not load world"},
        {"world", [](Json& world) { world["chunk_version"] = 0; }, "Can not load world"},
        {"world", [](Json& world) { world["chunk_version"] = 2; }, "Can not load world"},
    };
    for (const auto& [file, edit, error] : cases) {
        const fs::path path = Folder() / file;
        const std::string original = *Files::Read(path);
        Json record = Json::parse(original);
        edit(record);
        Write(path, record);
        // Taken after the edit, so that only what the load itself does to the folder counts as a
        // change.
        const Snapshot before = Take(Folder());

        LoadAndExpectTheMenu("新世界");
        EXPECT_EQ(TakeErrors(error), 1) << record.dump().substr(0, 300);
        // Further messages of this kind may follow the expected one. They are taken without being
        // counted, so that the next case can again expect exactly one.
        TakeErrors("Can not load");
        EXPECT_THAT(Changes(before, Folder()), testing::IsEmpty()) << error;
        // Later cases edit the same world and must differ from a good one only by their own edit.
        ASSERT_FALSE(Files::WriteSafely(path, original));
    }

    // With its records restored, the same world must load, and none of its chunk files may have
    // been taken for damaged on the way.
    OpenMainMenu();
    LoadNewestWorld();
    EXPECT_FALSE(Game().IsLoading());
    EXPECT_EQ(CountLogged("is damaged"), 0);
}

TEST_F(RefusedWorlds, AMapTooLargeToBuildIsRefusedAndOneOfTheUsualSizeOpens) {
    const fs::path folder = DataFolder() / "Maps/Karte";
    fs::create_directories(folder);
    // A map is listed only if it has both this marker file and a world record.
    ASSERT_FALSE(Files::WriteSafely(folder / "ok", ""));
    const auto writeMap = [&](int size) {
        // Game mode 3 is refused for a saved world in the table above, but it is right for a map,
        // which opens as EGameMode::EditorMap.
        Write(folder / "world", {{"version", 12},
                                 {"chunk_version", 3},
                                 {"gameMode", 3},
                                 {"mapSize", {{"x", size}, {"y", size}, {"z", size}}}});
    };
    writeMap(10'000);
    const Snapshot before = Take(folder);
    LoadAndExpectTheMenu("Karte");
    EXPECT_EQ(TakeErrors("Cannot start the world Karte: the map of [10000, 10000, 10000] blocks"), 1);
    EXPECT_THAT(Changes(before, folder), testing::IsEmpty());

    writeMap(30);
    // The refused load has left the main menu open, so the list can be opened again at once.
    TapMenu("Base/Load");
    TapUi("ButtonLoadWorld_Karte/Load");
    WaitForLevel();
    EXPECT_EQ(Game().gameMode(), EGameMode::EditorMap);
}

}  // namespace
}  // namespace Vornhold
