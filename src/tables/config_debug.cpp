/*
 * Reads debug settings from JSON and lays them over the current ones. Override parses the text,
 * and ReadSettings passes a FieldReader over it that removes each setting it knows; whatever is
 * left at the end is reported as an error. Absent settings keep their value, so several overrides
 * can be stacked. Problems with the content surface as std::runtime_error, which OverrideFromFile
 * relies on to add the file's path.
 */
#include "tables/config_debug.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/resources/resources.h"

namespace Vornhold {
namespace {

using Json = nlohmann::json;

/// Takes the known fields out of a JSON object, so that any that remain are misspelt.
class FieldReader {
public:
    // The parentheses matter: with braces, nlohmann may wrap the value in a one-element array.
    FieldReader(Json json, std::string_view what) : object(std::move(json)) {
        if (!object.is_object()) throw std::runtime_error(fmt::format("{} must be a JSON object", what));
    }

    // Each key can be taken once, as it is erased here. A key set to null still counts as present
    // and then fails the type checks in Read.
    std::optional<Json> Take(const char* key) {
        if (!object.contains(key)) return std::nullopt;
        std::optional<Json> value(std::in_place, std::move(object[key]));
        object.erase(key);
        return value;
    }

    void Read(const char* key, bool& field) {
        const auto value = Take(key);
        if (!value) return;
        if (!value->is_boolean()) Fail(key, "true or false");
        field = value->get<bool>();
    }

    void Read(const char* key, int& field) {
        const auto value = Take(key);
        if (!value) return;
        // Comparing with the converted value catches numbers too large for an int: 4294967296
        // would become 0, which differs, so it is refused.
        if (!value->is_number_integer() || *value != value->get<int>()) Fail(key, "a whole number");
        field = value->get<int>();
    }

    template <class Enum>
    void Read(const char* key, Enum& field, std::initializer_list<std::pair<const char*, Enum>> members) {
        const auto value = Take(key);
        if (!value) return;
        std::vector<const char*> names;
        for (const auto& [name, member] : members) {
            // A member may be given by name or by its number; names are matched exactly, including
            // case.
            if (*value == name || *value == static_cast<int>(member)) {
                field = member;
                return;
            }
            names.push_back(name);
        }
        Fail(key, fmt::format("one of {}", fmt::join(names, ", ")));
    }

    // Must come after all reads, or settings not yet taken would be reported as unknown.
    void End() const {
        if (!object.empty()) throw std::runtime_error(fmt::format("there is no setting '{}'", object.begin().key()));
    }

private:
    [[noreturn]] static void Fail(const char* key, std::string_view expected) {
        throw std::runtime_error(fmt::format("'{}' must be {}", key, expected));
    }

    Json object;
};

Json Parse(std::string_view text) {
    try {
        return Engine::ParseJson(text);
    } catch (const Json::exception& error) {
        // The library's exceptions do not derive from std::runtime_error, so they are converted
        // for the handler in OverrideFromFile.
        throw std::runtime_error(error.what());
    }
}

void ReadDayNight(FieldReader fields, CConfigDebug::DayNight& dayNight) {
    fields.Read("enabled", dayNight.enabled);
    fields.Read("quickDay", dayNight.quickDay);
    fields.Read("nonstopDay", dayNight.nonstopDay);
    fields.Read("nonstopNight", dayNight.nonstopNight);
    fields.Read("dayCount", dayNight.dayCount);
    fields.End();
}

void ReadSettings(FieldReader fields, CConfigDebug& settings) {
    fields.Read("soundLogging", settings.soundLogging);
    fields.Read("immortality", settings.immortality);
    fields.Read("flyMode", settings.flyMode);
    fields.Read("gameMode", settings.gameMode,
                {{"SurvivalMode", EGameMode::SurvivalMode},
                 {"CreativeMode", EGameMode::CreativeMode},
                 {"EditorPoi", EGameMode::EditorPoi},
                 {"EditorMap", EGameMode::EditorMap},
                 {"None", EGameMode::None}});
    fields.Read("texturePack", settings.texturePack,
                {{"Normal", ETexturePack::Normal},
                 {"Realistic", ETexturePack::Realistic},
                 {"Savanna", ETexturePack::Savanna},
                 {"None", ETexturePack::None}});
    fields.Read("randomWorldName", settings.randomWorldName);
    // The nested object gets its own reader, so its unknown keys are caught too, and fields it
    // omits keep their values.
    if (const auto dayNight = fields.Take("dayNight")) ReadDayNight({*dayNight, "'dayNight'"}, settings.dayNight);
    fields.Read("biome", settings.biome,
                {{"None", EBiomeType::None},
                 {"Desert", EBiomeType::Desert},
                 {"Field", EBiomeType::Field},
                 {"Tundra", EBiomeType::Tundra}});
    fields.Read("noGenerateTrees", settings.noGenerateTrees);
    fields.Read("noWeather", settings.noWeather);
    fields.Read("noGeneratePOI", settings.noGeneratePOI);
    fields.Read("noGenerateEnemies", settings.noGenerateEnemies);
    fields.Read("noEditorModeHelpers", settings.noEditorModeHelpers);
    fields.Read("readOnly", settings.readOnly);
    fields.End();
}

}  // namespace

CConfigDebug& CConfigDebug::Instance() {
    // With no settings resource to be found, the defaults are registered in its place, so that the
    // reference below has an object.
    if (!CScriptableSingleton::Instance()) Engine::Resources::Register(ResourcePath(), CConfigDebug());
    return *CScriptableSingleton::Instance();
}

std::shared_ptr<CConfigDebug> CConfigDebug::LoadResource(const std::string& path) {
    const auto text = Engine::Resources::ReadFile(path + ".json");
    if (!text) return nullptr;
    auto settings = std::make_shared<CConfigDebug>();
    settings->Override(*text);
    return settings;
}

void CConfigDebug::Override(std::string_view json) {
    // All changes go to a copy that is assigned only after everything has been read, so a bad
    // setting halfway leaves the current settings untouched.
    CConfigDebug changed = *this;
    ReadSettings({Parse(json), "the settings"}, changed);
    *this = changed;
}

void CConfigDebug::OverrideFromFile(const std::string& path) {
    try {
        std::error_code error;
        const auto text = Engine::Files::Read(path, &error);
        // std::system_error is a std::runtime_error, so an unreadable file also reaches the
        // handler below and gets its path.
        if (!text) throw std::system_error(error);
        Override(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot use the debug settings in {}: {}", path, error.what()));
    }
}

void CConfigDebug::ResetDefaults() {
    // Starts from the defaults and carries over just these two flags; all else is dropped.
    CConfigDebug neutral;
    neutral.noGeneratePOI = noGeneratePOI;
    neutral.noEditorModeHelpers = noEditorModeHelpers;
    *this = neutral;
}

}  // namespace Vornhold
