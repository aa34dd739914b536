/*
 * Converts between instants and the decimal text kept in the preferences, counting ticks of 100
 * nanoseconds from the year 1.
 */
#include "framework/core/timestamp.h"

#include <limits>

#include "engine/core/time.h"
#include "framework/core/preferences.h"
#include "framework/core/text_parsing.h"

namespace KorvoEngine {
namespace {

constexpr Timestamp yearOne = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr std::int64_t localTimeMark = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;

}  // namespace

Timestamp WallClockNow() {
    return Timestamp(std::chrono::round<Ticks>(std::chrono::duration<double>(Engine::Time::WallClock())));
}

Timestamp ReadTimestamp(std::string_view key, Timestamp defaultValue) {
    // Zero can stand for "nothing stored" because the mark makes every written number nonzero.
    const std::int64_t stamp = ParseNumber<std::int64_t>(CPreferences::GetString(key, "0")).value_or(0);
    return stamp == 0 ? defaultValue : yearOne + Ticks(stamp & ticksMask);
}

void WriteTimestamp(std::string_view key, Timestamp time) {
    // One second after the start of year 1 is 10000000 ticks, stored as -9223372036844775808.
    CPreferences::SetString(key, std::to_string(((time - yearOne).count() & ticksMask) | localTimeMark));
}

}  // namespace KorvoEngine
