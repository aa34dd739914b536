#include <benchmark/benchmark.h>

#include "app/launch.h"
#include "creatures/enemy_npc.h"
#include "creatures/npc_manager.h"
#include "engine/animation/model.h"
#include "engine/resources/resources.h"
#include "scenes/creatures/body_reach.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"
#include "shell/root/vornhold.h"
#include "support/app_driver.h"
#include "tables/config_debug.h"
#include "world/chunks/world.h"
#include "worldgen/level_generator.h"

namespace {

using namespace Engine;
using namespace Vornhold;

/// A new survival world at night, without creatures, and never drawn.
struct Night : Testing::AppDriver {
    Night() {
        drawInterval = INT32_MAX;
        StartApp();
        Launcher::Install({});
        CConfigDebug& debug = CConfigDebug::Instance();
        debug.immortality = debug.noGenerateEnemies = debug.noWeather = debug.readOnly = true;
        debug.dayNight.enabled = debug.dayNight.nonstopNight = true;

        LoadScene("MainMenu");
        CVornhold::Instance()->SetNewGame(EGameMode::SurvivalMode, "Bench", ETexturePack::Normal);
        CVornhold::Instance()->SetFirstStartHelpShown();
        LoadScene("MainGame");
        const auto isReady = [] { return !Game().IsLoading() && !Game().world->HasPendingWork(); };
        if (!RunUntil(isReady, 60)) throw std::runtime_error("The level was never built");
        Game().menuManager->packInterval = 1'000'000;
        Game().levelGenerator->SetChunkVisibility(5);  // Only to raise the limit.
    }

    /// All kinds in turn, all on the move: the enemies come for the player, and the animals walk.
    void Populate(int count) {
        CNpcManager& npcs = *Game().npcManager;
        while (!npcs.NpcList().empty()) npcs.NpcList().back()->Remove();

        const auto kinds = CConfigNPC::NpcGeneratorData();
        while (std::ssize(npcs.NpcList()) < count) {
            const Vector2 offset = Normalized(Random::InsideUnitCircle()) * Random::Range(8.f, 18.f);
            const CPosition3 cell(Game().playerTransform->Position() + Vector3(offset.x, 0, offset.y));
            const Vector3 place(cell.x, Game().world->GetHighestBlockHeight(cell.x, cell.z) + 1, cell.z);
            const ENpcType type = kinds[npcs.NpcList().size() % kinds.size()].first;
            CNpcBase* npc = npcs.GenerateNPC(type, place, {.ignoreConditions = true});
            if (npc)
                npc->SetMovingState(dynamic_cast<CEnemyNpc*>(npc) ? EMovingState::Following : EMovingState::Walking);
        }
    }
};

/// A whole frame at 60 a second, drawing aside. The creatures cost the difference between the two rows.
void FrameWithCreatures(benchmark::State& state) {
    constexpr int framesPerChase = 600;
    Night night;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % framesPerChase == 0) {
            state.PauseTiming();
            night.Populate(static_cast<int>(state.range(0)));
            state.ResumeTiming();
        }
        night.RunFrames();
    }
    if (Game().paused()) state.SkipWithError("The game was paused");
}
BENCHMARK(FrameWithCreatures)->Arg(0)->Arg(60)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// How far each kind reaches from its axis, at rest and through its clips: measured when a world is entered.
void BodyReachOfEveryKind(benchmark::State& state) {
    Testing::AppDriver app;
    app.StartApp();
    std::vector<std::shared_ptr<Model>> models;
    for (int type = 1; type <= static_cast<int>(ENpcType::Camel); ++type)
        models.push_back(Resources::Load<Model>("Models/Creatures/" + ToString(static_cast<ENpcType>(type))));
    for (auto _ : state) {
        for (const auto& model : models) benchmark::DoNotOptimize(Scenes::MeasureBodyReach(*model));
    }
}
BENCHMARK(BodyReachOfEveryKind)->Unit(benchmark::kMillisecond);

}  // namespace
