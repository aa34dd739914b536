#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "fixtures/block_world_rig.h"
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

/// Processor time of this thread, so that other programs do not show up as a slow frame.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Target: under 3 ms with 1,200 requests, which a leap at the largest render distance queues. The time is that of the
/// slowest frame until the queues are empty.
void WorstPumpFrame(benchmark::State& state) {
    Terrain terrain(8);
    int x = 5;
    for (auto _ : state) {
        terrain.StandOnGround(x += 80, 5);
        terrain.recycler->OnUpdate();
        state.counters["requests"] = terrain.world->QueuedGenerationRequests();

        double worst = 0;
        while (terrain.world->HasPendingWork()) {
            const double start = ThreadSeconds();
            terrain.world->OnUpdate();
            worst = std::max(worst, ThreadSeconds() - start);
            terrain.recycler->OnUpdate();
        }
        state.SetIterationTime(worst);
    }
    state.counters["chunks"] = static_cast<double>(terrain.world->currentChunks.size());
}
BENCHMARK(WorstPumpFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
