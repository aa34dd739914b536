#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "shell/saves/save_records.h"
#include "world/chunks/world_services.h"

namespace KorvoEngine {
class CThreadController;
}

namespace Vornhold {

class CWorld;

/// The save store: the folders of played worlds ("Saves", `isSave`) and of editor maps ("Maps"), and the records and
/// chunk files in them (docs/saves.md). It is called on the main thread only.
///
/// A file is always replaced in one step, on the worker when `async`. Whatever could be overtaken by a queued write
/// first waits for the worker. No failure is thrown at the caller of a write: each one is an error in the log.
class CStorage final : public IChunkStore {
public:
    /// One entry of the list of worlds.
    struct SFileInfo {
        std::string name;
        std::chrono::system_clock::time_point lastModified;
        bool isSave = true;
    };

    /// `dataPath` is the app's persistent data folder.
    CStorage(std::string dataPath, KorvoEngine::CThreadController& threadManager);
    ~CStorage() override;

    /// Returns when every queued write has ended.
    void Drain();

    /// Called on the main thread when a save cannot be written: once for the world, player and creature records
    /// that begin with each `SaveWorld`, and the chunk files written until the next one.
    void OnSaveFailed(std::function<void()> report) { failures->report = std::move(report); }

    // Names and paths. A folder's path ends with "/"; asking for that of a refused name throws `std::invalid_argument`.

    /// False for a name that is empty, "." or "..", holds a slash, a backslash or NUL, or is too long for a folder.
    static bool IsValidWorldName(std::string_view name);
    std::string SaveFolderName() const;
    std::string MapFolderName() const;
    std::string GetWorldFolderName(const std::string& name) const;
    std::string GetMapFolderName(const std::string& name) const;
    static std::string GetChunkFileName(CPosition3 origin);
    std::string GetChunkFullFileName(CPosition3 origin) const;

    /// Makes a world the current one: its folder is where every call with `isSave` reads and writes, whatever name
    /// it is given. After a refused name, which gives false, there is none.
    bool SetWorldName(const std::string& name, bool isSave);

    // Folders. Those that change something give false, and log why, when they could not.

    /// The complete saves, then the maps that have no save's name; unsorted. Incomplete folders are deleted.
    std::vector<SFileInfo> GetSavedWorlds();
    /// Whether the folder holds the marker "ok" and three records that are not empty.
    static bool CheckSaveValidity(const std::string& folder);
    bool WorldExistOnDisk(const std::string& name, bool isSave) const;
    bool CreateWorldFolder(const std::string& name, bool isSave);
    /// Creates the folder of the maps.
    bool CheckMapFolder();
    bool DeleteSave(const std::string& name, bool isSave);
    /// Renames the current world's folder, at once. Nothing changes when the name is refused or taken or the folder
    /// cannot be moved, so set `CWorld::worldName` only after true.
    bool SetNewWorldName(const std::string& newName);

    // Records. Saving gives false when a write that is not `async` has failed.

    /// The first save of a new world; the marker "ok" follows once the three records are on the disk. A map gets only
    /// its marker.
    void OnWorldGenerated(const SGameRecords& records, const std::string& name, bool isSave);
    bool SaveGame(const SGameRecords& records, const std::string& name, bool isSave, bool async);
    bool SaveWorld(CSerializedWorld record, const std::string& name, bool isSave, bool async);
    bool SavePlayer(CSerializedPlayer record, const std::string& name, bool isSave, bool async);
    bool SaveNPCs(SerializedNPCs record, const std::string& name, bool isSave, bool async);

    template <class Record>
    using Restore = std::function<void(const Record&)>;

    /// Reads the record and hands it to `restore`; a missing file is no failure and restores nothing. False when the
    /// record is unreadable or `restore` throws. The failure is then in the log, nothing is written until the next
    /// `SetWorldName`, and the caller has to return to the main menu.
    [[nodiscard]] bool LoadWorld(const std::string& name, bool isSave, const Restore<CSerializedWorld>& restore);
    [[nodiscard]] bool LoadPlayer(const std::string& name, bool isSave, const Restore<CSerializedPlayer>& restore);
    /// `version` is that of the world record.
    [[nodiscard]] bool LoadNPCs(const std::string& name, int version, bool isSave,
                                const Restore<SerializedNPCs>& restore);

    /// Writes nothing more into the current world, until the next `SetWorldName`: it could not be started.
    void LeaveUnchanged() { loadFailed = true; }

    // Chunks.

    /// Places the blocks of a chunk's file into the world, from the world's save or its map. False without a file.
    bool LoadChunkFromSave(CWorld& world, CPosition3 origin, ESource source) {
        return LoadChunk(world, origin, source, true);
    }
    bool LoadChunkFromMap(CWorld& world, CPosition3 origin, ESource source) {
        return LoadChunk(world, origin, source, false);
    }
    bool LoadChunk(CWorld& world, CPosition3 origin, ESource source, bool isSave);

    std::optional<SChunkRecord> LoadChunkFromDisk(CPosition3 origin, const SChunkFolder& folder) override;
    void SaveChunk(CPosition3 origin, SChunkRecord record, const SChunkFolder& folder, bool async,
                   std::function<void(bool written)> done) override;
    /// Stray file names and damaged files are left out.
    Position3Map<SChunkRecord> GetSavedChunks(const SChunkFolder& folder, std::optional<CPosition2> column) override;

private:
    std::string NamedFolder(const std::string& name, bool isSave) const;
    /// The current folder for a save, the named one for a map; empty when there is none.
    std::string ActiveFolder(const std::string& name, bool isSave) const;
    bool MayWrite() const;
    /// Runs a write on the worker, or here after all queued ones; only then is its own result the answer.
    bool Write(bool async, std::function<bool()> write);

    template <class Record>
    bool SaveSerializableData(Record record, const char* file, const std::string& name, bool isSave, bool async);
    template <class Record>
    bool LoadRecord(const std::string& folder, const char* file, const char* what, const Restore<Record>& restore);

    /// How many queued writes each chunk file still waits for. Shared with the writes, which count themselves out.
    struct SQueuedChunkWrites {
        std::mutex mutex;
        Position3Map<int> counts;

        void Add(CPosition3 origin, int change);
        bool Contains(CPosition3 origin);
    };

    std::string persistentDataPath;
    Engine::Ref<KorvoEngine::CThreadController> threadManager;
    std::shared_ptr<SQueuedChunkWrites> queuedChunkWrites = std::make_shared<SQueuedChunkWrites>();
    /// Shared with the writes, which run on the worker.
    struct SFailures {
        std::atomic<int> reportedRound = 0;
        std::function<void()> report;  ///< Set and called on the main thread only.
    };

    std::shared_ptr<SFailures> failures = std::make_shared<SFailures>();
    int saveRound = 1;  ///< Counts the saves that have begun, for `OnSaveFailed`.
    std::string actualWorldFolderName;
    bool loadFailed = false;  ///< The current world is only half there, and must not replace its files.
};

}  // namespace Vornhold
