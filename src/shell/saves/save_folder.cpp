/*
 * Judges from its files whether a world's folder is complete, and turns chunk file names back into
 * positions. Read errors are kept apart from missing files, and a combined answer is as bad as its
 * worst part. The marker stands for completeness, but a save needs its three records too.
 */
#include "shell/saves/save_folder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "world/chunks/chunk.h"

namespace Vornhold::SaveFolder {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxChunkHeight = 10'000;  ///< Blocks; far above every world's top.

EPresence FromError(std::error_code error) {
    if (!error) return EPresence::Present;
    return error == std::errc::no_such_file_or_directory ? EPresence::Missing : EPresence::Unknown;
}

/// A read error outweighs a missing file, so that a folder is never judged while part of it cannot be seen.
EPresence Worse(EPresence a, EPresence b) {
    // Relies on the order of the enumerators: Present, Missing, Unknown.
    return std::max(a, b);
}

}  // namespace

EPresence Presence(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::status(path, error)) ? EPresence::Present : FromError(error);
}

EPresence RecordsPresence(const std::string& folder) {
    EPresence all = EPresence::Present;
    for (const char* record : {kWorld, kPlayer, kNpcs}) {
        std::error_code error;
        // On an error `file_size` returns the largest value, not 0, so the error code decides.
        all = Worse(all, fs::file_size(folder + record, error) == 0 ? EPresence::Missing : FromError(error));
    }
    return all;
}

EPresence Completeness(const std::string& folder, bool isSave) {
    const EPresence marker = Presence(folder + kMarker);
    return isSave ? Worse(marker, RecordsPresence(folder)) : marker;
}

void WriteMarker(const std::string& folder) {
    const std::string path = folder + kMarker;
    if (Presence(path) == EPresence::Present) return;
    if (const auto error = Engine::Files::WriteSafely(path, "")) {
        Engine::Log::Error("Cannot write {}: {}", path, error.message());
    }
}

std::optional<CPosition3> ParseChunkFileName(std::string_view name) {
    CPosition3 origin;
    size_t next = CChunk::SAVE_FILE_PREFIX.size();
    for (int* coordinate : {&origin.x, &origin.y, &origin.z}) {
        if (next >= name.size()) return std::nullopt;
        // Steps over the separator without looking at it. At the end of the name `next` lands
        // beyond it, and a further coordinate is refused.
        next = std::from_chars(name.data() + next, name.data() + name.size(), *coordinate).ptr - name.data() + 1;
    }
    const bool isOrigin = origin / CChunk::CHUNK_SIZE * CChunk::CHUNK_SIZE == origin;
    // Building the name again from the numbers catches whatever the loose parsing let through,
    // such as leading zeros, a wrong prefix or trailing text.
    if (name != CChunk::SaveFileName(origin) || !isOrigin || origin.y < 0 || origin.y >= kMaxChunkHeight)
        return std::nullopt;
    return origin;
}

}  // namespace Vornhold::SaveFolder
