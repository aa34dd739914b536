/*
 * Runs the program: a parse that yields an exit code ends it before an App exists, and a standard
 * exception is logged and gives exit code 1.
 */
#include "app/launch.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    try {
        const auto parsed = Launcher::ParseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        const auto& options = std::get<Launcher::Options>(parsed);

        Engine::App app(options.app);
        Launcher::Install(options);
        Launcher::OpenFirstScene(options);
        app.Run();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
    return 0;
}
