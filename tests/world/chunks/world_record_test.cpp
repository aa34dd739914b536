/*
 * Checks that a world's record survives saving and loading, that older versions are converted, and
 * that broken lists are refused. Records are either taken from a filled world with Save or built
 * by hand, then handed to Load and compared through the world's lookups. The last test works on
 * the column statuses alone, which the record also carries.
 */
#include "world/world_test.h"

namespace Vornhold {
namespace {

using enum GeneratorStatus;
using testing::ElementsAre;
using WorldRecord = WorldTest;

TEST_F(WorldRecord, BringsBackWhatWasSaved) {
    world->SetName("Home", EGameMode::CreativeMode, ETexturePack::Savanna);
    world->SetSeed(77);
    world->generatorLimits = {8, 90};
    Place(EBlockType::Bed, {1, 21, 1});
    Place(EBlockType::Flag, {5, 21, 5});
    // No door stands here. The open state is kept by position, so one toggle is enough to have
    // something to save.
    world->InverseDoorOpen({3, 3, 3});
    world->chestMap[{4, 5, 6}] = std::make_shared<CObjectChest>(CObjectChest{{4, 5, 6}, {{EBlockType::Coal, 9}}});
    const SWorldRecord record = world->Save();

    // A fresh world makes sure that whatever is found afterwards came from the record.
    OpenWorld(*this);
    world->Load("Home", record);
    EXPECT_EQ(world->Save(), record);
    EXPECT_EQ(world->Seed(), 77);
    EXPECT_EQ(world->generatorLimits, (SMinMax<int>{8, 90}));
    EXPECT_EQ(world->GetChunkGeneratorStatus({0, 20, 0}), Generated);
    EXPECT_EQ(world->GetChest({4, 5, 6})->GetItem(EBlockType::Coal)->amount, 9);
    EXPECT_TRUE(world->IsDoorOpen({3, 3, 3}));
    EXPECT_EQ(world->TryGetLastBedPosition(), CPosition3(1, 21, 1));
}

TEST_F(WorldRecord, OlderVersionsAreConverted) {
    store.files[{10, 10, 20}] = {{{1, 2, 3}}, {SBlockInfo{EBlockType::Bed}}, false};
    SWorldRecord record;
    record.map2D = {{1, 2}};
    record.map2D_chunkBitArray = {0b101};

    record.version = 6;
    world->Load("Old", record);
    // Version 6 reads one entry per bit, so 0b101 gives three entries. Version 5 below reads the
    // same number as two.
    EXPECT_THAT((world->allChunks2D[{1, 2}]), ElementsAre(Generated, NotGenerated, Generated));
    EXPECT_EQ(world->Seed(), 512);
    EXPECT_EQ(host.texts.back(), "Converting old save");
    // The record lists no beds, so they have to be collected from the chunk files over the next
    // frames. Local cell (1, 2, 3) in the chunk at (10, 10, 20) gives (11, 12, 23).
    RunFrames(2);
    EXPECT_THAT(world->bedPositions, ElementsAre(CPosition3(11, 12, 23)));

    record.version = 5;
    world->Load("Older", record);
    EXPECT_THAT((world->allChunks2D[{1, 2}]), ElementsAre(NotGenerated, NeedsToGenerate));
    EXPECT_EQ(world->Save().version, 12);
}

TEST_F(WorldRecord, ListsThatDoNotFitAreRefused) {
    SWorldRecord record;
    record.doors_k = {{1, 1, 1}, {1, 1, 1}};
    record.doors_v = {true};
    EXPECT_THROW(world->Load("Uneven", record), std::invalid_argument);
    // Now the lists have equal length, but the same door appears twice, which is refused as well.
    record.doors_v.push_back(false);
    EXPECT_THROW(world->Load("Twice", record), std::invalid_argument);
}

TEST_F(WorldRecord, OnlyTheTopStatusOfAColumnCanBeForgotten) {
    // Height 40 is entry 4 of its column, which therefore has five. Height 20 lies below the top
    // and is refused, height 60 lies above it and leaves nothing to remove, and forgetting height
    // 40 leaves four.
    world->SetChunkGeneratorStatus({-10, 40, 0}, Generated);
    EXPECT_FALSE(world->TryRemoveChunkGeneratorStatus({-10, 20, 0}));
    EXPECT_TRUE(world->TryRemoveChunkGeneratorStatus({-10, 60, 0}));
    EXPECT_TRUE(world->TryRemoveChunkGeneratorStatus({-10, 40, 0}));
    EXPECT_EQ((world->allChunks2D[{-1, 0}].size()), 4u);
}

}  // namespace
}  // namespace Vornhold
