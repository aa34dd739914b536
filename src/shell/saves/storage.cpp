#include "shell/saves/storage.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/core/thread_controller.h"
#include "shell/saves/save_folder.h"
#include "shell/saves/serialized_chunk.h"
#include "tables/config_debug.h"
#include "tables/config_game.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"

namespace Vornhold {
namespace {

namespace Log = Engine::Log;
using SaveFolder::EPresence;

/// The newest version in which a creature without a type is a zombie.
constexpr int kLastUntypedNpcVersion = 5;

/// How many chunk files a load reads to see whether they are in the form that the world record names.
constexpr size_t kChunkFilesTried = 16;
/// Fewer damaged ones than this are taken for damage, not for a wrong form.
constexpr int kDamagedForWrongForm = 3;

bool WriteFile(const JsonSerializableBase& record, const std::string& folder, const std::string& file,
               const std::string& stagingFile) {
    try {
        if (folder.empty()) throw std::runtime_error("the world has no folder");
        record.Save(folder + file, folder + stagingFile);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot write {}{}: {}", folder, file, error.what());
        return false;
    }
}

std::optional<SChunkRecord> ReadChunk(const std::string& folder, CPosition3 origin, const SChunkFolder& form) {
    const std::string file = CChunk::SaveFileName(origin);
    const std::string path = folder + file;
    if (folder.empty() || SaveFolder::Presence(path) == EPresence::Missing) return std::nullopt;
    try {
        return CSerializedChunk::Load(path, form.binary, form.compression);
    } catch (const CMalformedRecordError& error) {
        Log::Error("The chunk file {} is damaged: {}", path, error.what());
        if (!CConfigDebug::Instance().readOnly) {
            const auto failure = Engine::Files::Replace(path, folder + "damaged_" + file);
            if (failure) Log::Error("Cannot move {} aside: {}", path, failure.message());
        }
        throw CDamagedChunkError(error.what());
    }
}

/// A wrong chunk version in the world record makes most chunk files look damaged, and each of them would be moved aside
/// and grown anew. When most of those tried do not read, or none can be read in the named form, the record is refused
/// instead, before any of them is touched.
void CheckChunkForm(const std::string& folder, int chunkVersion) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        std::error_code unreadable;
        if (SaveFolder::ParseChunkFileName(name) && entry.is_regular_file(unreadable)) files.push_back(name);
    }
    std::ranges::sort(files);
    if (files.size() > kChunkFilesTried) files.resize(kChunkFilesTried);
    // No chunk file is ever written in gzip, and none can be read in it.
    if (CConfigGame::GetCompressionMethod(chunkVersion) == CompressionMethod::Gzip &&
        files.size() >= kDamagedForWrongForm) {
        throw CMalformedRecordError("the chunk files are taken to be in gzip, which cannot be read");
    }

    int damaged = 0;
    int whole = 0;
    for (const std::string& file : files) {
        try {
            CSerializedChunk::Load(folder + file, CConfigGame::SupportBinnarySave(chunkVersion),
                                   CConfigGame::GetCompressionMethod(chunkVersion));
            ++whole;
        } catch (const CMalformedRecordError&) {
            ++damaged;
        } catch (const std::exception&) {
            // Not a sign of the form: the file could not be read at all.
        }
    }
    if (damaged >= kDamagedForWrongForm && damaged > whole) {
        throw CMalformedRecordError(fmt::format("{} of {} chunk files tried are not in chunk version {}", damaged,
                                                damaged + whole, chunkVersion));
    }
}

}  // namespace

CStorage::CStorage(std::string dataPath, KorvoEngine::CThreadController& threadManager)
    : persistentDataPath(std::move(dataPath)), threadManager(&threadManager) {}

CStorage::~CStorage() {
    Drain();
}

void CStorage::Drain() {
    if (threadManager) threadManager->WaitForAsyncTasks();
}

bool CStorage::MayWrite() const {
    return !loadFailed && !CConfigDebug::Instance().readOnly;
}

bool CStorage::Write(bool async, std::function<bool()> write) {
    // A failure is told once for each save; the chunks that follow a save count as part of it.
    const auto report = [round = saveRound, failures = failures](KorvoEngine::CThreadController* worker) {
        int reported = failures->reportedRound.load();
        do {
            if (reported >= round) return;
        } while (!failures->reportedRound.compare_exchange_weak(reported, round));
        const auto tell = [failures] {
            if (failures->report) failures->report();
        };
        worker ? worker->InvokeMain(tell) : tell();
    };
    // The worker can be gone before the last chunk is, when the app ends.
    if (async && threadManager) {
        // The worker is stopped only by its controller, which waits for it first.
        threadManager->InvokeAsync([write = std::move(write), report, worker = threadManager.Get()] {
            if (!write()) report(worker);
        });
        return true;
    }
    Drain();
    if (write()) return true;
    report(nullptr);
    return false;
}

template <class Record>
bool CStorage::SaveSerializableData(Record record, const char* file, const std::string& name, bool isSave, bool async) {
    if (!MayWrite()) return true;
    return Write(async, [record = std::move(record), folder = ActiveFolder(name, isSave), file, isSave] {
        if (!WriteFile(record, folder, file, std::string(file) + "_tmp")) return false;
        // Whichever write completes the save marks it, so that a failed first save is made good by the next.
        if (isSave && SaveFolder::RecordsPresence(folder) == EPresence::Present) SaveFolder::WriteMarker(folder);
        return true;
    });
}

bool CStorage::SaveWorld(CSerializedWorld record, const std::string& name, bool isSave, bool async) {
    ++saveRound;
    return SaveSerializableData(std::move(record), SaveFolder::kWorld, name, isSave, async);
}

bool CStorage::SavePlayer(CSerializedPlayer record, const std::string& name, bool isSave, bool async) {
    return SaveSerializableData(std::move(record), SaveFolder::kPlayer, name, isSave, async);
}

bool CStorage::SaveNPCs(SerializedNPCs record, const std::string& name, bool isSave, bool async) {
    return SaveSerializableData(std::move(record), SaveFolder::kNpcs, name, isSave, async);
}

bool CStorage::SaveGame(const SGameRecords& records, const std::string& name, bool isSave, bool async) {
    const bool world = SaveWorld(records.world, name, isSave, async);
    const bool player = SavePlayer(records.player, name, isSave, async);
    const bool npcs = SaveNPCs(records.npcs, name, isSave, async);
    return world && player && npcs;
}

void CStorage::OnWorldGenerated(const SGameRecords& records, const std::string& name, bool isSave) {
    // A marker without records would only get the folder deleted at the next listing.
    if (!MayWrite()) return;
    if (isSave) {
        SaveGame(records, name, isSave, true);
    } else if (const std::string folder = ActiveFolder(name, isSave); !folder.empty()) {
        SaveFolder::WriteMarker(folder);
    }
}

template <class Record>
bool CStorage::LoadRecord(const std::string& folder, const char* file, const char* what,
                          const Restore<Record>& restore) {
    Drain();
    const std::string path = folder + file;
    try {
        if (folder.empty()) throw std::runtime_error("the world has no folder");
        if (SaveFolder::Presence(path) != EPresence::Missing) restore(Record::Load(path));
        return true;
    } catch (const std::exception& error) {
        loadFailed = true;
        Log::Warning("Cannot use {}: {}", path, error.what());
        Log::Error("Can not load {}, attempting to restart...", what);
        return false;
    }
}

bool CStorage::LoadWorld(const std::string& name, bool isSave, const Restore<CSerializedWorld>& restore) {
    const std::string folder = ActiveFolder(name, isSave);
    const auto checkAndRestore = [&](const CSerializedWorld& world) {
        CheckChunkForm(folder, world.chunk_version);
        restore(world);
    };
    return LoadRecord<CSerializedWorld>(folder, SaveFolder::kWorld, "world", checkAndRestore);
}

bool CStorage::LoadPlayer(const std::string& name, bool isSave, const Restore<CSerializedPlayer>& restore) {
    return LoadRecord(ActiveFolder(name, isSave), SaveFolder::kPlayer, "player", restore);
}

bool CStorage::LoadNPCs(const std::string& name, int version, bool isSave, const Restore<SerializedNPCs>& restore) {
    const auto convertAndRestore = [&](SerializedNPCs list) {
        for (CSerializedNPC& npc : list.npcs) {
            if (version <= kLastUntypedNpcVersion && npc.type == ENpcType::None) npc.type = ENpcType::Zombie;
        }
        restore(list);
    };
    return LoadRecord<SerializedNPCs>(ActiveFolder(name, isSave), SaveFolder::kNpcs, "NPCs", convertAndRestore);
}

std::string CStorage::GetChunkFileName(CPosition3 origin) {
    return CChunk::SaveFileName(origin);
}

std::string CStorage::GetChunkFullFileName(CPosition3 origin) const {
    return actualWorldFolderName + GetChunkFileName(origin);
}

bool CStorage::LoadChunk(CWorld& world, CPosition3 origin, ESource source, bool isSave) {
    SChunkFolder folder = world.ChunkFolder();
    folder.isSave = isSave;
    const std::optional<SChunkRecord> record = LoadChunkFromDisk(origin, folder);
    if (record) world.CreateBlocksFromSave(*record, origin, source);
    return record.has_value();
}

void CStorage::SQueuedChunkWrites::Add(CPosition3 origin, int change) {
    const std::scoped_lock lock(mutex);
    if ((counts[origin] += change) <= 0) counts.erase(origin);
}

bool CStorage::SQueuedChunkWrites::Contains(CPosition3 origin) {
    const std::scoped_lock lock(mutex);
    return counts.contains(origin);
}

std::optional<SChunkRecord> CStorage::LoadChunkFromDisk(CPosition3 origin, const SChunkFolder& folder) {
    // A chunk stays in the world until its write has ended, but the world reads the file of a loaded chunk again when
    // it makes the column around it. Only then is there a write to wait for.
    if (queuedChunkWrites->Contains(origin)) Drain();
    return ReadChunk(ActiveFolder(folder.worldName, folder.isSave), origin, folder);
}

void CStorage::SaveChunk(CPosition3 origin, SChunkRecord record, const SChunkFolder& folder, bool async,
                         std::function<void(bool written)> done) {
    if (!MayWrite()) return done(false);
    queuedChunkWrites->Add(origin, 1);
    Write(async, [chunk = CSerializedChunk(std::move(record), folder.binary, folder.compression),
                  place = ActiveFolder(folder.worldName, folder.isSave), origin, done = std::move(done),
                  queued = queuedChunkWrites] {
        const std::string file = GetChunkFileName(origin);
        const bool written = WriteFile(chunk, place, file, "tmp_" + file);
        queued->Add(origin, -1);
        done(written);
        return written;
    });
}

Position3Map<SChunkRecord> CStorage::GetSavedChunks(const SChunkFolder& folder, std::optional<CPosition2> column) {
    Drain();
    if (!WorldExistOnDisk(folder.worldName, folder.isSave)) return {};
    const std::string place = NamedFolder(folder.worldName, folder.isSave);

    std::vector<CPosition3> origins;
    for (const auto& entry : std::filesystem::directory_iterator(place)) {
        const auto origin = SaveFolder::ParseChunkFileName(entry.path().filename().string());
        if (origin && (!column || origin->ToPosition2() == *column) && entry.is_regular_file()) {
            origins.push_back(*origin);
        }
    }

    Position3Map<SChunkRecord> chunks;
    for (const CPosition3 origin : origins) {
        try {
            if (auto chunk = ReadChunk(place, origin, folder)) chunks.emplace(origin, std::move(*chunk));
        } catch (const CDamagedChunkError&) {
            continue;
        }
    }
    return chunks;
}

}  // namespace Vornhold
