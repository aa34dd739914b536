#include <benchmark/benchmark.h>

#include "fixtures/generated_world.h"
#include "shell/saves/serialized_chunk.h"
#include "world/chunks/chunk.h"
#include "worldgen/chunk_generator.h"

namespace {

using namespace Vornhold;

/// Whatever the seed, the ground at the world's origin is some 30 blocks high, so this chunk is full. It is also the
/// costliest one, with its stone and ores.
constexpr CPosition3 kFullChunk(0, 0, 0);

struct Bench : Testing::AppDriver, Testing::GeneratedWorld {
    Bench() : GeneratedWorld(static_cast<AppDriver&>(*this)) {
        StartApp();
        Open();
    }
    ~Bench() override { StopApp(); }

    CChunk& Make(GeneratorStatus status) {
        Generator().CreateChunkContent(kFullChunk, ESource::WorldGenerator, status);
        return *world->GetChunkByChunkPosition(kFullChunk);
    }

    /// Writes nothing, which removing a chunk that wants saving would.
    void Discard(CChunk& chunk) {
        world->store = nullptr;
        world->RemoveChunk(chunk);
        world->store = &*store;
    }
};

void MakeFullChunk(benchmark::State& state, GeneratorStatus status) {
    Bench bench;
    bench.world->RemoveChunk(bench.Make(GeneratorStatus::NotGenerated));
    for (auto _ : state) {
        CChunk& chunk = bench.Make(status);
        state.PauseTiming();
        if (!chunk.Full()) state.SkipWithError("the chunk is not full");
        bench.Discard(chunk);
        state.ResumeTiming();
    }
}

/// Budget: 0.2 ms.
void GenerateFullChunk(benchmark::State& state) {
    MakeFullChunk(state, GeneratorStatus::NotGenerated);
}

/// Budget: 0.3 ms, from opening the file to the last block placed.
void LoadFullChunk(benchmark::State& state) {
    MakeFullChunk(state, GeneratorStatus::Generated);
}

/// The worker's share of a chunk's save, without the disk.
void CompressFullChunk(benchmark::State& state) {
    Bench bench;
    const CSerializedChunk record(bench.Make(GeneratorStatus::NotGenerated).CreateSaveData(), true,
                                  CompressionMethod::ZL4);
    for (auto _ : state) benchmark::DoNotOptimize(record.Serialize());
}

BENCHMARK(GenerateFullChunk)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadFullChunk)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompressFullChunk)->Unit(benchmark::kMicrosecond);

}  // namespace
