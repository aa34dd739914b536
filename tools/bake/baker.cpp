/*
 * Bakes the files of a source folder into an output folder, redoing only what has changed. A
 * ledger in the output folder remembers which files each source read, with their stamps, and which
 * files it wrote. BakeFolder compares these records with the disk, hands the outdated sources to
 * worker threads and waits for them. Only then does it look for clashing outputs, delete files
 * that no source makes any longer and write the new ledger.
 */
#include "bake/baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "bake/job.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ledgerName = ".ledger";

/// What one source read and wrote when it was last baked.
struct Record {
    std::map<std::string, std::string> inputs;  ///< The stamp of each file. Empty if the source has to be baked.
    std::vector<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, inputs, outputs)

struct Ledger {
    std::string version;
    std::map<std::string, Record> sources;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, version, sources)

struct Task {
    std::string source;
    // Points into the ledger's map, whose elements stay in place while others are added.
    Record* record;
    std::string error = {};
};

/// A ledger that is missing or damaged only means that everything is baked.
Ledger LoadLedger(const fs::path& file) {
    try {
        return nlohmann::json::parse(ReadWhole(file)).get<Ledger>();
    } catch (const std::exception&) {
        return {};
    }
}

bool IsUpToDate(const Record& record, const Options& options) {
    const auto unchanged = [&](const auto& input) {
        return FileStamp(options.sourceFolder / input.first) == input.second;
    };
    const auto exists = [&](const std::string& output) { return fs::exists(options.outputFolder / output); };
    // The test for empty inputs is needed because all_of is true for an empty range, which would
    // make a failed or new source look up to date.
    return !record.inputs.empty() && std::ranges::all_of(record.inputs, unchanged) &&
           std::ranges::all_of(record.outputs, exists);
}

Record BakeSource(const fs::path& source, const Options& options) {
    const auto format = std::ranges::find(options.formats, source.extension().string(), &Format::extension);
    if (format == options.formats.end()) throw Error(source.string() + ": no format has this file extension");

    Record record;
    // A format without a bake function makes nothing. Its record stays empty, so the source is
    // looked at again in the next run.
    if (!format->bake) return record;
    // Whatever the job reads through this function becomes an input, so a change to an included
    // file also bakes the source again. If a file is read twice, emplace keeps the first stamp.
    Job job(source, [&](const fs::path& file) {
        // Stamped before it is read, so that an edit during the run is seen by the next one.
        record.inputs.emplace(file.generic_string(), FileStamp(options.sourceFolder / file));
        return ReadWhole(options.sourceFolder / file);
    });
    format->bake(job);
    // Nothing is written until the bake has succeeded as a whole.
    for (const auto& [file, bytes] : job.Outputs()) {
        WriteWhole(options.outputFolder / file, bytes);
        record.outputs.push_back(file);
    }
    return record;
}

// Keeps exceptions inside the task, as one that escaped from a thread would end the program.
void RunTask(Task& task, const Options& options) {
    try {
        *task.record = BakeSource(task.source, options);
        return;
    } catch (const Error& error) {
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = fmt::format("{}: {}", task.source, error.what());
    }
    // After a failure the record still lists the outputs of the last good bake, so they are not
    // deleted as stale. Without inputs the source is tried again next time.
    task.record->inputs.clear();
}

void RunTasks(std::vector<Task>& tasks, const Options& options) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // At least one worker but no more than there are tasks: 0 threads count as 1, and 8 threads
    // with 3 tasks start 3. Leaving the function joins them.
    while (workers.size() < std::min<size_t>(std::max(options.threads, 1u), tasks.size()))
        workers.emplace_back([&] {
            // The atomic counter gives each index to one worker, so no two threads touch the same
            // record.
            for (size_t i = next++; i < tasks.size(); i = next++) RunTask(tasks[i], options);
        });
}

/// The source of each output. Two sources that make the same file are both marked for baking again.
std::map<std::string, std::string> FindMakers(Ledger& ledger, Report& report) {
    std::map<std::string, std::string> makers;
    for (auto& [source, record] : ledger.sources)
        for (const std::string& output : record.outputs) {
            // Sources come in sorted order, so the first by name counts as the maker and the later
            // one reports the clash.
            const auto [maker, isFirst] = makers.emplace(output, source);
            if (isFirst) continue;
            report.errors.push_back(fmt::format("{}: {} is also made by {}", source, output, maker->second));
            record.inputs.clear();
            ledger.sources[maker->second].inputs.clear();
        }
    return makers;
}

}  // namespace

// Binary mode keeps line endings as they are on disk.
std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteWhole(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Named after the thread, because two sources may by mistake be writing the same file.
    const fs::path draft =
        fmt::format("{}.{}", file.string(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so only the check after it sees a late failure such as a full
    // disk. The rename then replaces the old file in one step.
    stream.close();
    if (!stream) throw Error("cannot write " + file.string());
    fs::rename(draft, file);
}

// Joins size and modification time; a file that cannot be examined gets an empty stamp.
std::string FileStamp(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? "" : fmt::format("{}@{}", size, fs::last_write_time(file).time_since_epoch().count());
}

Report BakeFolder(const Options& options) {
    const Ledger before = LoadLedger(options.outputFolder / ledgerName);
    Ledger ledger{options.version, {}};
    std::vector<Task> tasks;
    for (const auto& entry : fs::recursive_directory_iterator(options.sourceFolder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const std::string source = entry.path().lexically_relative(options.sourceFolder).generic_string();
        Record& record = ledger.sources[source];
        if (const auto old = before.sources.find(source); old != before.sources.end()) record = old->second;
        if (before.version != options.version || !IsUpToDate(record, options)) tasks.push_back({source, &record});
    }
    // Folders are listed in no fixed order; sorting keeps the report the same from run to run.
    std::ranges::sort(tasks, {}, &Task::source);
    RunTasks(tasks, options);

    Report report;
    for (const Task& task : tasks) {
        if (!task.error.empty())
            report.errors.push_back(task.error);
        else if (!task.record->outputs.empty())
            report.baked.push_back(task.source);
    }
    const auto makers = FindMakers(ledger, report);
    // A source that is gone has no record in the new ledger, so its outputs have no maker and are
    // removed. A file that has passed from one source to another stays.
    for (const auto& [source, record] : before.sources)
        for (const std::string& output : record.outputs)
            if (!makers.contains(output)) fs::remove(options.outputFolder / output);
    WriteWhole(options.outputFolder / ledgerName, nlohmann::json(ledger).dump());
    return report;
}

}  // namespace Bake
