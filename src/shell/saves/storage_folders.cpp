// The save store's folders: their names, the list of worlds, and creating, deleting and renaming.

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/core/debug.h"
#include "shell/saves/save_folder.h"
#include "shell/saves/storage.h"

namespace Vornhold {
namespace {

namespace fs = std::filesystem;
namespace Log = Engine::Log;
using KorvoEngine::CDebug;
using SaveFolder::EPresence;

// Counted in bytes, not letters: 128 letters of two bytes each make 256 and are refused.
constexpr size_t kMaxNameBytes = 255;

/// Without its closing slash, the path of a link names the link and not what it leads to.
fs::path Entry(const std::string& folder) {
    // Relies on the closing slash: "Saves/Home/" becomes "Saves/Home", but a path without it would
    // lose its last name.
    return fs::path(folder).parent_path();
}

bool Accepts(const std::string& name) {
    const bool valid = CStorage::IsValidWorldName(name);
    if (!valid) Log::Error("'{}' cannot be the name of a world", name);
    return valid;
}

bool CreateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Cannot create {}: {}", folder, error.message());
    // The error code decides, because `create_directories` also returns false for a folder that
    // already exists.
    return !error;
}

// The names are collected before anything is done with them, so `GetSavedWorlds` can delete
// folders without disturbing a running iteration. A listing that breaks off keeps the names found
// so far, and a missing root counts as empty and is not logged.
std::vector<std::string> WorldNamesIn(const std::string& root) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        std::string name = entry->path().filename().string();
        // `is_directory` follows links, so a link to a folder is listed as a world too. Filtering
        // the names here keeps `NamedFolder` from throwing in `GetSavedWorlds`.
        if (entry->is_directory(ignored) && CStorage::IsValidWorldName(name)) names.push_back(std::move(name));
    }
    if (error && error != std::errc::no_such_file_or_directory) Log::Error("Cannot list {}: {}", root, error.message());
    return names;
}

}  // namespace

bool CStorage::IsValidWorldName(std::string_view name) {
    using namespace std::string_view_literals;
    // "." and ".." would lead to the root of all worlds or to the data folder, which `DeleteSave`
    // would then remove whole. The `sv` suffix keeps the NUL in the searched set; a plain C string
    // would end before it.
    return !name.empty() && name != "." && name != ".." && name.size() <= kMaxNameBytes &&
           name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string CStorage::SaveFolderName() const {
    return (fs::path(persistentDataPath) / "Saves").string();
}

std::string CStorage::MapFolderName() const {
    return (fs::path(persistentDataPath) / "Maps").string();
}

std::string CStorage::GetWorldFolderName(const std::string& name) const {
    return NamedFolder(name, true);
}

std::string CStorage::GetMapFolderName(const std::string& name) const {
    return NamedFolder(name, false);
}

std::string CStorage::NamedFolder(const std::string& name, bool isSave) const {
    if (!IsValidWorldName(name)) throw std::invalid_argument("'" + name + "' cannot be the name of a world");
    return (isSave ? SaveFolderName() : MapFolderName()) + "/" + name + "/";
}

// Gives an empty path instead of throwing: `WriteFile` and `LoadRecord` turn that into a logged
// failure, and `ReadChunk` into "no file".
std::string CStorage::ActiveFolder(const std::string& name, bool isSave) const {
    if (isSave) return actualWorldFolderName;
    return IsValidWorldName(name) ? GetMapFolderName(name) : "";
}

bool CStorage::SetWorldName(const std::string& name, bool isSave) {
    // Queued writes carry their own folder path and still go to the previous world; waiting lets
    // them end before the new one is used.
    Drain();
    loadFailed = false;
    actualWorldFolderName = Accepts(name) ? NamedFolder(name, isSave) : "";
    return !actualWorldFolderName.empty();
}

std::vector<CStorage::SFileInfo> CStorage::GetSavedWorlds() {
    Drain();
    std::vector<SFileInfo> worlds;
    // Saves have to come first, since the name check below keeps whichever entry is already in the
    // list: with a save and a map both called "Home", the save is shown.
    for (const bool isSave : {true, false}) {
        for (const std::string& name : WorldNamesIn(isSave ? SaveFolderName() : MapFolderName())) {
            const std::string folder = NamedFolder(name, isSave);
            // Only a definite `Missing` deletes the folder. With any other answer it stays on the
            // disk, even if it is then left off the list.
            if (SaveFolder::Completeness(folder, isSave) == EPresence::Missing) {
                DeleteSave(name, isSave);
                continue;
            }
            if (std::ranges::count(worlds, name, &SFileInfo::name) > 0) continue;

            std::error_code error;
            // The time of the world record stands for the whole world, so writing only chunks or
            // the player does not change it.
            const fs::file_time_type written = fs::last_write_time(folder + SaveFolder::kWorld, error);
            if (!error) {
                worlds.push_back({name, fs::file_time_type::clock::to_sys(written), isSave});
            } else if (isSave) {
                Log::Warning("Cannot read {}: {}", folder, error.message());
            } else {
                Log::Warning("CStorage: Mapa je pozkozena: {}", error.message());
            }
        }
    }
    return worlds;
}

bool CStorage::CheckSaveValidity(const std::string& folder) {
    return SaveFolder::Completeness(folder + "/", true) == EPresence::Present;
}

bool CStorage::WorldExistOnDisk(const std::string& name, bool isSave) const {
    return IsValidWorldName(name) && SaveFolder::Presence(NamedFolder(name, isSave)) == EPresence::Present;
}

bool CStorage::CreateWorldFolder(const std::string& name, bool isSave) {
    Drain();
    // For a save this is the current world's folder, whatever `name` says, so `SetWorldName` has
    // to come first.
    return Accepts(name) && CreateFolder(ActiveFolder(name, isSave));
}

bool CStorage::CheckMapFolder() {
    return CreateFolder(MapFolderName());
}

bool CStorage::DeleteSave(const std::string& name, bool isSave) {
    if (!Accepts(name)) return false;
    // A write still queued could otherwise put a file back while the folder is being emptied.
    Drain();
    const fs::path folder = Entry(NamedFolder(name, isSave));
    std::error_code error;
    // The marker goes first, so that an interrupted delete does not leave a world with holes in the list.
    if (fs::is_directory(fs::symlink_status(folder, error))) fs::remove(folder / SaveFolder::kMarker, error);
    // A link is removed itself and its target left alone. The call sets `error` anew, so its
    // result alone decides, and a folder that is already gone counts as removed.
    fs::remove_all(folder, error);
    if (error) {
        Log::Error("Cannot remove {} ({})", name, error.message());
        return false;
    }
    CDebug::Log("Removed ", name);
    return true;
}

bool CStorage::SetNewWorldName(const std::string& newName) {
    if (!IsValidWorldName(newName)) return false;
    const std::string newFolder = GetWorldFolderName(newName);
    // Has to precede the test for a taken name, which would find the world's own folder and
    // refuse.
    if (newFolder == actualWorldFolderName) return true;

    // With the worker idle and the main thread in here, no file is read or written while the folder moves.
    Drain();
    std::error_code error;
    // `symlink_status` does not follow links, so even a link that leads nowhere makes the name
    // taken.
    if (fs::exists(fs::symlink_status(Entry(newFolder), error))) return false;
    CDebug::Log("World renaming begin");
    error = Engine::Files::Replace(Entry(actualWorldFolderName), Entry(newFolder));
    if (error) {
        Log::Error("Cannot rename {} to {}: {}", actualWorldFolderName, newName, error.message());
        return false;
    }
    // Changed only after the move has succeeded; until then, and after a failure, saves still go
    // to the old folder.
    actualWorldFolderName = newFolder;
    CDebug::Log("World renaming end");
    return true;
}

}  // namespace Vornhold
