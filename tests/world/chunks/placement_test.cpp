/*
 * Places, removes, saves and reloads blocks in a real world object and checks what chunks, lists
 * and files hold afterwards. Chunks are 10 cells wide, so many cells sit on a border such as 9 and
 * 10, where one object lies in two chunks. Chunk objects are recycled after removal, which is why
 * links between blocks must survive a reload and must not reach into a chunk's next use. The
 * fixture's reload drives the save and load path that several tests share.
 */
#include "engine/math/random.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using Engine::Vector3;
using enum EBlockType;
using enum ESource;
using testing::ElementsAre;

class Placement : public WorldTest {
protected:
    /// Saves a chunk, takes it out of the world and reads it back.
    void Reload(CPosition3 origin) {
        // Queued work is finished first, so that what is read back is up to date.
        world->ProcessAllQueues();
        world->RemoveChunk(ChunkAt(origin));
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(world->LoadChunk(origin, WorldGenerator));
    }
};

TEST_F(Placement, TheSourceDecidesWhatIsReplacedSavedAndGenerated) {
    // The flags say whether the source overwrites an occupied cell, marks the chunk for saving,
    // and makes it count as generated.
    const struct {
        ESource source;
        bool replaces, saves, completes;
    } kCases[] = {
        {PlayerOrNPC, false, true, true},     {PlayerGod, true, true, true},     {DiskLoader, true, false, true},
        {InitDiskLoader, false, false, true}, {PoiGenerator, true, true, false}, {TreeGenerator, false, true, false},
    };
    CPosition3 cell(-1, 5, -1);
    for (const auto& [source, replaces, saves, completes] : kCases) {
        SCOPED_TRACE(int(source));
        // Append moves the cell itself, so each case gets a chunk of its own. The first cell is
        // (-11, 5, -1) in the chunk at (-20, 0, -10), which is the local cell (9, 5, 9) used
        // below.
        world->CreateBlock(Stones, cell.Append(-10, 0, 0), {}, source);
        const CChunk& chunk = ChunkAt(cell);
        EXPECT_EQ(chunk.GetSaveState() == CChunk::SaveState::WantsToSave, saves);
        EXPECT_EQ(world->GetChunkGeneratorStatus(chunk.position),
                  completes ? GeneratorStatus::Generated : GeneratorStatus::NeedsToGenerate);
        // The cell is taken by now, so success means that the source replaces. The count stays 1
        // either way.
        EXPECT_EQ(world->CreateBlock(Sand, cell, {}, source) != nullptr, replaces);
        EXPECT_EQ(chunk.At({9, 5, 9}).type, replaces ? Sand : Stones);
        EXPECT_EQ(chunk.blocksCount, 1);
    }
}

TEST_F(Placement, LevellingOverwritesButNeverMakesAChunk) {
    // There is no chunk here yet, and this source gives up instead of creating one.
    EXPECT_EQ(world->CreateBlock(Sand, {1, 1, 1}, {}, PoiTerrainGenerator), nullptr);
    Place(MushroomRed, {1, 1, 1});
    Settle();
    EXPECT_NE(world->CreateBlock(Sand, {1, 1, 1}, {}, PoiTerrainGenerator), nullptr);
    // Read without settling the world again: the overwriting itself builds no collider.
    EXPECT_TRUE(ChunkAt({}).BoxColliders().empty());
}

TEST_F(Placement, StopsAtTheWorldsLimits) {
    // The last cells inside: x and z run from -10000 to 9999, and y from 0 to 319.
    EXPECT_TRUE(Place(Stones, {9999, 319, -10000}));
    for (const CPosition3 outside : {CPosition3(10000, 0, 0), {0, 320, 0}, {0, -1, 0}, {0, 0, -10001}}) {
        EXPECT_FALSE(Place(Stones, outside));
    }
    // The door's upper half would be at 320, so the lower one must not be left behind either.
    EXPECT_FALSE(Place(DoorWood, {0, 319, 0}));
    EXPECT_EQ(TypeAt({0, 319, 0}), None);
}

TEST_F(Placement, AnObjectIsPlacedWholeOrNotAtAll) {
    Place(Stones, {4, 2, 5});
    // Turned to the Right, the flag needs the cell of the stone at (4, 2, 5). Turned to the Left,
    // it reaches (6, 2, 5) instead.
    EXPECT_FALSE(Place(Flag, {5, 1, 5}, SDirectionInfo(EDirection::Right)));
    EXPECT_EQ(ChunkAt({}).blocksCount, 1);
    EXPECT_TRUE(world->flagPositions.empty());

    CBlock* flag = Place(Flag, {5, 1, 5}, SDirectionInfo(EDirection::Left));
    EXPECT_EQ(world->GetBlock(6, 2, 5, true)->ParentBlock(), flag);
    // Exactly one message, so the refused flag above announced nothing.
    EXPECT_THAT(host.texts, ElementsAre("Flag icon was set."));
    flag->Remove(PlayerOrNPC);
    EXPECT_EQ(ChunkAt({}).blocksCount, 1);
    EXPECT_TRUE(world->flagPositions.empty());
}

TEST_F(Placement, ADoorAcrossABorderLoadsWithoutHarmingTheChunkAbove) {
    // The door stands at 29 and 30, in two chunks. Gold shares the upper chunk and shows whether
    // its saved content is kept.
    Place(DoorWood, {1, 29, 1});
    Place(Gold, {5, 35, 5});
    world->InverseDoorOpen({1, 29, 1});
    Settle();
    const SWorldRecord record = world->Save();

    // Only the lower chunk is loaded explicitly. The one above is either absent or already there
    // as an empty chunk, and in both cases its file must win.
    for (const bool aboveIsHidden : {false, true}) {
        OpenWorld(*this);
        world->Load("Home", record);
        if (aboveIsHidden) world->CreateEmptyChunk({0, 30, 0});
        world->LoadChunk({0, 20, 0}, WorldGenerator);
        Settle();
        EXPECT_EQ(world->GetBlock(1, 30, 1, true)->ParentBlock(), world->GetBlock(1, 29, 1, true));
        EXPECT_TRUE(world->IsDoorOpen({1, 29, 1}));
        EXPECT_EQ(TypeAt({5, 35, 5}), Gold);
        // Two entries remain, so saving the half-door has not pushed Gold out of the file.
        EXPECT_EQ(store.files.at({0, 30, 0}).v.size(), 2u);
    }

    // This time the record is not loaded, and the door must not make the chunk above count as
    // generated.
    OpenWorld(*this);
    world->LoadChunk({0, 20, 0}, WorldGenerator);
    EXPECT_EQ(world->GetChunkGeneratorStatus({0, 30, 0}), GeneratorStatus::NeedsToGenerate);
}

TEST_F(Placement, ABedAcrossABorderSurvivesTheRecyclingOfEitherHalf) {
    Place(Bed, {1, 1, 9});
    // The bed lies at z 9 and 10. Each half is reloaded while the other stays, and then the first
    // once more, now that its partner is a reloaded one.
    for (const CPosition3 origin : {CPosition3(0, 0, 0), {0, 0, 10}, {0, 0, 0}}) {
        Reload(origin);
        ASSERT_EQ(TypeAt({1, 1, 9}), Bed);
        ASSERT_EQ(TypeAt({1, 1, 10}), Placeholder);
        EXPECT_EQ(world->GetBlock(1, 1, 10, true)->ParentBlock(), world->GetBlock(1, 1, 9, true));
    }
    // Reloading must not register the bed again or repeat its message.
    EXPECT_EQ(world->bedPositions.size(), 1u);
    EXPECT_EQ(host.texts.size(), 1u);
}

TEST_F(Placement, RemovingAnObjectLeavesARecycledCellAlone) {
    CBlock* bed = Place(Bed, {1, 1, 9});
    CChunk& footChunk = ChunkAt({1, 1, 10});
    world->RemoveChunk(footChunk);
    // Local z is 0 here as at 10, so the cell matches the bed's foot once the removed chunk object
    // is used again. The loop moves on by one chunk until that happens.
    CPosition3 elsewhere(1, 1, 100);
    while (Place(Gold, elsewhere)->chunk != &footChunk) elsewhere.z += 10;

    // The bed's foot now belongs to another place, and clearing it by the old chunk would take the
    // Gold.
    bed->Remove(PlayerOrNPC);
    EXPECT_EQ(TypeAt(elsewhere), Gold);
}

TEST_F(Placement, FenceArmsAlwaysMatchTheNeighbours) {
    for (int step = 0; step < 200; ++step) {
        // The range crosses the chunk border at x = 10, so arms also have to match across it.
        const CPosition3 edited(Engine::Random::Range(8, 12), 0, Engine::Random::Range(3, 7));
        // Placing on a taken cell fails, and then every odd step digs the fence out. Fences
        // therefore come and go.
        if (!Place(Fence01, edited) && step % 2) Dig(edited);
        if (step % 20 == 19) Reload({10, 0, 0});
        world->UpdateChunksInQueue();

        for (const auto& [key, chunk] : world->currentChunks) {
            for (const auto& [local, fence] : chunk->GetAllBlocksAsDictionary()) {
                for (const CPosition3 side :
                     {CPosition3::left, CPosition3::right, CPosition3::back, CPosition3::forward}) {
                    // Starts one cell up and 0.35 towards the side, then looks down. It is meant
                    // to meet an arm but miss the post, so a hit means that there is an arm.
                    const Vector3 overArm = fence->GlobalVector() + side.ToVector3() * 0.35f + Engine::Axis::up;
                    ASSERT_EQ(SolidRay(overArm, Engine::Axis::down, 2.f).has_value(),
                              TypeAt(fence->GlobalPosition() + side) == Fence01)
                        << "step " << step << ": " << fence->ToString() << " toward " << side.ToString();
                }
            }
        }
    }
}

TEST_F(Placement, AFenceThatLosesANeighbourTakesTheFacingOfItsRemovalRule) {
    using enum EDirection;
    const CPosition3 x = CPosition3::right, z = CPosition3::forward, minusX = CPosition3::left;
    // Facing depends on which neighbour goes, not only on what remains: two of the cases end
    // without arms but face opposite ways.
    const struct {
        const char* shape;
        std::vector<CPosition3> fences;  // Around the checked fence at the origin.
        CPosition3 removed;
        EFenceModel model;
        EDirection facing;
    } kCases[] = {
        {"end of a line whose middle goes", {minusX, minusX * 2}, minusX, EFenceModel::NoSide, Back},
        {"start of a line whose middle goes", {x, x * 2}, x, EFenceModel::NoSide, Front},
        {"tee", {x, minusX, z}, z, EFenceModel::TwoSide, Right},
        {"corner", {x, z}, x, EFenceModel::OneSide, Front},
    };
    CPosition3 origin(12, 1, 1);
    std::vector<CPosition3> lone;
    for (const auto& [shape, fences, removed, model, facing] : kCases) {
        SCOPED_TRACE(shape);
        Place(Fence01, origin);
        for (const CPosition3 offset : fences) Place(Fence01, origin + offset);
        Dig(origin + removed);
        const CBlock& fence = *world->GetBlock(origin, true);
        EXPECT_EQ(fence.fenceModel, model);
        EXPECT_EQ(fence.directions.blockDirection, facing);
        if (model == EFenceModel::NoSide) lone.push_back(origin);
        // The shapes reach at most one cell in z, so steps of 3 keep them from joining.
        origin.z += 3;
    }

    // A fence without arms keeps its facing in the chunk file.
    Reload({10, 0, 0});
    for (const CPosition3 cell : lone) {
        // The first case stood at z = 1 and faces Back, the second at z = 4 and faces Front.
        EXPECT_EQ(world->GetBlock(cell, true)->directions.blockDirection, cell.z == 1 ? Back : Front);
    }
}

TEST_F(Placement, ATorchLeansAwayFromTheClosedWallThatWasAimedAt) {
    const CPosition3 cell(5, 5, 5);
    const auto tipOffset = [&](CPosition3 side, EBlockType wall) {
        // PlayerGod overwrites, so the wall and the torch of the call before need no clearing.
        world->CreateBlock(wall, cell + side, {}, PlayerGod);
        host.aimed = cell + side;
        const CBlock* torch = world->CreateBlock(Torch, cell, SDirectionInfo(EDirection::Left), PlayerGod);
        // The share of the torch's own up axis that points at the wall: -0.707 is a lean of 45
        // degrees away from it, and 0 is no lean towards or away.
        return Engine::Dot(torch->directions.GetQuaternion() * Engine::Axis::up, side.ToVector3());
    };
    for (const CPosition3 side : {CPosition3::left, CPosition3::right, CPosition3::back, CPosition3::forward}) {
        EXPECT_NEAR(tipOffset(side, Stones), -0.707f, 0.01f) << side.ToString();
        EXPECT_NEAR(tipOffset(side, Glass), 0.f, 0.01f) << side.ToString();
    }
}

TEST_F(Placement, ArrowsGoWithTheCellThatTheyStickIn) {
    Fill(Oak, {1, 1, 1}, {2, 1, 1});
    // Rounds to the cell (1, 1, 1), so digging its neighbour must leave the arrow alone.
    Engine::SceneObject& arrow = ChunkAt({}).object->AddChild("Arrow", {1.2f, 1.4f, 0.6f});
    ChunkAt({}).AddArrow(*arrow.transform);
    Dig({2, 1, 1});
    EXPECT_TRUE(arrow.IsActive());
    Dig({1, 1, 1});
    EXPECT_FALSE(arrow.IsActive());
    // Detached from the chunk object as well, not just hidden.
    EXPECT_EQ(arrow.transform->Parent(), nullptr);
}

TEST_F(Placement, ABrokenChestBecomesTheCurrentOneAndLeavesTheMap) {
    Place(Chest, {1, 1, 1});
    // Keeps a second pointer, so that the current chest can be compared by identity once the map
    // has let go of it.
    const auto chest = world->chestMap[{1, 1, 1}] = std::make_shared<CObjectChest>();
    Dig({1, 1, 1});
    EXPECT_EQ(world->currentChest, chest);
    EXPECT_EQ(world->GetChest({1, 1, 1}), nullptr);
}

TEST_F(Placement, ThePlayerRespawnsAtTheLastBedWithRoom) {
    Place(Bed, {20, 1, 2});
    CBlock* second = Place(Bed, {5, 1, 5});
    EXPECT_EQ(world->GetRespawnPosition(), Vector3(5, 2, 5));
    // Covers the space above and around the second bed. The nearest room is then beside the
    // stones, one cell lower at (7, 1, 3).
    Fill(Stones, {3, 2, 3}, {6, 2, 7});
    EXPECT_EQ(world->GetRespawnPosition(), Vector3(7, 1, 3));
    // With the second bed gone, the earlier one counts again.
    second->Remove(PlayerOrNPC);
    EXPECT_EQ(world->GetRespawnPosition(), Vector3(20, 2, 2));
}

TEST_F(Placement, SurfaceScansCountHiddenChunksAsGround) {
    // Without any chunk there is no position to pick, and the call throws.
    EXPECT_THROW(world->RandomPositionOnTop(), std::logic_error);
    world->CreateEmptyChunk({});
    player->SetPosition({40.f, 15.f, 40.f});
    // The only chunk is empty, so the player's own cell is the fallback.
    EXPECT_EQ(world->RandomExistingPositionOnTop(), CPosition3(40, 15, 40));

    Fill(Ground, {3, 10, 4}, {3, 12, 4});
    // Only this column has blocks. Its top is at 12, so the first free cell is at 13, and the
    // respawn point without a bed is the same.
    EXPECT_EQ(world->RandomExistingPositionOnTop(), CPosition3(3, 13, 4));
    EXPECT_EQ(world->RandomPositionOnTop(), CPosition3(3, 13, 4));
    EXPECT_EQ(world->GetRespawnPosition(), Vector3(3, 13, 4));
    player->SetPosition({0.f, 20.f, 0.f});
    EXPECT_EQ(world->GetLowestEmptyBlockHeightOnTop(50, 50), 16);
}

}  // namespace
}  // namespace Vornhold
