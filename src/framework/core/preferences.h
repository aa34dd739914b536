#pragma once

#include <string>
#include <string_view>

namespace KorvoEngine {

/// Typed access to the preference store. Reads give the default for a missing key; writes say whether they worked.
struct CPreferences {
    static std::string GetString(std::string_view name, std::string_view defaultValue);
    static int GetInt(std::string_view name, int defaultValue);
    static float GetFloat(std::string_view name, float defaultValue);
    /// Stored as an integer, of which only 1 is true.
    static bool GetBool(std::string_view name, bool defaultValue) { return GetInt(name, defaultValue ? 1 : 0) == 1; }

    static bool SetString(std::string_view name, std::string_view text);
    static bool SetInt(std::string_view name, int value);
    static bool SetFloat(std::string_view name, float value);
    static bool SetBool(std::string_view name, bool value) { return SetInt(name, value ? 1 : 0); }

    /// Writes pending entries to the disk.
    static void Save();
};

}  // namespace KorvoEngine
