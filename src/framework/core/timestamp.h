#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace KorvoEngine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Timestamp = std::chrono::sys_time<Ticks>;

/// The time by the clock that ignores changes of the device's clock.
Timestamp WallClockNow();

/// The instant stored under a preference key; `defaultValue` when there is none, or the text is "0" or no number.
Timestamp ReadTimestamp(std::string_view key, Timestamp defaultValue);
/// Stores the decimal text of a 64-bit number: bit 63 set, and the ticks since the year 1 in UTC in bits 0 to 61.
void WriteTimestamp(std::string_view key, Timestamp time);

}  // namespace KorvoEngine
