// A walk through a new survival world with its creatures, at 1280x720 and at each quality preset: offscreen, where the
// frame without drawing is timed apart, and in a real window, where each frame is timed whole, buffer swap included.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numbers>

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "player/player_manager.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"
#include "shell/root/vornhold.h"
#include "support/app_driver.h"
#include "tables/config_debug.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "worldgen/chunk_generator.h"

namespace {

using namespace Engine;
using namespace Vornhold;
using Clock = std::chrono::steady_clock;

constexpr int walkSeconds = 65;  ///< Takes in two autosaves and a shower.
constexpr int framesPerSecond = 60;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Of the main thread's own processor time: on a busy machine the clock on the wall also counts the waits for a turn.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kilobytes;
    return kilobytes / 1024;
}

class TimedApp : public Testing::AppDriver {
public:
    std::vector<double> whole, withoutDrawing;          ///< Milliseconds of each frame.
    std::vector<double> wholeWork, workWithoutDrawing;  ///< The main thread's processor milliseconds of each frame.

    /// In a window on the display, rather than offscreen.
    explicit TimedApp(bool inWindow = false) {
        if (inWindow) unsetenv("SDL_VIDEODRIVER");
        Log::SetSink([](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) fmt::print(stderr, "{}\n", text);
        });
    }

    void Launch(const Launcher::Options& options, float renderDistance) {
        StartApp();
        Prefs::SetFloat("RenderDistance", renderDistance);
        CConfigDebug::Instance().immortality = true;
        Launcher::Install(options);
        Launcher::OpenFirstScene(options);
    }

    /// Gives the milliseconds that the loading screen would stand at 60 frames a second.
    double EnterWorld(float renderDistance) {
        Launch({.world = "Walk"}, renderDistance);
        CVornhold::Instance()->SetFirstStartHelpShown();
        double loading = 0;
        while (CGameController::IsNull() || Game().IsLoading())
            loading += std::max(TimeFrame(), 1000.0 / framesPerSecond);
        whole.clear();
        withoutDrawing.clear();
        wholeWork.clear();
        workWithoutDrawing.clear();
        return loading;
    }

    double TimeFrame() {
        const Clock::time_point start = Clock::now();
        const double startWork = ThreadMilliseconds();
        TheApp().RunFrame(frameTime, false);
        withoutDrawing.push_back(MillisecondsSince(start));
        workWithoutDrawing.push_back(ThreadMilliseconds() - startWork);
        TheApp().Draw();
        Graphics::Finish();
        wholeWork.push_back(ThreadMilliseconds() - startWork);
        return whole.emplace_back(MillisecondsSince(start));
    }

    /// A frame as the game runs it in its window: drawn and swapped onto the screen.
    double TimeShownFrame() {
        const Clock::time_point start = Clock::now();
        const double startWork = ThreadMilliseconds();
        TheApp().RunFrame(frameTime, true);
        wholeWork.push_back(ThreadMilliseconds() - startWork);
        return whole.emplace_back(MillisecondsSince(start));
    }
};

/// Seconds from the start of the walk at which it turns, and by how many degrees to the right.
constexpr std::array<std::pair<int, float>, 4> walkTurns{{{14, 50.f}, {27, -80.f}, {40, 60.f}, {52, -35.f}}};
constexpr float walkSpeed = 4.3f;  ///< Metres a second, the player's own pace.
/// From the top of the surface block to the body's centre, with the rest that a body keeps above the ground.
constexpr float standHeight = .5f + CPlayerManager::halfHeightVec.y + .01f;

/// Walks a route that hangs only on the frame and the generated ground, so that every build stands in the same places
/// at the same frames whatever its creatures, its aim assist or its controller do: ahead at walking pace from where the
/// world puts the player, turning at fixed times. The walking key stays pressed, so the controller sweeps as it walks;
/// each frame then starts from the route again. With `WALK_ROUTE_OUT` set, each frame's place before and after the
/// frame goes to that file.
template <class TimeOneFrame>
void WalkAhead(benchmark::State& state, TimedApp& run, TimeOneFrame timeFrame) {
    Transform& player = *Game().playerTransform;
    const CChunkGenerator& ground = Game().world->chunkRecycler->ActualChunkGenerator();
    const char* routeFile = std::getenv("WALK_ROUTE_OUT");
    std::ofstream route = routeFile ? std::ofstream(routeFile) : std::ofstream();
    Vector3 place = player.Position();
    float heading = player.EulerAngles().y;
    Input::Feed::KeyChange(Key::W, true);
    for (auto _ : state) {
        const auto frame = static_cast<int>(run.whole.size());
        if (frame % framesPerSecond == 0) {
            if (Game().paused()) Game().menuManager->CloseCurrentMenu();
            for (const auto& [second, degrees] : walkTurns)
                if (frame == second * framesPerSecond) heading += degrees;
        }
        // Sines of the C library rather than the engine's rotations, so that the route is the same in any build.
        const double radians = heading * std::numbers::pi / 180;
        place.x += static_cast<float>(std::sin(radians)) * walkSpeed / framesPerSecond;
        place.z += static_cast<float>(std::cos(radians)) * walkSpeed / framesPerSecond;
        const int column[] = {static_cast<int>(std::nearbyint(place.x)), static_cast<int>(std::nearbyint(place.z))};
        place.y = static_cast<float>(ground.GetTerrainHeight(column[0], column[1])) + standHeight;
        player.SetPositionAndRotation(place, Euler({0, heading, 0}));
        timeFrame();
        if (route.is_open()) {
            const Vector3 after = player.Position();
            route << fmt::format("{} {:.6f} {:.6f} {:.6f} {:.6f} {:.6f} {:.6f}\n", frame, place.x, place.y, place.z,
                                 after.x, after.y, after.z);
        }
    }
}

void Walk(benchmark::State& state) {
    ResetPeakMemory();
    TimedApp run;
    const double loading = run.EnterWorld(static_cast<float>(state.range()));
    WalkAhead(state, run, [&] { run.TimeFrame(); });
    run.Screenshot(fmt::format("bench_walk_{}", state.range()));

    state.counters["median_ms"] = Percentile(run.whole, 50);
    state.counters["p99_ms"] = Percentile(run.whole, 99);
    state.counters["worst_ms"] = Percentile(run.whole, 100);
    state.counters["p99_undrawn_ms"] = Percentile(run.withoutDrawing, 99);
    state.counters["median_work_ms"] = Percentile(run.wholeWork, 50);
    state.counters["median_undrawn_work_ms"] = Percentile(run.workWithoutDrawing, 50);
    state.counters["p99_undrawn_work_ms"] = Percentile(run.workWithoutDrawing, 99);
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["playable_s"] = loading / 1000;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

/// The same walk in a window of 1280x720 on the display, without a cap on the frame rate.
void WindowWalk(benchmark::State& state) {
    TimedApp run(true);
    run.EnterWorld(static_cast<float>(state.range()));
    WalkAhead(state, run, [&] { run.TimeShownFrame(); });

    state.counters["median_ms"] = Percentile(run.whole, 50);
    state.counters["p99_ms"] = Percentile(run.whole, 99);
    state.counters["worst_ms"] = Percentile(run.whole, 100);
    state.counters["median_work_ms"] = Percentile(run.wholeWork, 50);
    state.counters["p99_work_ms"] = Percentile(run.wholeWork, 99);
}

/// The heap after 1, 5 and 10 km, and then after the 5th and the 20th load of that world. Each figure of the walk is
/// taken once the world has caught up with it, since the chunks loaded and queued at one moment or another differ by
/// tens of megabytes; beside it stand the chunks loaded and those waiting in the pool.
void Memory(benchmark::State& state) {
    const auto heapMegabytes = [] {
        return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
    };
    for (auto _ : state) {
        TimedApp run;
        run.EnterWorld(30);
        const CWorld& world = *Game().world;
        const auto hover = [&](int decimetres) {
            if (Game().paused()) Game().menuManager->CloseCurrentMenu();
            Game().playerTransform->SetPosition({0, 45, static_cast<float>(decimetres) / 10});
            Game().playerManager->Freeze();
            run.RunFrames();
            // Offscreen the driver lets go of what a drawn frame used only once that frame has been finished, which in
            // a window the buffer swap brings about; unfinished, it kept tens of megabytes more after 10 km.
            Graphics::Finish();
        };
        const auto measure = [&](int decimetres) {
            // A second for the chunks left behind to go back to the pool, then as long as the queues take.
            for (int frame = 0; frame < framesPerSecond || (world.HasPendingWork() && frame < 20 * framesPerSecond);
                 ++frame)
                hover(decimetres);
            const std::string at = fmt::format("{}km_", decimetres / 10'000);
            state.counters[at + "MB"] = heapMegabytes();
            state.counters[at + "chunks"] = static_cast<double>(world.currentChunks.size());
            state.counters[at + "pooled"] = world.chunkRecycler->UnusedChunks();
        };
        for (int decimetres = 1; decimetres <= 100'000; ++decimetres) {
            hover(decimetres);
            if (decimetres == 10'000 || decimetres % 50'000 == 0) measure(decimetres);
        }

        for (int load = 1; load <= 20; ++load) {
            Game().GoToMainMenu();
            run.RunFor(1);
            Launcher::OpenFirstScene({.world = "Walk"});
            run.RunFor(5);
            if (load % 15 == 5) state.counters[fmt::format("{}loads_MB", load)] = heapMegabytes();
        }
    }
}

void FirstScene(benchmark::State& state) {
    for (auto _ : state) {
        TimedApp run;
        const Clock::time_point start = Clock::now();
        run.Launch({}, 30);
        run.TimeFrame();
        state.SetIterationTime(MillisecondsSince(start) / 1000);
    }
}

BENCHMARK(FirstScene)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Walk)
    ->ArgName("distance")
    ->Arg(30)
    ->Arg(80)
    ->Arg(140)
    ->Iterations(walkSeconds* framesPerSecond)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowWalk)
    ->ArgName("distance")
    ->Arg(30)
    ->Arg(80)
    ->Arg(140)
    ->Iterations(walkSeconds* framesPerSecond)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
