#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/formats.h"

namespace Bake {

struct Options {
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;
    std::span<const Format> formats = Formats();
    std::string version = {};  ///< Everything is baked again when this differs from the last run's.
    unsigned threads = 1;
};

struct Report {
    std::vector<std::string> baked;   ///< The sources that were out of date and are baked now.
    std::vector<std::string> errors;  ///< One for each source that failed. These are tried again in the next run.
};

/// Brings the output folder up to date: bakes each source whose inputs changed or whose outputs are missing, and
/// deletes the outputs that no source makes any longer. Files that the baker did not write are left alone.
Report BakeFolder(const Options& options);

/// A text that changes whenever the file does; empty if there is no such file.
std::string FileStamp(const std::filesystem::path& file);

/// These throw when the file cannot be used.
std::string ReadWhole(const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Bake
