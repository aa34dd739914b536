/*
 * Declares the command line with CLI11 and fills Options from it. Values land straight in their
 * fields, except for the window size, which is copied over after a successful parse.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "shell/saves/storage.h"

namespace Launcher {

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    // CLI11 fills this pair by splitting 1280x720 at the x, and the range check applies to both
    // numbers, so 100x720 is refused. The pair starts with the defaults, which therefore survive
    // when the option is absent.
    std::pair size(options.app.width, options.app.height);

    CLI::App parser("Vornhold: a voxel survival game and a raft survival game.", "vornhold");
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", fmt::format("Vornhold {}", Engine::App::Version()));
    parser.add_option("--data-dir", options.app.dataFolder, "Folder for saves and preferences")->option_text("DIR");
    parser.add_option("--size", size, "Window size in pixels (default 1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(180, 8192))
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.app.fullscreen, "Fill the screen");
    parser
        .add_option("--fps", options.app.framesPerSecond, "Frames a second (default 60; 0 is uncapped, without vsync)")
        ->check(CLI::Range(0, 1000))
        ->option_text("N");
    parser.add_option("--seed", options.app.seed, "Seed of the random numbers")->option_text("N");
    parser.add_option("--scene", options.scene, fmt::format("Start in one of: {}", fmt::join(SceneNames(), ", ")))
        ->check(CLI::IsMember(SceneNames()))
        ->option_text("NAME");
    parser.add_option("--channel", options.channel, "Distribution channel, such as overseas (default hw)")
        ->option_text("NAME");
    parser.add_option("--debug-settings", options.debugSettings, "JSON file that overrides debug settings")
        ->option_text("FILE");
    parser.add_option("--world", options.world, "Start in this world, creating it unless it exists")
        ->check([](const std::string& name) {
            // An empty string tells CLI11 that the value passed; any other text is the complaint.
            return Vornhold::CStorage::IsValidWorldName(name) ? "" : "not a folder name";
        })
        ->excludes("--scene")
        ->option_text("NAME");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here as exceptions too. CLI11's exit prints the text and returns
        // 0 for them; every other code becomes 2.
        return parser.exit(error) == 0 ? 0 : 2;
    }
    std::tie(options.app.width, options.app.height) = size;
    return options;
}

}  // namespace Launcher
