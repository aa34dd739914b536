/*
 * Writes a record's text to its file and reads files back under a size limit, with failures
 * reported as exceptions.
 */
#include "shell/saves/json_serializable_base.h"

#include "engine/core/files.h"

namespace Vornhold {

void JsonSerializableBase::Save(const std::string& path, const std::string& stagingPath) const {
    if (const auto error = Engine::Files::WriteSafely(path, Serialize(), stagingPath)) throw std::system_error(error);
}

std::string JsonSerializableBase::ReadFile(const std::string& path, size_t maxSize) {
    // Checked before reading, so an oversized file never fills memory. For a missing file
    // `file_size` itself throws.
    if (std::filesystem::file_size(path) > maxSize) throw CMalformedRecordError("the file is too long");
    std::error_code error;
    auto bytes = Engine::Files::Read(path, &error);
    if (!bytes) throw std::system_error(error, path);
    return std::move(*bytes);
}

}  // namespace Vornhold
