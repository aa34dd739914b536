#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/blocks/position.h"

/// What one world's folder holds. Paths of folders end with "/". Safe to use from any thread.
namespace Vornhold::SaveFolder {

inline constexpr const char* kWorld = "world";
inline constexpr const char* kPlayer = "player";
inline constexpr const char* kNpcs = "NPC";
inline constexpr const char* kMarker = "ok";

/// Unknown is a read error, which says nothing about the file.
enum class EPresence { Present, Missing, Unknown };

EPresence Presence(const std::string& path);
/// Of the three records together. An empty one counts as missing.
EPresence RecordsPresence(const std::string& folder);
/// Of the marker and, for a save, the three records.
EPresence Completeness(const std::string& folder, bool isSave);

/// Creates the marker unless it is there; a failure is logged.
void WriteMarker(const std::string& folder);

/// The origin of the chunk that has exactly this file name.
std::optional<CPosition3> ParseChunkFileName(std::string_view name);

}  // namespace Vornhold::SaveFolder
