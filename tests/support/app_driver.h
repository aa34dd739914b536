#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/app.h"

namespace Engine {
class SceneObject;
}

namespace Testing {

/// Runs the real app without a display, on a fixed frame time, with a seed and a data folder of its own, and plays it
/// through injected input. Tests get it through `AppTest`; benchmarks use it directly.
class AppDriver {
public:
    Engine::AppSettings settings;  ///< For the next `StartApp`.
    float frameTime = 1.f / 60;

    /// Drawing is by far the slowest part of a frame and changes nothing, so only every so-manyth frame is drawn.
    int drawInterval = 120;

    AppDriver();
    virtual ~AppDriver();

    void StartApp();

    /// Quits as closing the window does. The data folder stays, so a new start finds the saves.
    void StopApp() { app.reset(); }
    void RestartApp();
    Engine::App& TheApp() { return *app; }
    const std::filesystem::path& DataFolder() const { return settings.dataFolder; }

    /// Loads a scene made by `build` and runs its first frame.
    void BuildScene(std::function<void()> build);

    /// Loads one of the registered scenes and runs its first frame.
    void LoadScene(std::string_view name);

    void RunFrames(int count = 1);
    void RunFor(float seconds);

    /// False when `done` has not come true within `seconds` of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    // Positions are pixels from the lower left corner. Each call runs the frames that its input takes.

    /// As a player does, it waits a frame when the UI there has only just appeared, which a finger that came down at
    /// once could not have seen.
    void PressFinger(Engine::Vector2 position, int finger = 0);
    void MoveFinger(Engine::Vector2 position, int finger = 0);
    void LiftFinger(int finger = 0);
    void TapAt(Engine::Vector2 position, int finger = 0);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, float seconds = .25f, int finger = 0);
    void HoldKey(Engine::Key key);
    void ReleaseKey(Engine::Key key);
    void PressKey(Engine::Key key);

    // UI objects go by name, or by names such as "Pause/Close", each at any depth below the one before. Only those
    // that are switched on count, and of several the first that is not covered. These calls throw when there is none.
    Engine::SceneObject& FindUi(std::string_view name);
    bool IsUiShown(std::string_view name);
    /// Of its middle.
    Engine::Vector2 UiPosition(std::string_view name);
    /// That of the first text at or below the object.
    std::string UiText(std::string_view name);
    /// Every text that is switched on and not transparent, from back to front.
    std::vector<std::string> ShownTexts();

    /// Scrolls the object into view and taps it with a real touch. Throws when a player could not.
    void TapUi(std::string_view name, int finger = 0);
    void TapUi(Engine::SceneObject& target, int finger = 0);
    /// Taps an input field, erases its text and types another.
    void TypeInto(std::string_view name, std::string_view text);
    /// A line for each text that overflows its rectangle and each text or control that is not wholly on the screen.
    std::vector<std::string> UiProblems();

    /// Draws the scene and saves it as "screenshots/<name>.png" in the build folder.
    std::filesystem::path Screenshot(std::string_view name);

protected:
    /// Called by `StartApp` before the first frame, to register scenes and resources.
    virtual void OnAppStarted() {}

private:
    static bool HasJustAppeared(Engine::Vector2 position);

    std::unique_ptr<Engine::App> app;
    Engine::Vector2 fingers[10]{};
};

}  // namespace Testing
