/*
 * Gives each message to the current sink, or prints it to standard error when there is none, under
 * one mutex.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex mutex;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    // A sink must not log or call `SetSink` itself: this thread still holds the mutex.
    if (currentSink) return currentSink(level, message);

    constexpr const char* names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace Engine::Log
