/*
 * Drives the queues that generate, read, mesh and save chunks, and checks their results through
 * the world, the recorded host and the fake store. A test prepares blocks, files or store faults,
 * queues origins, and then lets RunFrames or Settle work the queues off. Flags such as holdWrites,
 * diskFull and unreadable stop the work at a chosen point, so the order of steps around them is
 * the test. The player's position decides both the order of service and which chunks count as
 * buried, so tests that depend on it set it before the queues run.
 */
#include "tables/config_debug.h"
#include "world/world_test.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {
namespace {

using enum EBlockType;
using enum GeneratorStatus;
using SaveState = CChunk::SaveState;
using testing::ElementsAre;

class Queues : public WorldTest {
protected:
    // The status travels with the request. Generated asks for a chunk with a stored file, while
    // the default asks for one with no record yet.
    void Request(CPosition3 origin, GeneratorStatus status = NotGenerated) {
        world->AddPositionToGenerateQueue(origin, ESource::WorldGenerator, status, recycler->ActualChunkGenerator());
    }

    /// A saved chunk that is not loaded, with gold in its first cell.
    void StoreChunk(CPosition3 origin) {
        // The two lists run in parallel, cell by block. Cells are local to the chunk, so the same
        // record fits any origin.
        store.files[origin] = {{CPosition3::zero}, {SBlockInfo{Gold}}, true};
        world->SetChunkGeneratorStatus(origin, Generated);
    }

    // Writes to local cell (1, 1, 1), clear of the gold that StoreChunk puts in (0, 0, 0). A file
    // that merged both therefore holds two blocks.
    void SpillLeavesInto(CPosition3 origin) {
        world->CreateBlock(Leafs1, origin + CPosition3::one, {}, ESource::TreeGenerator);
    }

    /// How a chunk counts as buried: farther than 10 by the queue's measure, under a chunk that blocks sight, and
    /// with a chunk that blocks sight first on the ray from its centre toward the player.
    bool BuriedByTheRay(CPosition3 origin) const {
        // A missing chunk does not block sight.
        const auto blocksSight = [](const CChunk* chunk) { return chunk && (chunk->Solid() || chunk->Hidden()); };
        const Engine::Vector3 center = origin.ToVector3() + 5.f;
        const Engine::Vector3 offset = player->Position() - center;
        // Height counts one and a half times and keeps its sign. With the player at (5, 22, 5),
        // the chunk at the origin has its centre at y = 5, so the measure is 1.5 * 17 = 25.5. A
        // player below makes the term negative, which keeps such a chunk from counting as far.
        const float distance = 1.5f * offset.y + Engine::Length(Engine::Vector2(offset.x, offset.z));
        if (distance <= 10.f || !blocksSight(world->GetChunkFromDict(origin + CPosition3(0, 10, 0)))) return false;
        const auto hit = Engine::Physics::RaycastNearFirst(center, offset, 2.f * distance, {LayerMasks::Chunk});
        return hit && blocksSight(hit->object->GetComponent<CChunk>());
    }
};

// A row of 10 by 3 stones gives each chunk 30 blocks. The first leaves the frame under 50, the
// second brings it to 60 and ends it, and the third has to wait.
TEST_F(Queues, MeshingEndsTheFrameOnceItPassesFiftyBlocks) {
    for (const int x : {0, 10, 20}) Fill(Stones, {x, 0, 0}, {x + 9, 0, 2});
    RunFrames();
    EXPECT_EQ(host.loadedChunks.size(), 2u);
    RunFrames();
    // This block remeshes a chunk that is already loaded. The count still ends at 3, so a rebuilt
    // mesh is not reported as another loaded chunk.
    Place(Stones, {0, 5, 0});
    Settle();
    EXPECT_EQ(host.loadedChunks.size(), 3u);
}

// By the queue's measure the chunk at height 40 scores 1.5 * -20 = -30, the one at (10, 20, 0)
// scores 10 and the one at height 10 scores 15, which gives the expected order. The one at x = 200
// scores 200 and is dropped.
TEST_F(Queues, RequestsAreServedNearestFirstAndFarOnesDropped) {
    player->SetPosition({5.f, 25.f, 5.f});
    for (const CPosition3 origin : {CPosition3(0, 10, 0), {10, 20, 0}, {0, 40, 0}, {200, 20, 0}}) {
        StoreChunk(origin);
        Request(origin, Generated);
    }
    Settle();
    EXPECT_THAT(host.loadedChunks, ElementsAre(CPosition3(0, 40, 0), CPosition3(10, 20, 0), CPosition3(0, 10, 0)));
}

TEST_F(Queues, ABuriedChunkStaysAClosedBoxUntilItIsDugInto) {
    player->SetPosition({5.f, 22.f, 5.f});
    Fill(Stones, {0, 10, 0}, {9, 19, 9});
    Request({0, 0, 0});
    Settle();
    EXPECT_TRUE(ChunkAt({}).Hidden());
    EXPECT_TRUE(SolidRay({-5.f, 5.f, 5.f}, Engine::Axis::right, 9.f));

    // The dug cell is in the bottom layer of the upper chunk, right above the buried one. No frame
    // runs before the checks, so the dig itself has to open the chunk below.
    Dig({5, 10, 5});
    EXPECT_TRUE(ChunkAt({}).processed);
    EXPECT_NE(TypeAt({5, 0, 5}), None);
}

TEST_F(Queues, ABuriedChunkIsWhatTheRayToThePlayerSees) {
    GenerateTerrain(2);
    Settle();
    const std::vector<Engine::Vector3> players = {
        player->Position(), {-17.f, 60.f, 12.f}, {23.f, 90.f, -21.f}, {8.f, 12.f, 3.f}, {-24.f, 30.f, -24.f}};
    for (const Engine::Vector3 at : players) {
        player->SetPosition(at);
        // Wrong origins are collected so that one failure shows the whole pattern for a player
        // position. Each position covers 7 * 8 * 7 = 392 origins, with or without a chunk.
        std::vector<CPosition3> misjudged;
        for (int x = -30; x <= 30; x += 10) {
            for (int y = 0; y < 80; y += 10) {
                for (int z = -30; z <= 30; z += 10) {
                    if (world->IsChunkHidden({x, y, z}) != BuriedByTheRay({x, y, z})) misjudged.emplace_back(x, y, z);
                }
            }
        }
        EXPECT_THAT(misjudged, testing::IsEmpty()) << "with the player at " << CPosition3(at).ToString();
    }
}

TEST_F(Queues, ARayFromABuriedChunkCountsWhatItMeetsFirst) {
    struct Case {
        const char* name;
        std::function<void()> build;  ///< Beside a closed chunk above the one at the origin; meshes what it needs.
        Engine::Vector3 toPlayer;     ///< From the centre of the chunk at the origin.
        bool buried;
    };
    // A stone block, and an empty chunk further on.
    const auto stoneThenEmpty = [&](CPosition3 stone, CPosition3 emptyChunk) {
        return [&, stone, emptyChunk] {
            Place(Stones, stone);
            world->CreateEmptyChunk(emptyChunk);
            Settle();
        };
    };
    // All four offsets measure more than 10: 21.5, 31.5, about 16.4 and about 15.7. Distance
    // therefore settles none of the cases, and what the ray meets first decides.
    const std::vector<Case> cases = {
        {"its own block", stoneThenEmpty({7, 5, 5}, {10, 0, 0}), {20.f, 1.f, 0.f}, false},
        {"an open chunk and a closed one behind it", stoneThenEmpty({15, 0, 0}, {20, 0, 0}), {30.f, 1.f, 0.f}, true},
        {"a closed chunk that has just been given a block",
         [&] {
             world->CreateEmptyChunk({10, 0, 0});
             world->CreateEmptyChunk({0, 0, -10});
             Settle();
             // No Settle follows, so the ray is cast while the chunk already holds a block but its
             // mesh is still pending.
             Place(Stones, {15, 0, 5});
         },
         {10.f, 1.f, -11.f},
         false},
        {"a bed whose foot has gone with its chunk",
         [&] {
             SDirectionInfo facingBack;
             facingBack.blockDirection = EDirection::Back;
             // The bed stands at z = 10 in the next chunk and its second cell at z = 9 in the
             // chunk at the origin, so removing the latter takes away only half of the bed.
             ASSERT_TRUE(Place(Bed, {5, 9, 10}, facingBack));
             ASSERT_EQ(TypeAt({5, 9, 9}), Placeholder);
             Settle();
             // The bed's chunk keeps its mesh, which reaches into the empty chunk.
             world->RemoveChunk(ChunkAt({}));
         },
         {0.f, 6.75f, 5.55f},
         false},
    };
    for (const Case& c : cases) {
        OpenWorld(*this);
        c.build();
        // The first case has already made this chunk by placing a stone in it. The bed case has
        // removed it and gets an empty one back here.
        if (!world->ExistsChunkByChunkPosition({})) world->CreateEmptyChunk({});
        world->CreateEmptyChunk({0, 10, 0});
        player->SetPosition(Engine::Vector3(5.f) + c.toPlayer);
        // Checks the table against the ray first. If a build no longer sets up what its name says,
        // the test stops here and does not blame IsChunkHidden.
        ASSERT_EQ(BuriedByTheRay({}), c.buried) << c.name;
        EXPECT_EQ(world->IsChunkHidden({}), c.buried) << c.name;
    }
}

TEST_F(Queues, WaterBesideAHiddenChunkLeavesItClosed) {
    world->CreateEmptyChunk({});
    Place(Water01, {10, 5, 5});
    Settle();
    EXPECT_TRUE(SolidRay({-5.f, 5.f, 5.f}, Engine::Axis::right, 9.f));
    EXPECT_THAT(host.loadedChunks, ElementsAre(CPosition3(10, 0, 0)));
}

// The chunk measures 4.5 + 30 = 34.5 from the player, and the stone chunk beside it blocks the
// ray. Only the emptied chunk above, which does not block sight, keeps it from being buried, so
// its gold must load.
TEST_F(Queues, GroundUnderAChunkThatWasEmptiedIsNotBuried) {
    player->SetPosition({35.f, 8.f, 5.f});
    Fill(Stones, {10, 0, 0}, {19, 9, 9});
    world->CreateBlocksFromSave({.p = true}, {0, 10, 0}, ESource::WorldGenerator);
    StoreChunk({});
    Request({}, Generated);
    Settle();
    EXPECT_EQ(TypeAt({}), Gold);
}

// The waiting request still carries NotGenerated from before the edit. Serving it by that status
// alone would generate over the stored brick.
TEST_F(Queues, AnOldRequestKeepsWhatWasSavedWhileItWaited) {
    Request({0, 100, 0});
    Place(GoldenBrick, {1, 101, 1});
    world->RemoveChunk(ChunkAt({0, 100, 0}));
    Settle();
    EXPECT_EQ(TypeAt({1, 101, 1}), GoldenBrick);
}

// The file becomes readable only after the bed beside its border has been created. Reading it then
// must bring the leaf in, yet leave the status at NeedsToGenerate, or the chunk would miss its
// terrain.
TEST_F(Queues, ALateReadDoesNotPassForGeneration) {
    store.files[{0, 0, 10}] = {{{5, 5, 5}}, {SBlockInfo{Leafs1}}, false};
    world->SetChunkGeneratorStatus({0, 0, 10}, NeedsToGenerate);
    store.unreadable = {{0, 0, 10}};
    world->CreateBlocksFromSave({{{1, 1, 9}}, {SBlockInfo{Bed}}, true}, {}, ESource::WorldGenerator);
    store.unreadable.clear();
    Settle();
    EXPECT_EQ(TypeAt({5, 5, 15}), Leafs1);
    EXPECT_EQ(world->GetChunkGeneratorStatus({0, 0, 10}), NeedsToGenerate);
}

TEST_F(Queues, LevellingIntoAHiddenChunkKeepsTheBedOnItsBorder) {
    store.files[{}] = {{{1, 1, 9}}, {SBlockInfo{Bed}}, true};
    world->SetChunkGeneratorStatus({}, Generated);
    world->CreateEmptyChunk({});
    // No frame runs afterwards, so creating the ground block has to bring in the stored bed by
    // itself.
    world->CreateBlock(Ground, {5, 5, 5}, {}, ESource::PoiTerrainGenerator);
    EXPECT_EQ(TypeAt({1, 1, 9}), Bed);
}

TEST_F(Queues, AnEditDuringAWriteIsWrittenToo) {
    store.holdWrites = true;
    CChunk& chunk = *Place(Stones, {1, 1, 1})->chunk;
    RunFrames();
    Place(Sand, {2, 1, 1});
    RunFrames();

    store.FinishOldestWrite();
    // The first write carries the blocks as they were when it began, so the sand is not in it.
    EXPECT_EQ(store.files[{}].v.size(), 1u);
    // Recycling must refuse here, because the second write still needs the chunk. The test also
    // goes on using its reference.
    recycler->RecycleChunk(chunk);
    EXPECT_EQ(chunk.GetSaveState(), SaveState::Saving);

    store.FinishOldestWrite();
    EXPECT_EQ(store.files[{}].v.size(), 2u);
    recycler->RecycleChunk(chunk);
    EXPECT_TRUE(world->currentChunks.empty());
}

TEST_F(Queues, AFailedWriteKeepsItsChunkUntilItSucceeds) {
    store.diskFull = true;
    Place(Stones, {1, 1, 1});
    Settle();
    // With the disk full the chunk holds the only copy of the stone. Had it been recycled, the
    // retry would find nothing to write and no file would appear.
    recycler->RecycleAllChunks();
    store.diskFull = false;
    world->RetryFailedSaves();
    Settle();
    EXPECT_EQ(store.files.size(), 1u);
}

TEST_F(Queues, ARetryLeavesAWriteUnderWayAlone) {
    store.holdWrites = true;
    CChunk& chunk = *Place(Stones, {1, 1, 1})->chunk;
    RunFrames();
    // A retry that queued a second write would leave the chunk Saving after the single write
    // finished below.
    world->RetryFailedSaves();
    RunFrames();

    store.FinishOldestWrite();
    EXPECT_EQ(chunk.GetSaveState(), SaveState::Saved);
    recycler->RecycleChunk(chunk);
    EXPECT_TRUE(world->currentChunks.empty());
}

TEST_F(Queues, AReadOnlyRunWritesNothingAndStillRecycles) {
    CConfigDebug::Instance().readOnly = true;
    Place(Stones, {1, 1, 1});
    Settle();
    // The edited chunk will not be written in this mode, so the recycler must not wait for a save
    // before letting it go.
    recycler->RecycleAllChunks();
    EXPECT_TRUE(store.files.empty() && world->currentChunks.empty());
}

TEST_F(Queues, TheEndOfPlayWritesAtOnceAndKeepsPendingMeshes) {
    store.holdWrites = true;
    Place(Stones, {1, 1, 1});
    Request({10, 0, 0});
    // Writes even though holdWrites is set. The waiting request for (10, 0, 0) is dropped, while
    // the mesh of the edited chunk survives to be built by Settle.
    world->ProcessAllQueues();
    EXPECT_EQ(store.files.size(), 1u);
    Settle();
    EXPECT_THAT(host.loadedChunks, ElementsAre(CPosition3::zero));
}

TEST_F(Queues, AChunkIsSavedAgainWhateverBecameOfItsFile) {
    // Four fates of a saved chunk: intact, file gone, record empty and file damaged. Only the
    // intact one has gold left to join the leaf.
    for (const int x : {0, 10, 20, 30}) StoreChunk({x, 0, 0});
    store.files.erase({10, 0, 0});
    store.files[{20, 0, 0}] = {};
    store.damaged.insert({30, 0, 0});
    for (const int x : {0, 10, 20, 30}) SpillLeavesInto({x, 0, 0});
    Settle();
    RunFrames();

    EXPECT_EQ(store.files[{}].v.size(), 2u);
    for (const int x : {10, 20, 30}) EXPECT_EQ((store.files[{x, 0, 0}].v.size()), 1u) << x;
    EXPECT_EQ(world->GetChunkGeneratorStatus({30, 0, 0}), NeedsToGenerate);
}

TEST_F(Queues, AnUnreadableFileIsNeitherOverwrittenNorInTheWay) {
    for (const int x : {0, 10, 20}) StoreChunk({x, 0, 0});
    store.unreadable = {{0, 0, 0}, {10, 0, 0}};
    SpillLeavesInto({0, 0, 0});
    Request({10, 0, 0}, Generated);
    Request({20, 0, 0}, Generated);
    RunFrames(10);
    EXPECT_EQ(TypeAt({20, 0, 0}), Gold);
    EXPECT_EQ(store.files[{}].v.front().t, Gold);
    // Two unreadable chunks tried once a frame for ten frames make 20 reads, so the bound rules
    // out repeated tries within a frame.
    EXPECT_LE(store.reads, 22);
    EXPECT_EQ(CountLogged("Cannot open [0, 0, 0]"), 1);

    store.unreadable.clear();
    Settle();
    EXPECT_EQ(TypeAt({10, 0, 0}), Gold);
    // The leaf waited in memory and now joins the gold from the file.
    EXPECT_EQ(store.files[{}].v.size(), 2u);
}

}  // namespace
}  // namespace Vornhold
