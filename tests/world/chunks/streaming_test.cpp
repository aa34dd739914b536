/*
 * Checks chunks that come and go around a walking player, and that the lookup table, meshes and
 * colliders agree with the cells. The walking tests leave a marker behind, move until its chunk is
 * recycled, and return to see it read back from its file. The lookup tests load origins that
 * compete for one slot of the quick table and compare the answers with the world's own list. The
 * random run mixes moves and edits, keeps its own record of the cells, and hands the loaded chunks
 * to the two Expect helpers. Settle has to come before those helpers, since pending meshes would
 * not match the cells.
 */
#include "engine/math/random.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using Engine::Vector3;
using enum EBlockType;
namespace Random = Engine::Random;

class Streaming : public WorldTest {
protected:
    // False for null. It reads the block's data without a check, so empty cells have to be ruled
    // out before the call.
    static bool IsCube(const CBlock* block) {
        return block && block->blockData->IsFullCube() && block->blockData->hasMeshCollider;
    }

    /// A ray from the middle of each free cell meets each cube beside it, and nothing toward a free neighbour.
    void ExpectCollidersMatchCells(CChunk& chunk) {
        int boxes = 0;
        for (int i = 0; i < CChunk::TOTAL_BLOCK_COUNT; ++i) {
            // Splits the index into x, y and z digits, as 347 becomes (3, 4, 7).
            const CBlock& block = chunk.At({i / 100, i / 10 % 10, i % 10});
            boxes += block.ParentBlock() || (block.blockData && block.blockData->hasBoxCollider);
            if (!block.IsEmpty()) continue;
            for (const CPosition3 side : kSides) {
                const CBlock* beside = world->GetBlock(block.GlobalPosition() + side, false);
                // Other shapes may let a short ray pass, and a hidden chunk has a closed box
                // whatever its cells hold, so neither tells anything here. IsEmpty comes first
                // because IsCube needs block data.
                if (!beside || beside->chunk->Hidden() || !(beside->IsEmpty() || IsCube(beside))) continue;
                // A neighbour's face lies 0.5 from the middle of the cell, so 0.6 just crosses it
                // and cannot reach the cell after. A failed ASSERT leaves only this helper, and
                // the caller goes on with its next check.
                ASSERT_EQ(SolidRay(block.GlobalVector(), side.ToVector3(), 0.6f).has_value(), !beside->IsEmpty())
                    << beside->ToString() << " from " << block.ToString();
            }
        }
        EXPECT_GE(std::ssize(chunk.BoxColliders()), boxes);
        // Catches boxes left behind by blocks that are gone.
        for (const auto& [cell, box] : chunk.BoxColliders()) EXPECT_TRUE(chunk.HasBlockAt(cell));
    }

    /// Every triangle lies at a block, and every side of a cube that looks into a free cell is drawn.
    void ExpectMeshMatchesCells(CChunk& chunk) {
        Position3Map<std::vector<CPosition3>> drawnSides;
        if (const auto& mesh = chunk.meshRenderer->mesh) {
            const std::vector<int>& indices = mesh->Triangles();
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const auto corner = [&](int n) { return mesh->Vertices()[indices[i + n]]; };
                // From the corners, because the mesh's normals are bent for the lighting of plants and torches.
                const Vector3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
                // The middle of a face lies on the border of two cells, such as x = 3.5, and could
                // fall to either. A small step against the normal puts it inside the block that
                // owns the face.
                const CPosition3 cell((corner(0) + corner(1) + corner(2)) / 3.f - normal * 0.001f);
                const CBlock* owner = chunk.GetBlock(cell, false);
                // A face may lie at a cell whose chunk is not loaded, which gives no owner and
                // passes.
                ASSERT_TRUE(!owner || !owner->IsEmpty()) << "a face of " << owner->ToString();
                drawnSides[cell].emplace_back(normal);
            }
        }
        for (const auto& [cell, block] : chunk.GetAllBlocksAsDictionary()) {
            for (const CPosition3 side : kSides) {
                const CBlock* beside = chunk.GetBlock(cell + side, false);
                // A side is demanded only where the neighbour is loaded, empty and in a processed
                // chunk. Toward other chunks a missing face proves nothing.
                if (!IsCube(block) || !beside || !beside->IsEmpty() || !beside->chunk->processed) continue;
                ASSERT_THAT(drawnSides[cell], testing::Contains(side)) << block->ToString();
            }
        }
    }

    static constexpr CPosition3 kSides[] = {CPosition3::left, CPosition3::right, CPosition3::up,
                                            CPosition3::down, CPosition3::back,  CPosition3::forward};
};

// At x = 25 the player is two chunks from the marker, which stays loaded with a generated radius
// of 1. At x = 35 it is three chunks away and has to be gone.
TEST_F(Streaming, KeepsOneRingMoreThanItGeneratesAndBringsEditsBack) {
    GenerateTerrain(1);
    const CPosition3 marker(player->Position());
    Place(GoldenBrick, marker);

    const auto walkTo = [&](int x) {
        StandOnGround(x, 5);
        Settle();
        RunFor(1.f);
    };
    for (const int x : {15, 25}) walkTo(x);
    EXPECT_EQ(TypeAt(marker), GoldenBrick);
    // This column belongs to the chunk at (30, 10), the diagonal neighbour of the player's chunk
    // at (20, 0), so the corners of the ring are generated too.
    EXPECT_GT(world->GetHighestBlockHeight(39, 19), 0);
    walkTo(35);
    EXPECT_EQ(world->GetChunkByWorldPosition(marker), nullptr);
    for (const int x : {25, 15}) walkTo(x);
    EXPECT_EQ(TypeAt(marker), GoldenBrick);
}

TEST_F(Streaming, AChunkLeftBehindWhileItWaitsForItsFileIsStillReadSavedAndRecycled) {
    GenerateTerrain(1);
    const CPosition3 marker(player->Position());
    const CPosition3 leaf = marker + CPosition3(1, 0, 0);
    Place(GoldenBrick, marker);
    StandOnGround(35, 5);
    Settle();
    ASSERT_EQ(world->GetChunkByWorldPosition(marker), nullptr);

    // A tree next door spills into the saved chunk while its file cannot be read, so the chunk waits for it.
    const CPosition3 origin = CWorld::GetClosestChunkPosition(marker);
    store.unreadable = {origin};
    world->CreateBlock(Leafs1, leaf, {}, ESource::TreeGenerator);
    // The rest of the test means nothing unless the chunk is really waiting for its file at this
    // point.
    ASSERT_TRUE(ChunkAt(marker).needsToLoad);
    store.unreadable.clear();

    // Every frame rebuilds a big mesh, which leaves no frame for reading files, while the player walks on.
    const CPosition3 busy(45, world->GetHighestBlockHeight(45, 5), 5);
    // More than 50 blocks is what makes one mesh use up a frame, as the queue tests show.
    ASSERT_GT(ChunkAt(busy).blocksCount, 50);
    const float height = player->Position().y;
    for (const int x : {45, 55}) {
        player->SetPosition({static_cast<float>(x), height, 5.f});
        for (int frame = 0; frame < 60; ++frame) {
            // The cell starts as the top block of its column, so the first frame digs it out and
            // the odd frames fill it again. This way no frame passes without an edit to that
            // chunk.
            if (frame % 2) {
                Place(Stones, busy);
            } else {
                Dig(busy);
            }
            RunFrames();
        }
    }
    Settle();
    RunFor(1.f);

    const CPosition3 here = CWorld::GetClosestChunkPosition(player->Position());
    const auto tooFar = [&](const auto& entry) {
        const CPosition3 offset = entry.second->position - here;
        // Only x and z count, so a chunk far above or below the player is not too far. The limit
        // is compared in blocks, like the positions.
        return std::max(std::abs(offset.x), std::abs(offset.z)) > recycler->LastVisibleChunkPos();
    };
    EXPECT_EQ(std::ranges::count_if(world->currentChunks, tooFar), 0);
    EXPECT_EQ(world->GetChunkByWorldPosition(marker), nullptr);

    for (const int x : {45, 35, 25, 15, 5}) {
        StandOnGround(x, 5);
        Settle();
        RunFor(1.f);
    }
    // The brick comes from the file and the leaf from the spill made while that file was
    // unreadable. Finding both shows that the late read merged them and that the result was saved
    // before recycling.
    EXPECT_EQ(TypeAt(marker), GoldenBrick);
    EXPECT_EQ(TypeAt(leaf), Leafs1);
}

TEST_F(Streaming, EachLookupFindsTheChunkLoadedAtItsOriginAndNoOther) {
    // Chunks 64 apart on x or z, or 32 apart in height, are filed together in the quick table of lookups.
    constexpr CPosition3 kOrigins[] = {{0, 0, 0},      {640, 0, 0}, {-640, 0, 0}, {0, 0, 640},
                                       {640, 0, -640}, {0, 10, 0},  {1280, 0, 0}, {-10, 300, -650}};
    const auto expectLookupsMatchTheLoadedChunks = [&] {
        for (const CPosition3 origin : kOrigins) {
            // Besides the origin itself, this probes the place 32 chunks higher, which shares its
            // slot, and the chunk next to it. Neither is loaded, so a lookup that trusts the slot
            // without comparing positions fails here.
            for (const CPosition3 probe : {origin, origin + CPosition3(0, 320, 0), origin + CPosition3(10, 0, 0)}) {
                // Searches the loaded chunks one by one, so the expected answer does not depend on
                // the lookup under test.
                const auto loaded = std::ranges::find_if(
                    world->currentChunks, [&](const auto& entry) { return entry.second->position == probe; });
                const CChunk* expected = loaded == world->currentChunks.end() ? nullptr : loaded->second;
                EXPECT_EQ(world->GetChunkFromDict(probe), expected) << probe.ToString();
                EXPECT_EQ(world->IsChunkProcessed(probe), expected && expected->processed) << probe.ToString();
            }
        }
    };

    for (const CPosition3 origin : kOrigins) {
        Place(Stones, origin + CPosition3::one);
        expectLookupsMatchTheLoadedChunks();
    }
    // The first two share a slot, so the second is found in the map.
    for (const GeneratorStatus status : {GeneratorStatus::Generated, GeneratorStatus::NeedsToGenerate}) {
        for (const CPosition3 origin : {kOrigins[0], kOrigins[1], kOrigins[7]}) {
            // The chunk is already filed when its status changes, so a processed state remembered
            // from an earlier moment would show up as stale.
            ChunkAt(origin).SetStatus(status);
            expectLookupsMatchTheLoadedChunks();
        }
    }
    ChunkAt(kOrigins[1]).SetStatus(GeneratorStatus::Generated);
    // The first removal frees the shared slot while other chunks that belong in it are still
    // loaded. They must still be found, and the removed one must not.
    for (const CPosition3 origin : {kOrigins[0], kOrigins[6], kOrigins[1]}) {
        world->RemoveChunk(ChunkAt(origin));
        expectLookupsMatchTheLoadedChunks();
    }
    // These two come back in the opposite order to the first round, so the later origin competes
    // for the slot first.
    Place(Stones, kOrigins[6] + CPosition3::one);
    Place(Stones, kOrigins[0] + CPosition3::one);
    expectLookupsMatchTheLoadedChunks();
}

TEST_F(Streaming, ALookupFarOutFindsTheChunkThereAndNotTheOneFiledBesideIt) {
    // The limits count chunks, so they have to take in kFar at chunk 4000 and kFarther at chunk
    // 4128.
    world->minWorldSizeChunks = {-5000, 0, -5000};
    world->maxWorldSizeChunks = {4999, 31, 4999};
    // All four share one slot of the quick table, which the near chunk takes. The table files nothing beyond 2,048
    // chunks out: neither the far chunk nor the one 4,096 chunks past the near one. The last lies at that very edge.
    constexpr CPosition3 kNear(320, 0, 0), kFar(40000, 0, 0), kFarther(41280, 0, 0), kNearer(320, 0, -20480);
    // In chunks the x values are 32, 4000 and 4128, and all leave 32 when divided by 64, which is
    // why they share a slot. Nothing is placed at kFarther, so it must stay missing even while the
    // near chunk holds the slot.
    for (const CPosition3 origin : {kNear, kFar, kNearer}) Place(Stones, origin + CPosition3::one);
    const auto expectLoaded = [&](std::initializer_list<CPosition3> loaded) {
        for (const CPosition3 origin : {kFar, kFarther, kNear, kNearer}) {
            const CChunk* found = world->GetChunkFromDict(origin);
            // A missing chunk is shown as (-1, -1, -1), which cannot be an origin because origins
            // are multiples of ten.
            EXPECT_EQ(found ? found->position : CPosition3(-1, -1, -1),
                      std::ranges::count(loaded, origin) ? origin : CPosition3(-1, -1, -1));
        }
    };
    expectLoaded({kFar, kNear, kNearer});
    world->RemoveChunk(ChunkAt(kNear));
    expectLoaded({kFar, kNearer});
    world->RemoveChunk(ChunkAt(kFar));
    expectLoaded({kNearer});
}

TEST_F(Streaming, MeshesAndCollidersAgreeWithTheCellsAfterALongRandomRun) {
    // Stones are listed twice to be drawn twice as often. The rest mixes cubes with partial
    // shapes, plants, water and objects that fill two cells.
    constexpr EBlockType kPalette[] = {Stones,  Stones,     Grass,   HalfStone, StairBirch, ObliqueOak, Glass,
                                       Water01, SaplingOak, Fence01, Bed,       DoorIron,   Torch};
    GenerateTerrain(2);
    Position3Map<EBlockType> expected;
    CPosition3 at(player->Position());

    // Legs 0 to 14 and 30 to 44 tend outward along x, and the others tend back, since leg / 15 is
    // odd for them. A step is between -4 and 14 blocks before the sign.
    for (int leg = 0; leg < 60; ++leg) {
        // Far enough out for the start to be recycled, and back again.
        at.Append(Random::Range(-2, 8) * (leg / 15 % 2 ? -1 : 1) * 2, 0, Random::Range(-5, 6));
        // Over a column with no block the last height is kept.
        if (world->GetHighestBlock(at.x, at.z)) at.y = world->GetHighestBlockHeight(at.x, at.z);
        player->SetPosition(at.ToVector3() + Engine::Axis::up * 2.f);
        RunFrames(Random::Range(20, 120));

        for (int edit = 0; edit < 80; ++edit) {
            const CPosition3 cell = at + CPosition3(Random::Range(-4, 5), Random::Range(-5, 3), Random::Range(-4, 5));
            CBlock* block = world->GetBlock(cell, false);
            // A Placeholder belongs to a bed or door recorded at its main cell, so it is neither
            // edited nor entered in the record.
            if (!block || !block->chunk->processed || block->type == Placeholder) continue;
            if (block->IsEmpty()) {
                const auto facing = static_cast<EDirection>(Random::Range(2, 6));
                Place(kPalette[Random::Range(0, int(std::size(kPalette)))], cell, SDirectionInfo(facing));
            } else {
                block->GetDamage({}, true);
            }
            // Reads the cell back after the edit, so an edit that did not take effect is recorded
            // as it turned out.
            if (!block->IsEmpty()) {
                expected[cell] = block->type;
            } else {
                expected.erase(cell);
            }
            // Frames run only at every tenth edit, so several edits pile up on a chunk before its
            // mesh is rebuilt.
            if (edit % 10 == 0) RunFrames();
        }
    }
    Settle();

    // Dense edits rebuild every chunk near them anyway. Single ones on a border show whether the neighbour follows.
    for (const CPosition2 offset : {CPosition2(0, 0), {20, 0}, {-20, 0}, {0, 20}, {0, -20}}) {
        // The columns stand at chunk origins, on a border in both x and z, and four of them are
        // two chunks away from the dense edits.
        const CPosition2 column = CWorld::GetClosestChunkPosition(at).ToPosition2() + offset;
        for (int y = world->GetHighestBlockHeight(column.x, column.y), depth = 0; depth < 4; ++depth) {
            // A bed or a door goes only as a whole.
            const CPosition3 cell(column.x, y - depth, column.y);
            const CBlock* block = world->GetBlock(cell, true);
            if (block && (block->type == Placeholder || CConfigBlocks::HasBlockObjectModel(block->type))) continue;
            Dig(cell);
            expected.erase(cell);
        }
    }
    Settle();

    int checked = 0;
    for (const auto& [cell, type] : expected) {
        const CBlock* block = world->GetBlock(cell, false);
        // Cells whose chunk is no longer loaded or processed cannot be compared. The count below
        // keeps the test from passing with hardly anything checked.
        if (!block || !block->chunk->processed) continue;
        EXPECT_EQ(block->type, type) << block->ToString();
        ++checked;
    }
    EXPECT_GT(checked, 100);
    for (const auto& [key, chunk] : world->currentChunks) {
        if (chunk->Hidden()) continue;
        EXPECT_EQ(std::ssize(chunk->GetAllBlocksAsDictionary()), chunk->blocksCount);
        ExpectCollidersMatchCells(*chunk);
        ExpectMeshMatchesCells(*chunk);
    }
}

}  // namespace
}  // namespace Vornhold
