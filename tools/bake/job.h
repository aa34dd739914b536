#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source.h"

namespace Bake {

/// The baking of one source file. A format reads and writes only through its job, so that the baker knows what to
/// bake again when a file changes. Jobs run side by side on several threads: a format keeps no mutable statics.
class Job {
public:
    /// `source` is relative to the source folder, and `reader` gives that folder's files.
    Job(std::filesystem::path source, FileReader reader) : source(std::move(source)), reader(std::move(reader)) {}

    /// For example "Models/Animals/pig.model".
    const std::filesystem::path& Source() const { return source; }

    /// The source's lines, with its includes and macros expanded. `Nest` makes a tree of them.
    std::vector<Line> ReadLines();
    /// Any file of the source folder, which thereby becomes an input of this job.
    std::string ReadFile(const std::filesystem::path& file);

    /// Adds an output. `name` is relative to the source's own folder ("pig.json", "Steps/grass.wav"), and must stay
    /// inside the output folder. Nothing reaches the disk unless the whole job succeeds.
    void Write(const std::filesystem::path& name, std::string bytes);

    const std::set<std::string>& Inputs() const { return inputs; }
    /// The bytes of each output, by its path relative to the output folder.
    const std::map<std::string, std::string>& Outputs() const { return outputs; }

private:
    std::filesystem::path source;
    FileReader reader;
    std::set<std::string> inputs;
    std::map<std::string, std::string> outputs;
};

}  // namespace Bake
