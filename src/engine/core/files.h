#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reads and writes that survive a kill or a full disk. Safe to use from any thread.
namespace Engine::Files {

/// The file's bytes, or nothing when it cannot be opened or read; `error` then says why.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code* error = nullptr);

/// Writes `bytes` to a new file at `path`, in place of whatever stood there, and syncs them to the disk. A file that
/// could not be written whole is removed.
[[nodiscard]] std::error_code WriteSynced(const std::filesystem::path& path, std::string_view bytes);

/// Moves `from` over `to` in one step and syncs the folder.
[[nodiscard]] std::error_code Replace(const std::filesystem::path& from, const std::filesystem::path& to);

/// `WriteSynced` to `staging`, then `Replace`: `path` holds either its old content or all of the new.
/// The default staging name is the file's own with a "." before it and ".new" after it.
[[nodiscard]] std::error_code WriteSafely(const std::filesystem::path& path, std::string_view bytes,
                                          std::filesystem::path staging = {});

}  // namespace Engine::Files
