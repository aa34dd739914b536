#include <benchmark/benchmark.h>

#include "engine/render/graphics.h"
#include "scenes/widgets/widgets.h"
#include "support/app_driver.h"

namespace {

using namespace Scenes::Widgets;

/// A frame with the fullest screen that the games have, a backpack of 66 slots, while a finger rests on it.
void FullBackpack(benchmark::State& state) {
    const bool draw = state.range(0);
    Testing::AppDriver driver;
    driver.StartApp();
    driver.BuildScene([] {
        const auto window = MakeCanvas("Canvas").Window("Backpack", "背包", 1000, maxWindowHeight);
        const auto grid = window.body.ScrollGrid("Slots", Fill());
        for (int i = 0; i < 66; ++i) {
            const auto slot = grid.content.Slot("Slot", Sized(72, 72));
            slot.icon->SetSprite(SpriteOf(i % 2 ? Icon::food : Icon::coin));
            slot.label->SetText(std::to_string(i));
        }
    });
    driver.PressFinger({640, 360});
    for (auto _ : state) driver.TheApp().RunFrame(driver.frameTime, draw);
    if (draw) state.counters["drawCalls"] = Engine::Graphics::Stats().drawCalls;
}
BENCHMARK(FullBackpack)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
