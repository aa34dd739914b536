#include "engine/platform/app.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/scheduler.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/prefs.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

std::filesystem::path dataFolder;
bool quitting = false;

/// Within each phase of a frame the systems run in this order. The renderer draws before the UI.
std::vector<std::unique_ptr<System>> MakeSystems(const AppSettings& settings) {
    std::vector<std::unique_ptr<System>> systems;
    systems.push_back(Physics::MakeSystem());

    systems.push_back(MakeAnimationSystem());

    systems.push_back(Tween::MakeSystem());
    systems.push_back(Audio::MakeSystem(settings.mixToMemory));
    systems.push_back(MakeRenderSystem());

    systems.push_back(MakeUiSystem());

    return systems;
}

std::filesystem::path PrepareDataFolder(const AppSettings& settings) {
    std::filesystem::path folder = settings.dataFolder;
    if (folder.empty()) {
        const std::unique_ptr<char, void (*)(void*)> usual(SDL_GetPrefPath("", settings.title.c_str()), SDL_free);
        if (!usual) throw std::runtime_error(fmt::format("Cannot make the data folder: {}", SDL_GetError()));
        folder = usual.get();
    }

    const std::filesystem::path probe = folder / ".probe";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) error = Files::WriteSynced(probe, "");
    // On a full disk the saves can still be listed, played and deleted.
    if (error && error != std::errc::no_space_on_device)
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
    std::filesystem::remove(probe, error);
    return std::filesystem::absolute(folder);
}

}  // namespace

App::App(AppSettings chosen) : settings(std::move(chosen)) {
    // A software rasteriser takes and frees megabytes in every frame; handing them back each time costs page faults.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);

    quitting = false;
    dataFolder = PrepareDataFolder(settings);
    Prefs::Open(dataFolder / "preferences.json");
    Random::Seed(settings.seed ? *settings.seed : std::random_device()());
    // A seeded run is to be repeatable, so its clock starts on a whole second: what happens on the clock's seconds,
    // such as the weather's changes, then happens at the same frames in every run.
    const double clock = Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    Time::state = {.wallClockAtStart = settings.seed ? std::floor(clock) : clock};

    window = std::make_unique<Window>(settings);
    stage = std::make_unique<Stage>();
    systems = MakeSystems(settings);
}

App::~App() {
    quitting = true;
    stage->Broadcast([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
    stage->DestroyScene(true);
    stage->Sweep();
    Detail::RunLocalBase::ResetAll();
    Prefs::Flush();

    while (!systems.empty()) systems.pop_back();
    Detail::RunLocalBase::ResetAll();
}

void App::Run() {
    const Seconds period(settings.framesPerSecond > 0 ? 1.0 / settings.framesPerSecond : 0);
    Clock::time_point lastStart = Clock::now();
    std::chrono::time_point<Clock, Seconds> nextStart = lastStart;

    while (!quitting) {
        const Clock::time_point start = Clock::now();
        const auto seconds = static_cast<float>(Seconds(start - std::exchange(lastStart, start)).count());
        if (paused) {
            Time::state.realtime += seconds;
            SDL_WaitEventTimeout(nullptr, 100);
            HandleWindowEvents();
            continue;
        }
        RunFrame(seconds);

        // Counting from the planned start keeps the rate exact; a late frame is not made up for.
        nextStart = std::max<decltype(nextStart)>(nextStart + period, Clock::now());
        std::this_thread::sleep_until(nextStart);
    }
}

void App::RunFrame(float seconds, bool draw) {
    if (Time::FrameCount() == 0) FinishSceneLoad();
    AdvanceTime(seconds);
    HandleWindowEvents();
    Input::Feed::BeginFrame();
    stage->RunStarts();
    RunSystems(&System::BeginFrame);

    RunPhysicsSteps();

    RunSystems(&System::BeforeUpdate);
    stage->RunUpdate();
    Scheduler::Run(Scheduler::Phase::AfterUpdate);
    RunSystems(&System::Animate);
    stage->RunLateUpdate();
    RunSystems(&System::EndFrame);

    if (draw) {
        Draw();
        window->Present();
    }
    Scheduler::Run(Scheduler::Phase::EndOfFrame);
    stage->Sweep();
    FinishSceneLoad();
}

void App::Draw() {
    RunSystems(&System::Draw);
}

void App::Resize(int width, int height) {
    window->Resize(width, height);
}

void App::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    if (pause) Input::Feed::LoseFocus();
    Audio::SetSuspended(pause);
    stage->Broadcast([pause](Behaviour& behaviour) { behaviour.OnAppPause(pause); });
    Prefs::Flush();
}

void App::HandleWindowEvents() {
    const Window::News news = window->Poll();
    if (news.lostFocus) {
        Input::Feed::LoseFocus();
        Prefs::Flush();
    }
    if (news.inBackground) SetPaused(*news.inBackground);
    if (news.closed) Quit();
}

void App::AdvanceTime(float seconds) {
    Time::State& time = Time::state;
    ++time.frameCount;
    time.realtime += seconds;
    // Only game time is held back on a long frame, so that the game cannot jump; real time is real.
    time.unscaledDelta = seconds;
    time.delta = std::min(seconds, Time::longestFrame) * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
}

void App::RunPhysicsSteps() {
    Time::State& time = Time::state;
    time.inPhysicsStep = true;
    while (time.physicsNow + Time::physicsStep <= time.now) {
        time.physicsNow += Time::physicsStep;
        stage->RunPhysicsStep();
        RunSystems(&System::StepPhysics);
    }
    time.inPhysicsStep = false;
}

void App::FinishSceneLoad() {
    Scene::FinishLoad([this] {
        Time::state.sceneLoadedAt = Time::state.now;
        Input::Feed::ResetVirtualControls();
        RunSystems(&System::OnSceneChange);
    });
}

void App::RunSystems(void (System::*phase)()) {
    for (const auto& system : systems) Guarded("the frame loop", [&] { (*system.*phase)(); });
}

void App::Quit() {
    quitting = true;
}

bool App::IsQuitting() {
    return quitting;
}

const std::filesystem::path& App::DataFolder() {
    return dataFolder;
}

std::string_view App::Version() {
    return APP_VERSION;
}

std::string App::SystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void App::OpenUrl(const std::string& url) {
    // A run without a display has nobody to show the page to.
    if (Window::IsOffscreen()) return Log::Info("Not opening {}", url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace Engine
