#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/platform/prefs.h"

/// The preference "music": whether the player wants sound. The game select's sound switch and the raft game's music
/// switch both show and set it, each acting on what it plays.
namespace Publisher::SoundPreference {

inline constexpr std::string_view key = "music";
inline constexpr int on = 1, off = 0;
/// What the raft game wrote for off before both switches shared the key.
inline constexpr int formerRaftOff = -2;

/// None when the key is missing or holds another value.
inline std::optional<bool> Read() {
    const int value = Engine::Prefs::GetInt(key, std::numeric_limits<int>::min());
    if (value == on) return true;
    if (value == off || value == formerRaftOff) return false;
    return std::nullopt;
}

inline void Write(bool isOn) {
    Engine::Prefs::SetInt(key, isOn ? on : off);
}

}  // namespace Publisher::SoundPreference
