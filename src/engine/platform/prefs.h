#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The preference store: a few integers, floats and texts by key, kept in "preferences.json" in the data folder.
/// A key that is missing, or holds another type, reads as the fallback. Main thread only.
namespace Engine::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes to the disk; the app also does so when it loses focus and when it ends. A failure is logged.
bool Flush();

/// For the app: reads the store. A file that is damaged, larger than 1 MB or not a plain file is moved aside with a
/// warning, and the store starts empty.
void Open(const std::filesystem::path& file);

}  // namespace Engine::Prefs
