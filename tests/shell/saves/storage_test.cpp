/*
 * Runs the world storage against a real data folder, with a worker thread that carries out its
 * queued writes. The fixture creates the worker and the store, and its helpers make worlds, read
 * the saved day back and write files past the store. The day count and the block type serve as
 * marks that tell which of several writes is on disk. The tests cover the order of queued and
 * direct work, failing disks, damaged or incomplete files, refused names, links, renaming and
 * read-only runs.
 */
#include "shell/saves/storage.h"

#include <fstream>
#include <future>
#include <set>

#include "engine/core/files.h"
#include "engine/scene/scene_object.h"
#include "framework/core/thread_controller.h"
#include "support/app_test.h"
#include "support/full_disk.h"
#include "tables/config_debug.h"

namespace Vornhold {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Names for the bool arguments of the store. Two of them are true and two false, so a call with
// the arguments swapped still compiles, and their order needs care.
constexpr bool save = true;
constexpr bool map = false;
constexpr bool async = true;
constexpr bool now = false;
// A chunk is named by its first block, in multiples of ten. The negative number also tries the
// sign in the file name chunk_-20,0,30.
constexpr CPosition3 origin(-20, 0, 30);

SChunkRecord ChunkOf(EBlockType type) {
    return {{{1, 2, 3}}, {{.t = type}}, true};
}

SGameRecords GameOnDay(int day) {
    SGameRecords records;
    records.world.dayCount = day;
    return records;
}

using Testing::FullDisk;

class Storage : public Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The worker is a component in the scene, so the base SetUp has to come first, and the
        // store can be made only once the worker exists.
        worker = &Engine::SceneObject::Create("Root").AddComponent<KorvoEngine::CThreadController>().StartAsyncThread();
        store.emplace(DataFolder().string(), *worker);
    }

    // Makes the folder and selects the world but saves nothing, so there are neither records nor a
    // marker yet.
    void Begin(const std::string& name) {
        ASSERT_TRUE(store->SetWorldName(name, save) && store->CreateWorldFolder(name, save));
        folder.worldName = name;
    }

    void NewWorld(const std::string& name) {
        // OnWorldGenerated only queues its writes. After Drain the records and the marker are on
        // disk, unless writing failed.
        Begin(name);
        store->OnWorldGenerated(GameOnDay(1), name, save);
        store->Drain();
    }

    /// Keeps queued writes waiting for long enough that whatever fails to wait for them overtakes them.
    void SlowWorker() {
        worker->InvokeAsync([] { std::this_thread::sleep_for(40ms); });
    }

    bool WriteChunk(EBlockType type, CPosition3 at = origin) {
        bool result = false;
        // With `now` the callback runs before SaveChunk returns, which is what allows it to write
        // to a local variable. If the chunk is not saved, the result stays false.
        store->SaveChunk(at, ChunkOf(type), folder, now, [&](bool written) { result = written; });
        return result;
    }

    int SavedDay() {
        int day = 0;
        EXPECT_TRUE(store->LoadWorld("", save, [&](const CSerializedWorld& world) { day = world.dayCount; }));
        return day;
    }

    std::set<std::string> Listed() {
        std::set<std::string> names;
        // Asking for the list also deletes incomplete worlds from the disk, so it changes what
        // FilesIn finds afterwards.
        for (const auto& world : store->GetSavedWorlds()) names.insert((world.isSave ? "" : "map ") + world.name);
        return names;
    }

    std::set<std::string> FilesIn(const fs::path& path) {
        // A set sorts the names by their bytes, capitals first, which gives the expected lists a
        // fixed order, with NPC before chunk.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataFolder() / path)) names.insert(entry.path().filename());
        return names;
    }

    void Put(const fs::path& path, std::string_view content) {
        // The parents are created as well, so a path with a slash after a chunk name makes a
        // folder of that name.
        fs::create_directories((DataFolder() / path).parent_path());
        std::ofstream(DataFolder() / path) << content;
    }

    KorvoEngine::CThreadController* worker = nullptr;
    std::optional<CStorage> store;
    SChunkFolder folder;
};

TEST_F(Storage, TheMarkerFollowsTheFirstSaveAndTheListWaitsForBoth) {
    Begin("新世界");
    // The worker stands still until the promise is kept, so the folder can be seen while the first
    // save is certain to be waiting.
    std::promise<void> go;
    worker->InvokeAsync([&] { go.get_future().wait(); });
    store->OnWorldGenerated(GameOnDay(1), "新世界", save);
    EXPECT_THAT(FilesIn("Saves/新世界"), IsEmpty());
    go.set_value();

    // The world is complete only after the queued save. A list that did not wait would find it
    // without its marker.
    EXPECT_THAT(Listed(), ElementsAre("新世界"));
    EXPECT_TRUE(WriteChunk(EBlockType::Sand));
    EXPECT_THAT(FilesIn("Saves/新世界"), ElementsAre("NPC", "chunk_-20,0,30", "ok", "player", "world"));
}

TEST_F(Storage, NothingOvertakesAQueuedWrite) {
    NewWorld("A");
    SlowWorker();
    store->SaveGame(GameOnDay(2), "A", save, async);
    EXPECT_EQ(SavedDay(), 2);

    SlowWorker();
    store->SaveChunk(origin, ChunkOf(EBlockType::Sand), folder, async, [](bool) {});
    // This direct write comes after a queued one for the same chunk. If it went ahead, the sand
    // would be written last and replace the gold.
    WriteChunk(EBlockType::Gold);
    store->Drain();
    EXPECT_EQ(store->LoadChunkFromDisk(origin, folder), ChunkOf(EBlockType::Gold));

    // The world reads the file of a chunk that it still holds, while that chunk's last write may be queued.
    SlowWorker();
    store->SaveChunk(origin, ChunkOf(EBlockType::Sand), folder, async, [](bool) {});
    EXPECT_EQ(store->LoadChunkFromDisk(origin, folder), ChunkOf(EBlockType::Sand));

    SlowWorker();
    store->SaveGame(GameOnDay(3), "A", save, async);
    // Stopping the app has to let the queued save finish.
    StopApp();
    EXPECT_EQ(SavedDay(), 3);
}

TEST_F(Storage, AFullDiskKeepsTheOldFilesIsToldOnceForEachSaveAndIsMadeGoodLater) {
    int told = 0;
    store->OnSaveFailed([&] { ++told; });
    NewWorld("Old");
    WriteChunk(EBlockType::Sand);
    bool saved = true;
    {
        const FullDisk full;
        // The chunk is tried only because SaveGame returns false. The two failures together give a
        // single report, as a chunk that fails after a failed save is not told again.
        saved = store->SaveGame(GameOnDay(2), "Old", save, now) || WriteChunk(EBlockType::Gold);
        EXPECT_EQ(told, 1);
        // The worker's report waits for the main thread.
        store->SaveGame(GameOnDay(2), "Old", save, async);
        store->Drain();
        WriteChunk(EBlockType::Gold);
        RunFrames();
        EXPECT_EQ(told, 2);
    }
    EXPECT_FALSE(saved);
    // Each save tries three records, NPC, player and world, and each chunk one file: 3 + 1 + 3 + 1
    // = 8.
    EXPECT_EQ(TakeErrors("Cannot write"), 8);
    EXPECT_EQ(SavedDay(), 1);
    EXPECT_EQ(store->LoadChunkFromDisk(origin, folder), ChunkOf(EBlockType::Sand));
    // The three records, the marker and the chunk, with no half-written file left beside them.
    EXPECT_THAT(FilesIn("Saves/Old"), SizeIs(5));

    {
        const FullDisk full;
        NewWorld("New");
    }
    // Only the three records are tried. The marker is not, since it may stand only beside a
    // complete save.
    EXPECT_EQ(TakeErrors("Cannot write"), 3);
    EXPECT_THAT(FilesIn("Saves/New"), IsEmpty());
    // This first save to succeed must also set the missing marker, or the list would drop the
    // world.
    store->SaveGame(GameOnDay(2), "New", save, async);
    EXPECT_THAT(Listed(), ElementsAre("New", "Old"));
    RunFrames();
    // The third report comes from the failed first save of New. It had waited for the main thread,
    // and the good save adds none.
    EXPECT_EQ(told, 3);
}

TEST_F(Storage, ARecordThatCouldNotBeReadBackDoesNotReplaceOneThatCan) {
    NewWorld("A");
    CSerializedPlayer lost;
    // The reader refuses NaN, so a record that holds it must not be written over the good one.
    lost.position.y = NAN;
    EXPECT_FALSE(store->SavePlayer(lost, "A", save, now));
    EXPECT_EQ(TakeErrors("Cannot write"), 1);
    EXPECT_TRUE(store->LoadPlayer("A", save, [](const CSerializedPlayer&) {}));
}

TEST_F(Storage, TheListDeletesWhatIsIncompleteButNotWhatItCannotRead) {
    for (const char* name : {"Whole", "EmptyRecord", "NoMarker", "Unreadable"}) NewWorld(name);
    Put("Saves/EmptyRecord/NPC", "");
    fs::remove(DataFolder() / "Saves/NoMarker/ok");
    fs::remove(DataFolder() / "Saves/Unreadable/player");
    // A link that leads to itself exists but cannot be opened. It stands for a record that may be
    // whole yet cannot be read now, and such a world is kept.
    fs::create_symlink("player", DataFolder() / "Saves/Unreadable/player");
    Put("Saves/notes.txt", "");
    // Draft has no marker and is deleted. Hollow has a marker but no world record, so it stays on
    // disk unlisted. The map Whole shares its name with a save, and only the save is listed.
    for (const char* file : {"Arena/ok", "Arena/world", "Whole/ok", "Whole/world", "Draft/world", "Hollow/ok"}) {
        Put(fs::path("Maps") / file, "{}");
    }

    EXPECT_THAT(Listed(), ElementsAre("Unreadable", "Whole", "map Arena"));
    EXPECT_THAT(FilesIn("Saves"), ElementsAre("Unreadable", "Whole", "notes.txt"));
    EXPECT_THAT(FilesIn("Maps"), ElementsAre("Arena", "Hollow", "Whole"));
    EXPECT_EQ(CountLogged("CStorage: Mapa je pozkozena: "), 1);
}

TEST_F(Storage, ANameIsNeverAPath) {
    NewWorld("A");
    // The s suffix keeps the zero byte inside the seventh name. The last name is one byte longer
    // than the 255 that common file systems allow.
    for (const std::string& name : {""s, "."s, ".."s, "../A"s, "A/"s, "a\\b"s, "A\0b"s, std::string(256, 'x')}) {
        // Each round starts with A selected, and after the last one A must still load as it was.
        ASSERT_TRUE(store->SetWorldName("A", save));
        EXPECT_FALSE(store->WorldExistOnDisk(name, save));
        EXPECT_FALSE(store->SetNewWorldName(name));
        EXPECT_FALSE(store->DeleteSave(name, save));
        EXPECT_FALSE(store->CreateWorldFolder(name, map));
        EXPECT_FALSE(store->SetWorldName(name, save));
        EXPECT_FALSE(store->SaveWorld({}, name, save, now));
        // All six calls refuse the name, and four errors are logged in each round.
        EXPECT_EQ(TakeErrors(""), 4);
    }
    store->SetWorldName("A", save);
    EXPECT_EQ(SavedDay(), 1);
}

TEST_F(Storage, DeletingFollowsNoLink) {
    NewWorld("A");
    Put("Photos/ok", "dear");
    // One link lies inside a world and the other poses as a world. Deleting must remove the links
    // themselves and leave the file in Photos.
    fs::create_directory_symlink(DataFolder() / "Photos", DataFolder() / "Saves/A/inner");
    fs::create_directory_symlink(DataFolder() / "Photos", DataFolder() / "Saves/Link");
    // The queued save must be done before the folder goes, or it would write into a world already
    // deleted.
    SlowWorker();
    store->SaveGame(GameOnDay(2), "A", save, async);

    EXPECT_TRUE(store->DeleteSave("A", save));
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(FilesIn("Saves"), IsEmpty());
    EXPECT_THAT(FilesIn("Photos"), ElementsAre("ok"));

    // A data folder that leads to itself cannot be resolved, which makes the removal fail with an
    // error.
    fs::create_symlink("Loop", DataFolder() / "Loop");
    EXPECT_FALSE(CStorage(DataFolder() / "Loop", *worker).DeleteSave("A", save));
    EXPECT_EQ(TakeErrors("Cannot remove A ("), 1);
}

TEST_F(Storage, RenamingTakesQueuedWritesAlongAndNeverReplacesAFolder) {
    NewWorld("Other");
    // On POSIX systems a rename quietly replaces an empty folder, so the target has to be checked
    // beforehand.
    fs::create_directory(DataFolder() / "Saves/Empty");
    NewWorld("A");
    EXPECT_FALSE(store->SetNewWorldName("Other"));
    EXPECT_FALSE(store->SetNewWorldName("Empty"));
    EXPECT_TRUE(store->SetNewWorldName("A"));

    SlowWorker();
    store->SaveGame(GameOnDay(2), "A", save, async);
    EXPECT_TRUE(store->SetNewWorldName("B"));
    // `folder` still carries the name A, yet the chunk must arrive in B.
    WriteChunk(EBlockType::Sand);
    EXPECT_THAT(Listed(), ElementsAre("B", "Other"));
    EXPECT_THAT(FilesIn("Saves/B"), Contains("chunk_-20,0,30"));
    EXPECT_EQ(SavedDay(), 2);

    // With its folder gone the world cannot be renamed, and the store must go on using the old
    // name B.
    fs::remove_all(DataFolder() / "Saves/B");
    EXPECT_FALSE(store->SetNewWorldName("C"));
    EXPECT_EQ(TakeErrors("Cannot rename"), 1);
    EXPECT_THAT(store->GetChunkFullFileName(origin), EndsWith("Saves/B/chunk_-20,0,30"));
}

TEST_F(Storage, AfterAnUnreadableRecordNothingIsWritten) {
    NewWorld("A");
    Put("Saves/A/player", R"({"health":)");
    EXPECT_FALSE(store->LoadPlayer("A", save, [](const CSerializedPlayer&) { FAIL(); }));
    EXPECT_EQ(TakeErrors("Can not load player, attempting to restart..."), 1);
    // After the failed load the store holds back records and chunks alike, so a game that never
    // got its data cannot overwrite what is there.
    store->SaveGame(GameOnDay(2), "A", save, now);
    EXPECT_FALSE(WriteChunk(EBlockType::Sand));
    EXPECT_EQ(SavedDay(), 1);

    // An exception from the callback counts as an unreadable record too.
    EXPECT_FALSE(store->LoadWorld("A", save, [](const CSerializedWorld&) { throw std::runtime_error("no fit"); }));
    EXPECT_EQ(TakeErrors("Can not load world, attempting to restart..."), 1);

    // Selecting another world lifts the ban on writing. A world without a record loads
    // successfully, but the callback is not called.
    Begin("Blank");
    EXPECT_TRUE(store->LoadWorld("Blank", save, [](const CSerializedWorld&) { FAIL(); }));
    EXPECT_TRUE(WriteChunk(EBlockType::Sand));
}

TEST_F(Storage, ARecordThatNestsTooDeeplyIsUnreadable) {
    NewWorld("A");
    // A known key after the deep value makes the reader's table grow around it.
    const std::string deep = "{\"deep\":" + std::string(60000, '[') + std::string(60000, ']') + ",\"x\":1}";
    const auto ignore = [](const auto&) { FAIL(); };
    const struct {
        const char* file;
        std::function<bool()> load;
    } records[] = {
        {"world", [&] { return store->LoadWorld("A", save, ignore); }},
        {"player", [&] { return store->LoadPlayer("A", save, ignore); }},
        {"NPC", [&] { return store->LoadNPCs("A", 12, save, ignore); }},
    };
    for (const auto& [file, load] : records) {
        SCOPED_TRACE(file);
        const fs::path path = DataFolder() / "Saves/A" / file;
        const std::string before = Engine::Files::Read(path).value();
        // Put takes a path relative to the data folder, so the full path is cut back first.
        Put(path.lexically_relative(DataFolder()), deep);
        // The log keeps the messages of the earlier records, so the count is compared with its
        // value just before the load.
        const int logged = CountLogged("the values nest too deeply");
        EXPECT_FALSE(load());
        EXPECT_EQ(CountLogged("the values nest too deeply"), logged + 1);
        EXPECT_EQ(TakeErrors("attempting to restart"), 1);
        Put(path.lexically_relative(DataFolder()), before);
    }
}

TEST_F(Storage, CreaturesWithoutATypeWereZombiesUpToVersion5) {
    Begin("A");
    Put("Saves/A/NPC", R"({"npcs":[{"health":9}]})");
    // The version comes as an argument, so the same file gives a zombie for 5 and no type for 6.
    for (const auto& expected : {std::pair(5, ENpcType::Zombie), {6, ENpcType::None}}) {
        std::optional<ENpcType> type;
        EXPECT_TRUE(store->LoadNPCs("A", expected.first, save, [&](const auto& list) { type = list.npcs.at(0).type; }));
        EXPECT_EQ(type, expected.second);
    }
}

TEST_F(Storage, OnlyADamagedChunkFileIsMovedAside) {
    Begin("A");
    Put("Saves/A/chunk_-20,0,30", "nonsense");
    SChunkFolder gzip = folder;
    gzip.compression = CompressionMethod::Gzip;
    // The unsupported form is refused before the file is judged. The nonsense stays where it is,
    // and the later load finds it.
    EXPECT_THAT([&] { store->LoadChunkFromDisk(origin, gzip); },
                ThrowsMessage<std::runtime_error>("Gzip saves are not supported"));
    // Failing to open a file says nothing about its content, so this one raises a system error and
    // keeps its name.
    fs::create_symlink("chunk_0,0,0", DataFolder() / "Saves/A/chunk_0,0,0");
    EXPECT_THROW(store->LoadChunkFromDisk({0, 0, 0}, folder), std::system_error);

    EXPECT_THROW(store->LoadChunkFromDisk(origin, folder), CDamagedChunkError);
    // The load before has moved the file aside, so now there is no chunk to find, and that is not
    // an error.
    EXPECT_FALSE(store->LoadChunkFromDisk(origin, folder));
    EXPECT_EQ(TakeErrors("is damaged"), 1);
    EXPECT_THAT(FilesIn("Saves/A"), ElementsAre("chunk_0,0,0", "damaged_chunk_-20,0,30"));
}

TEST_F(Storage, ListingChunksSkipsStrayNames) {
    Begin("A");
    for (const CPosition3 at : {origin, CPosition3(-20, 10, 30), CPosition3(0, 0, 0)}) WriteChunk(EBlockType::Sand, at);
    // None of these may be listed: 00 is another spelling of 0, 1 is not a multiple of ten,
    // 99999999999 does not fit an int, and the last entry makes a folder with the name of a chunk.
    for (const char* stray : {"chunk_", "chunk_1,2", "chunk_00,0,0", "chunk_0,0,0.bak", "chunk_1,0,0", "chunk_0,-10,0",
                              "chunk_0,2000000000,0", "chunk_99999999999,0,0", "tmp_chunk_10,0,0", "chunk_10,0,0/x"}) {
        Put(fs::path("Saves/A") / stray, "stray");
    }
    EXPECT_THAT(store->GetSavedChunks(folder, std::nullopt), SizeIs(3));
    // The column is given by x and z, so both heights of the chunk at -20, 30 are found.
    EXPECT_THAT(store->GetSavedChunks(folder, CPosition2(-20, 30)),
                UnorderedElementsAre(Key(origin), Key(CPosition3(-20, 10, 30))));
    EXPECT_THAT(store->GetSavedChunks({"Missing"}, std::nullopt), IsEmpty());
}

TEST_F(Storage, AReadOnlyRunLeavesItsFoldersEmpty) {
    // Set before the first save. The world's folder is still created, but neither a record, a
    // chunk nor the marker may appear in it.
    CConfigDebug::Instance().readOnly = true;
    NewWorld("A");
    store->SaveGame(GameOnDay(2), "A", save, now);
    WriteChunk(EBlockType::Sand);
    EXPECT_THAT(FilesIn("Saves/A"), IsEmpty());

    ASSERT_TRUE(store->CreateWorldFolder("B", map));
    store->OnWorldGenerated(GameOnDay(1), "B", map);
    EXPECT_THAT(FilesIn("Maps/B"), IsEmpty());
}

}  // namespace
}  // namespace Vornhold
