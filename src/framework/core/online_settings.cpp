/*
 * Flattens a JSON object into a table of strings and converts an entry only when it is looked up.
 * Init sends the stored text through SaveSettings, the same path that new text takes, so the last
 * saved settings apply until they are replaced. The typed lookups start from StringSetting, so 5
 * and "5" read alike.
 */
#include "framework/core/online_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json.h"
#include "framework/core/preferences.h"
#include "framework/core/text_parsing.h"

namespace KorvoEngine {

void COnlineSettings::Init() {
    SaveSettings(CPreferences::GetString(prefsSettingsJson, ""));
}

void COnlineSettings::SaveSettings(std::string json) {
    settingsJson = std::move(json);
    settings.clear();
    if (const auto parsed = Engine::ParseJson(settingsJson, false); parsed.is_object()) {
        for (const auto& [key, value] : parsed.items()) {
            // Nested objects and arrays stay out of the table, but Settings can still read them
            // from settingsJson.
            if (value.is_structured()) continue;
            settings[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
        }
    }
    CPreferences::SetString(prefsSettingsJson, settingsJson);
}

std::optional<std::string> COnlineSettings::StringSetting(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> COnlineSettings::IntSetting(std::string_view key) const {
    return ParseNumber<int>(StringSetting(key).value_or(""));
}

std::optional<float> COnlineSettings::FloatSetting(std::string_view key) const {
    std::string text = StringSetting(key).value_or("");
    // "1,250.5" reads as 1250.5. A comma cannot serve as the decimal sign: "1,5" would give 15.
    std::erase(text, ',');  // Thousands separators.
    const auto value = ParseNumber<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> COnlineSettings::BoolSetting(std::string_view key) const {
    std::string word(Trim(StringSetting(key).value_or("")));
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace KorvoEngine
