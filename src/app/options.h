#pragma once

#include <string>
#include <variant>

#include "engine/platform/app.h"

namespace Launcher {

/// What the command line asks for.
struct Options {
    Engine::AppSettings app;
    std::string world;           ///< To start straight in; it is created unless it exists.
    std::string scene;           ///< Empty: the first one.
    std::string channel = "hw";  ///< The distribution channel that the host reports.
    std::string debugSettings;   ///< A JSON file that overrides fields of the debug settings; may be empty.
};

/// The options, or the exit code when the help, the version or a complaint has been printed instead.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace Launcher
