/*
 * Records what the engine logs from construction to destruction, and reports the unclaimed errors
 * as test failures at the end. The sink holds a pointer to this object, so it is taken out before
 * the messages go.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <map>

namespace Testing {

using Engine::Log::Level;

LogWatch::LogWatch() {
    Engine::Log::SetSink([this](Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        messages.push_back({level, std::string(text)});
    });
}

LogWatch::~LogWatch() {
    Engine::Log::SetSink({});
    // Keyed by text, so that a message repeated in every frame gives one line with its count.
    std::map<std::string, int> errors, warnings;
    for (const Message& message : messages) {
        if (message.level == Level::Error && !message.claimed) ++errors[message.text];
        if (message.level == Level::Warning) ++warnings[message.text];
    }
    for (const auto& [text, count] : errors) ADD_FAILURE() << "Error in the log (" << count << "x): " << text;
    // Warnings alone fail nothing; they are printed only as a help when the test has failed, be it
    // through the errors just added.
    if (!testing::Test::HasFailure()) return;
    for (const auto& [text, count] : warnings) fmt::print("Warning in the log ({}x): {}\n", count, text);
}

int LogWatch::TakeErrors(std::string_view text) {
    const std::scoped_lock lock(mutex);
    int count = 0;
    for (Message& message : messages)
        if (message.level == Level::Error && message.text.find(text) != std::string::npos)
            count += !std::exchange(message.claimed, true);
    return count;
}

int LogWatch::CountLogged(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        messages, [&](const Message& message) { return message.text.find(text) != std::string::npos; }));
}

}  // namespace Testing
