#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"

namespace Engine {

class Stage;
class Window;

struct AppSettings {
    std::string title = "Vornhold";
    std::filesystem::path dataFolder;  ///< Empty: the user's data folder.
    int width = 1280, height = 720;
    bool fullscreen = false;
    int framesPerSecond = 60;      ///< 0: uncapped, without vsync.
    std::optional<uint32_t> seed;  ///< Of `Random`, and the clock starts on a whole second; none: a new one each run.
    bool mixToMemory = false;      ///< Sound goes to `Audio::RenderMix` in place of a device.
};

/// The running program: window, systems, scene objects and the frame loop. There is one at a time.
class App {
public:
    /// Throws, with a line that a player can act on, when there is no display or the data folder cannot be written.
    explicit App(AppSettings settings);

    /// Runs the quit hooks, destroys all objects and flushes the preferences.
    ~App();

    /// Runs frames in real time until the window is closed, SIGINT or SIGTERM arrives, or `Quit` is called.
    void Run();

    /// Runs one frame of `seconds`. A scene that was asked for before the very first frame is loaded ahead of it.
    void RunFrame(float seconds, bool draw = true);

    /// Draws the scene as it stands, without advancing it and without showing it.
    void Draw();

    void Resize(int width, int height);

    /// Sends the app to the background or brings it back.
    void SetPaused(bool pause);

    /// Ends `Run` after this frame.
    static void Quit();

    /// Whether `Quit` has been called or the app is ending.
    static bool IsQuitting();

    /// Where saves and preferences live. May be read from any thread.
    static const std::filesystem::path& DataFolder();

    static std::string_view Version();
    static std::string_view Identifier() { return "com.korvo.vornhold"; }

    /// The user's language as a code such as "zh"; "en" when unknown.
    static std::string SystemLanguage();

    /// Shows a web page in the user's browser.
    static void OpenUrl(const std::string& url);

private:
    void HandleWindowEvents();
    void AdvanceTime(float seconds);
    void RunPhysicsSteps();
    void FinishSceneLoad();
    void RunSystems(void (System::*phase)());

    AppSettings settings;
    std::unique_ptr<Window> window;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Stage> stage;
    bool paused = false;
};

}  // namespace Engine
