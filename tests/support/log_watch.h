#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// Listens to the engine's log, and fails the running test for every error that the test has not claimed.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Claims the errors so far that contain `text`, and says how many there were.
    int TakeErrors(std::string_view text);

    /// How many messages of any level have contained `text`.
    int CountLogged(std::string_view text) const;

private:
    struct Message {
        Engine::Log::Level level;
        std::string text;
        bool claimed = false;
    };

    mutable std::mutex mutex;
    std::vector<Message> messages;
};

}  // namespace Testing
