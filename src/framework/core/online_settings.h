#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/core/singleton.h"

namespace KorvoEngine {

/// Settings that arrive as the text of one JSON object, and are kept in the preference store.
/// A lookup gives none when the key is absent or its value does not read as the type asked for.
class COnlineSettings : public CSingleton<COnlineSettings> {
public:
    static CSingletonAttribute Attribute() { return {.persistant = true}; }
    static constexpr std::string_view prefsSettingsJson = "onlineSettingsJson";

    void Init() override;
    /// Replaces all settings. A text that is no JSON object leaves none.
    void SaveSettings(std::string json);

    /// A number or a boolean is given as its JSON text, a null as an empty text.
    std::optional<std::string> StringSetting(std::string_view key) const;
    std::optional<int> IntSetting(std::string_view key) const;
    std::optional<float> FloatSetting(std::string_view key) const;
    std::optional<bool> BoolSetting(std::string_view key) const;

    /// All settings as a record that has a `from_json`.
    template <class TClass, class Json = nlohmann::json>
    std::optional<TClass> Settings() const {
        if (settingsJson.empty()) return std::nullopt;
        return Engine::ParseJson<Json>(settingsJson).template get<TClass>();
    }

private:
    std::string settingsJson;
    std::map<std::string, std::string, std::less<>> settings;
};

}  // namespace KorvoEngine
