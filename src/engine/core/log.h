#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

/// The engine's log, on standard error. Safe to use from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Writes `message` as it stands.
void Write(Level level, std::string_view message);

/// Sends all messages to `sink` in place of standard error; an empty sink restores that.
void SetSink(Sink sink);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace Engine::Log

namespace Engine {

/// Calls into game code. An error that it throws is logged, as having happened in `what`, and ends that call only.
template <class Call>
void Guarded(std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} (in {})", error.what(), what);
    }
}

}  // namespace Engine
