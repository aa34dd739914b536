#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "fixtures/block_world_rig.h"
#include "world/meshing/chunk_shading.h"
#include "world/utility.h"
#include "worldgen/chunk_generator.h"

namespace {

using namespace Vornhold;

struct Terrain : Testing::BlockWorldRig, Testing::AppDriver {
    explicit Terrain(int radius) {
        StartApp();
        OpenWorld(*this);
        world->store = nullptr;
        GenerateTerrain(radius);
        while (world->HasPendingWork()) world->OnUpdate();
    }
};

/// Target: under 0.4 ms. The ray makes the collider build its search tree.
void MeshSurfaceChunk(benchmark::State& state) {
    Terrain terrain(2);
    std::vector<CChunk*> surface;
    for (const CPosition2 column : CUtility::GetNearPositionsToRange({}, 1)) {
        surface.push_back(terrain.world->GetHighestBlock(column.x * 10 + 5, column.y * 10 + 5)->chunk);
        surface.push_back(terrain.world->GetChunkByChunkPosition(surface.back()->position, CPosition3::down));
    }
    std::erase_if(surface, [](const CChunk* chunk) { return !chunk || chunk->Empty() || chunk->Full(); });

    std::size_t next = 0;
    for (auto _ : state) {
        CChunk& chunk = *surface[next++ % surface.size()];
        chunk.UpdateNext();
        terrain.world->UpdateChunksInQueue();
        benchmark::DoNotOptimize(Engine::Physics::Raycast(chunk.Center() + Engine::Axis::up * 6.f, Engine::Axis::down));
    }
    state.counters["chunk_bytes"] = sizeof(CChunk);
}
BENCHMARK(MeshSurfaceChunk)->Unit(benchmark::kMillisecond);

/// The seconds that the world takes in each frame after some leaps at the largest render distance, each of which queues
/// about 1,200 requests.
std::vector<double> TimePumpFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Terrain terrain(8);
    std::vector<double> frames;
    for (int leap = 1; leap <= 4; ++leap) {
        terrain.StandOnGround(5 + 80 * leap, 5);
        terrain.recycler->OnUpdate();
        state.counters["requests"] = terrain.world->QueuedGenerationRequests();
        while (terrain.world->HasPendingWork()) {
            const auto start = Clock::now();
            terrain.world->OnUpdate();
            frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            terrain.recycler->OnUpdate();
        }
    }
    state.counters["chunks"] = static_cast<double>(terrain.world->currentChunks.size());
    return frames;
}

/// Target: under 3 ms. The same seeded run is repeated and each frame counts with its best time, so that other
/// programs do not show up as a slow frame.
void WorstPumpFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> best = TimePumpFrames(state);
        for (int run = 0; run < 3; ++run) {
            const std::vector<double> frames = TimePumpFrames(state);
            for (std::size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], frames.at(i));
        }
        state.SetIterationTime(std::ranges::max(best));
    }
}
BENCHMARK(WorstPumpFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// A step into the next chunk column at the largest render distance, where the streamer asks again for every column
/// of the square. The queues are served between the steps, untimed, so that each step meets settled ground.
void StepIntoNewColumn(benchmark::State& state) {
    Terrain terrain(14);
    int column = 0;
    for (auto _ : state) {
        state.PauseTiming();
        terrain.StandOnGround(5 + 10 * (++column % 2), 5);
        state.ResumeTiming();
        terrain.recycler->OnUpdate();
        state.PauseTiming();
        while (terrain.world->HasPendingWork()) terrain.world->OnUpdate();
        state.ResumeTiming();
    }
    state.counters["chunks"] = static_cast<double>(terrain.world->currentChunks.size());
}
BENCHMARK(StepIntoNewColumn)->Iterations(20)->Unit(benchmark::kMillisecond);

/// The worst frame after the player digs a block of the ground at the corner of four chunk columns, and after the
/// block is put back: the chunks around are meshed again and shaded anew. Each time counts with the best of three
/// tries, as above.
void DigBesideNeighbours(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Terrain terrain(4);
    terrain.drawInterval = 1 << 30;
    const CPosition3 cell(9, terrain.world->GetHighestBlockHeight(9, 9), 9);
    const EBlockType type = terrain.TypeAt(cell);
    const auto isSettled = [&] {
        return !terrain.world->HasPendingWork() && std::ranges::none_of(terrain.world->currentChunks, [](auto& entry) {
            return entry.second->object->template Require<CChunkShading>().IsEnabled();
        });
    };
    // Chunks far off wait a few frames before they shade the ground that came in beside them.
    for (int frame = 0; frame < 1000 && !isSettled(); ++frame) terrain.RunFrames();

    int frames = 0;
    const auto worstFrameAfter = [&](auto change) {
        change();
        double worst = 0.;
        for (int frame = 0; frame < 100 && (frame == 0 || !isSettled()); ++frame, ++frames) {
            const auto start = Clock::now();
            terrain.RunFrames();
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return worst;
    };

    for (auto _ : state) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const double dug = worstFrameAfter([&] { terrain.Dig(cell); });
            const double placed = worstFrameAfter([&] { terrain.Place(type, cell); });
            best = std::min(best, std::max(dug, placed));
        }
        state.SetIterationTime(best);
    }
    state.counters["frames"] = frames / (6. * static_cast<double>(state.iterations()));
}
BENCHMARK(DigBesideNeighbours)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// One picture of generated ground, from the player's eyes, at a streaming radius.
void DrawTerrain(benchmark::State& state) {
    const int radius = static_cast<int>(state.range(0));
    Terrain terrain(radius);
    terrain.player->object->AddComponent<Engine::Camera>().farClip = 10.f * static_cast<float>(radius);

    for (auto _ : state) {
        terrain.player->Rotate({0.f, 37.f, 0.f});
        terrain.TheApp().Draw();
        benchmark::DoNotOptimize(Engine::Graphics::CaptureScreen());
    }
    for (const auto& [key, chunk] : terrain.world->currentChunks) {
        if (const auto& mesh = chunk->meshRenderer->mesh) state.counters["quads"] += mesh->VertexCount() / 4.0;
    }
}
BENCHMARK(DrawTerrain)->Arg(4)->Arg(8)->Iterations(40)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
