/*
 * Keeps a job's reads and writes under one normalised spelling of each path, so that a file counts
 * once as an input and an output name can be claimed only once.
 */
#include "bake/job.h"

#include <fmt/format.h>

namespace Bake {

namespace fs = std::filesystem;

std::vector<Line> Job::ReadLines() {
    return Bake::ReadLines(source, [this](const fs::path& file) { return ReadFile(file); });
}

std::string Job::ReadFile(const fs::path& file) {
    inputs.insert(file.lexically_normal().generic_string());
    return reader(file.lexically_normal());
}

void Job::Write(const fs::path& name, std::string bytes) {
    const fs::path file = (source.parent_path() / name).lexically_normal();
    // Normalising leaves the `..` of a climbing path at its front: `Models/../../a` becomes
    // `../a`.
    if (!file.has_filename() || file.is_absolute() || *file.begin() == "..")
        throw Error(fmt::format("{}: '{}' is not a file of the output folder", source.string(), name.string()));
    if (!outputs.emplace(file.generic_string(), std::move(bytes)).second)
        throw Error(fmt::format("{}: '{}' is made twice", source.string(), name.string()));
}

}  // namespace Bake
