#include <fmt/format.h>

#include <map>

#include "engine/core/files.h"
#include "engine/platform/prefs.h"
#include "fixtures/survival_test.h"
#include "framework/ui/translation.h"
#include "shell/menus/ui_load_game.h"
#include "support/mutate.h"

namespace Vornhold {
namespace {

using namespace Engine;
using Testing::EDamage;
namespace fs = std::filesystem;

const std::string world = "新世界";

enum class EFile { World, Player, Npcs, Chunk, Preferences };

/// How a start with a damaged file ended.
enum class EOutcome { Played, Refused, Unlisted };

using Snapshot = std::map<std::string, std::optional<std::string>>;

/// Starts the app again and again, each time with one file of a played world or of a full preference file damaged,
/// and plays as far as the damage lets a player: each world loads and is left again, or is refused on the main menu.
class DamagedFiles : public Testing::SurvivalTest, public testing::WithParamInterface<EDamage> {
protected:
    void SetUp() override {
        SurvivalTest::SetUp();
        PlayBothGames();
        StopApp();
        fs::copy(DataFolder(), Pristine(), fs::copy_options::recursive);
    }

    fs::path Pristine() const { return DataFolder().string() + "-pristine"; }
    fs::path Save() const { return DataFolder() / "Saves" / world; }

    void TearDown() override {
        SurvivalTest::TearDown();
        fs::remove_all(Pristine());
    }

    /// Leaves a world that has been walked about in, changed settings, an unlocked pack, a chosen language and a
    /// saved raft.
    void PlayBothGames() {
        LoadScene("MainMenu");
        RunFor(.5f);
        TapMenu("Base/Create");
        TapUi("Packs/Right");
        RunFor(.6f);
        TapUi("Packs/Unlock");
        TapMenu("UnlockOffer/Ok");
        TapMenu("NewGame/Close");
        StartNewWorld();
        TapMenu("PauseButton");
        TapMenu("Pause/Options");
        // Round to the lowest quality again, whose near horizon makes every load of the world quick.
        for (int step = 0; step < 3; ++step) TapUi("Quality/Next");
        TapUi("Options/Blood");
        PressKey(Key::Back);
        RunFor(1);
        TapMenu("Pause/Resume");
        HoldKey(Key::W);
        RunFor(1);
        ReleaseKey(Key::W);
        RunFor(1);
        LeaveToMainMenu();

        LoadScene("Menu");
        RunFor(1.3f);
        TapUi("NewGame");
        RunFrames(5);
        TapUi("OpenMenu");
        RunFor(1.3f);
        TapUi("Save");
        ASSERT_TRUE(RunUntil([&] { return !IsUiShown("Saving"); }));
        Prefs::SetString("lang", "en");
        for (const char* key : {"days", "Map_1"}) ASSERT_TRUE(Prefs::Has(key)) << key;
    }

    /// The files in the world's folder with their content.
    Snapshot SaveSnapshot() const {
        Snapshot files;
        for (const auto& file : fs::directory_iterator(Save())) files[file.path().filename()] = Files::Read(file);
        return files;
    }

    fs::path PathOf(EFile file, std::mt19937& random) const {
        switch (file) {
            case EFile::World: return Save() / "world";
            case EFile::Player: return Save() / "player";
            case EFile::Npcs: return Save() / "NPC";
            case EFile::Preferences: return DataFolder() / "preferences.json";
            case EFile::Chunk: break;
        }
        std::vector<fs::path> chunks;
        for (const auto& entry : fs::directory_iterator(Save()))
            if (entry.path().filename().string().starts_with("chunk_")) chunks.push_back(entry.path());
        std::ranges::sort(chunks);
        return chunks.at(random() % chunks.size());
    }

    /// Puts back the played files, with one of them damaged.
    void Prepare(EFile file, std::mt19937& random) {
        fs::remove_all(DataFolder());
        fs::copy(Pristine(), DataFolder(), fs::copy_options::recursive);
        const fs::path path = PathOf(file, random);
        const auto damaged = Testing::Damage(Files::Read(path).value(), GetParam(), random);
        if (!damaged) {
            fs::remove(path);
        } else {
            ASSERT_FALSE(Files::WriteSafely(path, *damaged));
        }
    }

    /// From a fresh start: the main menu, its list of worlds and the world, then the raft's saved game.
    EOutcome Play(EFile file) {
        StartApp();
        LoadScene("MainMenu");
        RunFor(.5f);
        TapMenu("Base/Load");
        const auto entries = Scene::FindAll<CUILoadGameButton>();
        if (entries.empty()) {
            StopApp();
            EXPECT_FALSE(exists(Save())) << "Only an incomplete world is left out, and then deleted";
            return EOutcome::Unlisted;
        }

        const Snapshot before = SaveSnapshot();
        TapUi(entries.front()->object->name + "/Load");
        bool entered = false;
        const bool ended = RunUntil(
            [&] {
                entered |= Scene::Name() == "MainGame";
                return entered && (Scene::Name() == "MainMenu" || !Game().IsLoading());
            },
            30);
        if (!ended) {
            ADD_FAILURE() << "Stuck on the loading screen";
            StopApp();
            return EOutcome::Refused;
        }
        if (Scene::Name() == "MainMenu") {
            // A record that cannot be read, or a world that cannot be built.
            EXPECT_EQ(TakeErrors(", attempting to restart...") + TakeErrors("Cannot start the world"), 1);
            RunFor(.5f);
            EXPECT_TRUE(IsUiShown("Base"));
            EXPECT_THAT(ShownTexts(), testing::Contains(KorvoEngine::Translated("Saves.CannotOpen")));
            StopApp();
            EXPECT_EQ(SaveSnapshot(), before) << "A refused world is left as it was";
            return EOutcome::Refused;
        }

        WaitForLevel();
        LeaveToMainMenu();
        TakeErrors("is damaged");
        if (file == EFile::Preferences) {
            LoadScene("Menu");
            RunFor(1.3f);
            const bool saved = Prefs::Has("days");
            TapUi("LoadGame");
            RunFor(.5f);
            EXPECT_EQ(Scene::Name(), saved ? "Game" : "Menu");
        }
        StopApp();
        return EOutcome::Played;
    }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr int casesPerFile = 1;  // The sanitizers make each start several times as slow.
#else
constexpr int casesPerFile = 9;
#endif

int CasesOf(EDamage damage, EFile file) {
    // Chunk files are no JSON text, and the damage to bytes covers them already.
    if (damage > EDamage::Deletion && file == EFile::Chunk) return 0;
    // Gone is gone, whatever the seed; only which chunk file goes differs.
    if (damage == EDamage::Deletion && file != EFile::Chunk) return 1;
    // These two cost the most: a chunk is grown anew, and the raft is loaded too.
    if (file == EFile::Chunk || file == EFile::Preferences) return (casesPerFile + 1) / 2;
    return casesPerFile;
}

TEST_P(DamagedFiles, EachStartPlaysOrIsRefusedOnTheMainMenu) {
    std::map<EOutcome, int> outcomes;
    for (const EFile file : {EFile::World, EFile::Player, EFile::Npcs, EFile::Chunk, EFile::Preferences}) {
        for (int seed = 0; seed < CasesOf(GetParam(), file); ++seed) {
            std::mt19937 random(seed * 10 + static_cast<int>(file));
            Prepare(file, random);
            const std::string what = fmt::format("file {} seed {}", static_cast<int>(file), seed);
            SCOPED_TRACE(what);
            ++outcomes[Play(file)];
            if (HasFailure()) return;
        }
    }
    RecordProperty("played", outcomes[EOutcome::Played]);
    RecordProperty("refused", outcomes[EOutcome::Refused]);
    RecordProperty("unlisted", outcomes[EOutcome::Unlisted]);
    fmt::print("Played {}, refused {}, unlisted {}\n", outcomes[EOutcome::Played], outcomes[EOutcome::Refused],
               outcomes[EOutcome::Unlisted]);
}

std::string NameOf(const testing::TestParamInfo<EDamage>& damage) {
    constexpr const char* names[] = {"Bytes",      "Truncation", "Deletion",   "TypeSwap",
                                     "HugeNumber", "HugeList",   "DeepNesting"};
    return names[static_cast<int>(damage.param)];
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles,
                         testing::Values(EDamage::Bytes, EDamage::Truncation, EDamage::Deletion, EDamage::TypeSwap,
                                         EDamage::HugeNumber, EDamage::HugeList, EDamage::DeepNesting),
                         NameOf);

}  // namespace
}  // namespace Vornhold
