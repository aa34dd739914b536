/*
 * Builds worlds in a running app and checks that the ground a player would stand on matches the
 * terrain generator, during long flights, after restarts and with broken save files. A test opens
 * a world, builds the level around a point and then compares three views of it: physics rays,
 * stored block types and computed terrain heights. Flaws joins these views and returns the bad
 * cells as text, so that a failed check prints where they are. Reload passes a world through the
 * save files, and the two editor tests count blocks instead, because their ground is flat.
 */
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "tables/layers.h"
#include "worldgen/worldgen_test.h"

namespace Vornhold {
namespace {

using namespace testing;
using enum EBlockType;
using Engine::Vector3;
namespace fs = std::filesystem;

class Level : public WorldgenTest {
protected:
    /// The block columns near the viewer in which something dropped from the sky would not land on a real block at the
    /// height of the ground or above. Points of interest may cut a little into a slope.
    std::vector<std::string> Flaws(int chunks) const {
        std::vector<std::string> flaws;
        const CPosition3 centre = CWorld::GetClosestChunkPosition(viewer->Position());
        // Covers the viewer's chunk and the given number of ten-block chunks on both sides,
        // sampling one column in three per axis. With 0 chunks that leaves 4 by 4 columns, with 2
        // chunks 17 by 17.
        for (int x = centre.x - chunks * 10; x < centre.x + chunks * 10 + 10; x += 3) {
            for (int z = centre.z - chunks * 10; z < centre.z + chunks * 10 + 10; z += 3) {
                const auto hit = Engine::Physics::Raycast(Vector3(x + .1f, 200.f, z + .2f), Engine::Axis::down, 300.f,
                                                          {LayerMasks::Chunk});
                // The hit point lies exactly on a block face, so it is moved 0.05 against the
                // normal to fall inside the block that was struck. A ray that hits nothing yields
                // a cell at height -1.
                const CPosition3 cell = hit ? CPosition3(hit->point - hit->normal / 20.f) : CPosition3(x, -1, z);
                // At a terrain height of 34 a hit at 31 still passes and one at 30 is a pit. The
                // second condition finds colliders that stand where no block is stored.
                if (cell.y < TerrainHeight(x, z) - 3 || TypeAt(cell) == None) flaws.push_back(cell.ToString());
            }
        }
        return flaws;
    }

    // The save comes first so that the restarted app has the current state to read. Debug switches
    // are not set again here; a test that needs them after a restart has to set them before Open.
    void Reload(int radius, int x = 0, int z = 0) {
        Save();
        RestartApp();
        Open();
        BuildLevel(radius, x, z);
    }

    fs::path FileOf(CPosition3 cell) const {
        return store->GetChunkFullFileName(CWorld::GetClosestChunkPosition(cell));
    }
    CPosition3 Surface(int x, int z) const { return {x, TerrainHeight(x, z), z}; }
};

TEST_F(Level, TheFirstLevelReportsItsProgressAndHasGroundEverywhere) {
    Open();
    const std::vector<float> progress = BuildLevel(2, -1234, 777);
    // Asserted rather than expected, since front and back below must not be called on an empty
    // vector.
    ASSERT_THAT(progress, SizeIs(level->TotalChunksCount()));
    EXPECT_EQ(progress.front(), 4.f);
    EXPECT_EQ(progress.back(), 100.f);
    EXPECT_THAT(Flaws(2), IsEmpty());
}

TEST_F(Level, RaisingTheRenderDistanceAndFlyingFarLeavesNoPitOrInvisibleWall) {
    Open();
    BuildLevel(2);
    SetRadius(8);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(Flaws(8), IsEmpty());

    // Faster than generation can follow, so that most columns are first met while their neighbours are still queued.
    for (int x = 1; x <= 1000; ++x) {
        // Moves one block along x per step and, by integer division, one along z in every third,
        // with a check at 500 and at 1000.
        HoverAt(x, x / 3, 12.f);
        RunFrames();
        if (x % 500 != 0) continue;
        ASSERT_TRUE(Settle());
        EXPECT_THAT(Flaws(8), IsEmpty()) << x;
    }
    Photograph("flight", viewer->Position() + Vector3(0, 25, 0), viewer->Position() + Vector3(-50, -10, 0));

    // Returns to a place the flight has passed, as 750 / 3 is 250, and then moves on by the width
    // of one chunk.
    HoverAt(750, 250);
    ASSERT_TRUE(Settle());
    HoverAt(740, 250);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(Flaws(7), IsEmpty());
}

TEST_F(Level, AfterAReloadEditsRemainAndNewGroundMeetsTheOld) {
    Debug().noGeneratePOI = true;
    Open();
    BuildLevel(1);
    const CPosition3 dug = Surface(3, 3);
    world->RemoveBlock(dug, ESource::PlayerOrNPC);
    std::vector<CPosition3> surface;
    // Records 70 cells along z = 8 before the restart. The dug cell lies at z = 3, so the row
    // holds none that was removed.
    for (int x = -30; x < 40; ++x) surface.push_back(Surface(x, 8));

    // Another run would draw another seed.
    settings.seed = 99;
    Save();
    RestartApp();
    Debug().noGeneratePOI = Debug().noGenerateTrees = true;
    Open();
    BuildLevel(3);
    EXPECT_EQ(TypeAt(dug), None);
    for (const CPosition3 cell : surface) {
        // The heights can only agree if the seed of the saved world wins over the 99 in the
        // settings.
        EXPECT_EQ(Surface(cell.x, cell.z), cell);
        EXPECT_NE(TypeAt(cell), None) << cell.ToString();
    }

    // What the reload generated has been saved too.
    Reload(3);
    EXPECT_THAT(Flaws(3), IsEmpty());
}

TEST_F(Level, ADamagedChunkIsGeneratedAnewAndAnUnopenableOneWaits) {
    Open();
    BuildLevel(2);
    Save();
    const CPosition3 damaged = Surface(15, 5);
    const CPosition3 locked = Surface(-15, 5);
    const fs::path lockedFile = FileOf(locked);
    fs::resize_file(FileOf(damaged), 40);
    fs::rename(lockedFile, DataFolder() / "kept");
    // The link points to its own name. The entry therefore exists in the folder, but opening it
    // fails, unlike a missing file or the shortened one above.
    fs::create_symlink(lockedFile.filename(), lockedFile);

    Reload(2);
    // A fixed number of frames instead of Settle, because the locked chunk is expected to stay
    // empty for as long as its file cannot be opened.
    RunFrames(300);
    EXPECT_EQ(TakeErrors("is damaged"), 1);
    EXPECT_NE(TypeAt(damaged), None);
    EXPECT_EQ(TypeAt(locked), None);

    // Puts the real file in the place of the link while the world is running, so the waiting chunk
    // has to recover without a restart.
    fs::rename(DataFolder() / "kept", lockedFile);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(Flaws(2), IsEmpty());
    Reload(2);
    EXPECT_THAT(Flaws(2), IsEmpty());
}

TEST_F(Level, AChunkWhoseWriteFailedIsWrittenByTheNextAutosave) {
    Open();
    BuildLevel(1);
    Save();
    const CPosition3 dug = Surface(3, 3);
    // A directory with the name of the temporary file makes the write fail, while the chunk's own
    // file stays untouched.
    const fs::path obstacle = FileOf(dug).replace_filename("tmp_" + FileOf(dug).filename().string());
    fs::create_directory(obstacle);
    world->RemoveBlock(dug, ESource::PlayerOrNPC);
    RunFrames(5);
    store->Drain();
    EXPECT_EQ(TakeErrors("Cannot write"), 1);
    EXPECT_NE(world->GetChunkByWorldPosition(dug)->GetSaveState(), CChunk::SaveState::Saved);

    fs::remove(obstacle);
    world->RetryFailedSaves();
    store->Drain();
    EXPECT_EQ(world->GetChunkByWorldPosition(dug)->GetSaveState(), CChunk::SaveState::Saved);
    Reload(1);
    EXPECT_EQ(TypeAt(dug), None);
}

TEST_F(Level, WallsStandFlushWithTheLastBlocks) {
    Open();
    using namespace Engine::Axis;
    for (const Vector3 outward : {right, left, forward, back}) {
        // From -0.5 a distance of 10000 puts the walls at 9999.5 and -10000.5. With blocks centred
        // on whole coordinates, the last ones are 9999 and -10000, which is why column 10000 below
        // is empty.
        const auto hit = Engine::Physics::Raycast(Vector3(-.5f, 400.f, -.5f), outward);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10000.f, .05f);
    }
    BuildLevel(1, 9995, -9995);
    ASSERT_TRUE(Settle());
    EXPECT_THAT(Flaws(0), IsEmpty());
    EXPECT_EQ(world->GetHighestBlockHeight(10000, -9995), -1);
}

TEST_F(Level, ThePoiEditorHasOneLayerOfGrassAndKeepsWhatWasBuiltOnIt) {
    Debug().gameMode = EGameMode::EditorPoi;
    Open(EGameMode::EditorPoi);
    level->SetEditorHelpers();
    EXPECT_THAT(BuildLevel(2), AllOf(SizeIs(49), Contains(100.f)));
    EXPECT_THAT(Census(), ElementsAre(Pair(Grass, 61 * 61)));
    EXPECT_EQ(TypeAt({-30, 0, 30}), Grass);
    EXPECT_TRUE(level->editorHelpers->IsActive());
    Photograph("editor", {14, 9, -24}, {0, 0, 0});

    world->RemoveBlock({4, 0, 4}, ESource::PlayerOrNPC);
    world->CreateBlock(Gold, {4, 12, 4}, {}, ESource::PlayerOrNPC);
    world->RemoveBlock({-4, 0, -4}, ESource::PlayerOrNPC);
    Save();
    // Only the chunk of the second hole is damaged. The first hole and the gold must lie in
    // another chunk, or they would be lost as well.
    fs::resize_file(FileOf({-4, 0, -4}), 40);
    Open(EGameMode::EditorPoi);
    BuildLevel(2);
    RunFrames(10);
    // The damaged chunk gets its flat ground back, without what was dug out of it.
    EXPECT_EQ(TakeErrors("is damaged"), 1);
    // Of the 3721 grass blocks from -30 to 30 on both axes, only the one at (4, 0, 4) is still
    // missing.
    EXPECT_THAT(Census(), UnorderedElementsAre(Pair(Grass, 61 * 61 - 1), Pair(Gold, 1)));
    EXPECT_EQ(TypeAt({-4, 0, -4}), Grass);

    Save();
    Open(EGameMode::EditorPoi);
    BuildLevel(2);
    EXPECT_THAT(Census(), UnorderedElementsAre(Pair(Grass, 61 * 61 - 1), Pair(Gold, 1)));
}

TEST_F(Level, TheMapEditorHasItsOwnSizeAndAPlateUnderIt) {
    Debug().gameMode = EGameMode::EditorMap;
    Debug().noEditorModeHelpers = true;
    Open(EGameMode::EditorMap);
    world->editorMapSize = {12, 11, 3};
    level->SetEditorHelpers();
    BuildLevel(2);
    // The sizes 12 and 3 reach to both sides of zero, giving 2 * 12 + 1 = 25 by 7 columns. The 11
    // layers are ten of ground and one of grass at height 10.
    EXPECT_THAT(Census(), UnorderedElementsAre(Pair(Grass, 25 * 7), Pair(Ground, 25 * 7 * 10)));
    EXPECT_EQ(TypeAt({12, 10, -3}), Grass);
    EXPECT_FALSE(level->editorHelpers->IsActive());
    // The top of the plate is at -0.5, the underside of the blocks in layer 0, and its sides end
    // half a block beyond the last centres, 12 and 3.
    EXPECT_THAT(level->groundCollider->Require<Engine::BoxCollider>().GetBounds().max,
                Testing::IsNear(Vector3(12.5f, -.5f, 3.5f), .05f));
}

}  // namespace
}  // namespace Vornhold
