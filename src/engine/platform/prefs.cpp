/*
 * Keeps the preferences as one JSON object in memory and writes it out whole. `Open` has to come
 * first, as it names the file and replaces whatever was in memory. Setters and deletions only
 * touch the object and note that it changed; `Flush` then writes, or returns at once when nothing
 * did.
 */
#include "engine/platform/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Engine::Prefs {
namespace {

using Json = nlohmann::json;

/// Bytes; the games keep a few kilobytes.
constexpr std::uintmax_t maxSize = 1 << 20;

std::filesystem::path storeFile;
Json values = Json::object();
bool changed = false;

// A missing key gives a shared null, which fails the type check of every getter and so leads to
// the fallback. The reference points into `values` and must not outlive a change to it.
const Json& Find(std::string_view key) {
    static const Json missing;
    const auto value = values.find(key);
    return value == values.end() ? missing : *value;
}

void Set(std::string_view key, Json value) {
    const Json& old = Find(key);
    // JSON numbers compare by value, so the integer 1 equals the float 1.0. Without the second
    // test, `SetFloat` over an equal integer would store nothing and `GetFloat` would go on
    // returning its fallback.
    if (old == value && old.is_number_float() == value.is_number_float()) return;
    values[std::string(key)] = std::move(value);
    changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Json& value = Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}
bool Has(std::string_view key) {
    return values.contains(key);
}
void Delete(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    values = Json::object();
    changed = true;
}

bool Flush() {
    if (!changed) return true;
    // Text that is not valid UTF-8 is written with replacement characters; by default `dump` would
    // throw.
    const std::error_code error =
        Files::WriteSafely(storeFile, values.dump(1, ' ', false, Json::error_handler_t::replace));
    if (error) Log::Error("Cannot write {}: {}", storeFile.string(), error.message());
    // After a failure the changes still count as unsaved, so the next `Flush` tries again.
    changed = static_cast<bool>(error);
    return !error;
}

void Open(const std::filesystem::path& file) {
    storeFile = file;
    values = Json::object();
    changed = false;

    // Only a plain file of a sane size is read: a pipe would block the start, and a device may never end.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return;
    // The order matters: a size means something only for a plain file. Exactly 1048576 bytes still
    // pass.
    std::string_view problem = error                                  ? "cannot be read"
                               : !fs::is_regular_file(status)         ? "are not a file"
                               : fs::file_size(file, error) > maxSize ? "are too large"
                                                                      : "";
    if (problem.empty()) {
        const auto text = Files::Read(file, &error);
        // The file may vanish after the status check; that counts as a missing one.
        if (error == std::errc::no_such_file_or_directory) return;
        if (Json stored = ParseJson(text.value_or(""), false); stored.is_object()) {
            values = std::move(stored);
            return;
        }
        problem = "cannot be read";
    }

    const std::string aside = file.string() + ".damaged";
    std::filesystem::rename(file, aside, error);
    Log::Warning("The preferences {}; using the defaults. The old file is now {}", problem, aside);
}

}  // namespace Engine::Prefs
