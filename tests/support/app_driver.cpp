/*
 * Owns the app's life in a temporary folder and advances it one fixed frame at a time. Input is
 * fed first and then followed by frames in which the app can react, so taps, drags and key presses
 * are built from the same few steps. Nothing here runs frames unless `StartApp` has made an app.
 */
#include "support/app_driver.h"

#include <cstdlib>

#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace Testing {

using namespace Engine;

AppDriver::AppDriver() {
    std::string folder = std::filesystem::temp_directory_path() / ("vornhold-" + std::string(6, 'X'));
    // `mkdtemp` replaces the six X in place, so `folder` holds the real name afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a temporary folder");
    settings.dataFolder = folder;
    settings.framesPerSecond = 0;
    settings.seed = 1;
    settings.mixToMemory = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A test that is told to stop should not turn that into a quit request that nobody reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
}

AppDriver::~AppDriver() {
    // The app stops first, so that it is no longer using the folder when that is removed.
    StopApp();
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder(), ignored);
}

void AppDriver::StartApp() {
    app = std::make_unique<App>(settings);
    OnAppStarted();
}

void AppDriver::RestartApp() {
    StopApp();
    StartApp();
}

void AppDriver::BuildScene(std::function<void()> build) {
    Scene::Register({"Test", std::move(build)});
    LoadScene("Test");
}

void AppDriver::LoadScene(std::string_view name) {
    Scene::Load(name);
    RunFrames(Time::FrameCount() == 0 ? 1 : 2);
}

void AppDriver::RunFrames(int count) {
    // With an interval of 120, the frame that starts at a count of 119 is the first one drawn.
    for (int i = 0; i < count; ++i) app->RunFrame(frameTime, (Time::FrameCount() + 1) % drawInterval == 0);
}

void AppDriver::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / frameTime));
}

bool AppDriver::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame and once after the last: 10 seconds at 1/60 allow
    // 600 frames, and a condition that already holds costs none.
    for (int left = RoundToInt(seconds / frameTime); !done(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void AppDriver::PressFinger(Vector2 position, int finger) {
    if (HasJustAppeared(position)) RunFrames();
    // The position is remembered because `LiftFinger` takes none and lifts where the finger was
    // last. `finger` indexes an array of ten, so it must be 0 to 9.
    Input::Feed::TouchDown(finger, fingers[finger] = position);
    RunFrames();
}

void AppDriver::MoveFinger(Vector2 position, int finger) {
    Input::Feed::TouchMove(finger, fingers[finger] = position);
    RunFrames();
}

void AppDriver::LiftFinger(int finger) {
    Input::Feed::TouchUp(finger, fingers[finger]);
    RunFrames();
}

void AppDriver::TapAt(Vector2 position, int finger) {
    PressFinger(position, finger);
    RunFrames();
    LiftFinger(finger);
    RunFrames();
}

void AppDriver::Drag(Vector2 from, Vector2 to, float seconds, int finger) {
    PressFinger(from, finger);
    // At least one step, so that even a drag of no duration arrives at `to`. A quarter of a second
    // at 1/60 gives 15 moves.
    const int steps = std::max(1, RoundToInt(seconds / frameTime));
    for (int step = 1; step <= steps; ++step) MoveFinger(Lerp(from, to, static_cast<float>(step) / steps), finger);
    LiftFinger(finger);
}

void AppDriver::HoldKey(Key key) {
    Input::Feed::KeyChange(key, true);
    RunFrames();
}

void AppDriver::ReleaseKey(Key key) {
    Input::Feed::KeyChange(key, false);
    RunFrames();
}

void AppDriver::PressKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

std::filesystem::path AppDriver::Screenshot(std::string_view name) {
    const auto file = Resources::Folder().parent_path() / "screenshots" / (std::string(name) + ".png");
    std::filesystem::create_directories(file.parent_path());
    // Drawn on demand, since the latest frame may have been one that `RunFrames` did not draw.
    app->Draw();
    if (!Graphics::SaveScreenshot(file)) throw std::runtime_error("Cannot write " + file.string());
    return file;
}

}  // namespace Testing
