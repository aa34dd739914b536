/*
 * Starts the raft game afresh for each pair of quality and situation, lets it run untimed, then
 * times frames one by one to report their median. The quality is stored before the scenes load,
 * while the weather and the extra building go through instances used only after the game scene has
 * loaded.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/launch.h"
#include "engine/platform/prefs.h"
#include "engine/render/graphics.h"
#include "raft/building/building.h"
#include "raft/items/item_use.h"
#include "raft/world/weather_controller.h"
#include "support/app_driver.h"

namespace {

using namespace Engine;
using Raft::ItemType;

enum Situation { fairWeather, storm, hundredBuilt };

// Lays 70 floors in rows of 7, and a wall on each of the last 30, which makes the hundred. Tile 40
// lies at x = 6, z = 18, with its wall at x = 7.5.
void BuildVillage() {
    for (int tile = 0; tile < 70; ++tile) {
        const Vector3 place(3 * (tile % 7 - 3), 0, 3 * (tile / 7 + 1));
        Raft::Building::instance->Place(Raft::BuildUseOf(ItemType::FLOOR)->object, place, 0);
        if (tile >= 40)
            Raft::Building::instance->Place(Raft::BuildUseOf(ItemType::WALL)->object, place + Axis::right * 1.5f, 90);
    }
}

/// Whole frames of the raft game at 1280 x 720 while the player turns round. The target is a median below 12 ms on the
/// lowest quality, without a graphics card.
void RaftFrame(benchmark::State& state) {
    Testing::AppDriver driver;
    driver.StartApp();
    Launcher::Install({});
    Prefs::SetInt("quality", static_cast<int>(state.range(0)));
    driver.LoadScene("Menu");
    driver.LoadScene("Game");
    if (state.range(1) == storm) Raft::WeatherController::instance->type = Raft::WeatherType::STORM;
    if (state.range(1) == hundredBuilt) BuildVillage();
    Raft::WeatherController::instance->isReady = true;
    driver.RunFor(21);

    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Raft::PlayerTransform().Rotate({0, 1, 0});
        driver.TheApp().RunFrame(driver.frameTime);
        // Must come before the clock is read, or graphics work still under way would be missing
        // from the frame's time.
        Graphics::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // With 360 frames this is index 180, the upper of the two middle values.
    state.counters["medianMs"] = times[times.size() / 2];
    state.counters["drawCalls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}
// At one degree a frame, 360 iterations make a full turn, so each row sees every direction once.
BENCHMARK(RaftFrame)
    ->ArgNames({"quality", "situation"})
    ->Args({1, fairWeather})
    ->Args({1, storm})
    ->Args({1, hundredBuilt})
    ->Args({3, fairWeather})
    ->Iterations(360)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
