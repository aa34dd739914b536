/*
 * Reduces the meshes and colliders of loaded chunks to one 64-bit sum and compares it with
 * recorded sums at three stages: after generation, after settling, and after some digging and
 * building. GenerateAround makes the ground, BuildAt changes it, and Digest reads the result
 * without altering the world. The stages build on each other, so their order is part of what the
 * recorded sums stand for.
 */
#include <bit>
#include <cstdint>
#include <map>
#include <tuple>

#include "world/utility.h"
#include "world/world_test.h"
#include "worldgen/biome_controller.h"
#include "worldgen/chunk_generator.h"

namespace Vornhold {
namespace {

using enum EBlockType;

// Orders cells by x, then y, then z. The maps in Digest need it so that the sum does not depend on
// the order in which the world or a chunk happens to hold its entries.
struct SCellOrder {
    bool operator()(CPosition3 a, CPosition3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

/// Sums every bit that meshing, shading and collider building write for a patch of generated ground, before and
/// after some building next to chunk borders, so that a faster mesher must give exactly what the old one gave.
class MeshOutput : public WorldTest {
protected:
    /// The 5 by 5 chunk columns around a column, in blocks, as the streamer would make them.
    void GenerateAround(CPosition2 centre) {
        for (const CPosition2 offset : CUtility::GetNearPositionsToRange(CPosition2::zero, 2)) {
            const CPosition2 column = centre + offset * CWorld::chunkSize;
            recycler->biomeController->GetRandomGenerator(column).GenerateVerticalChunks(column.x, column.y,
                                                                                         ESource::InitWorldGenerator);
            // The queue is served after each column and not once at the end, so chunks are meshed
            // while later neighbours are still absent. Moving this out of the loop would change
            // the order of work that the first sum covers.
            world->UpdateChunksInQueue();
        }
        StandOnGround(centre.x + 5, centre.y + 5);
    }

    /// Digs and builds on the ground beside the corner of four columns, where each change reaches into the chunks
    /// around.
    void BuildAt(CPosition2 centre) {
        // Gives the free cell above the highest block and asks the world anew on each call, so
        // earlier changes count. If the ground at (10, 10) ends at 7, the dig lowers it to 6, and
        // the last Place below gets 6 + 1 = 7 and fills the hole again.
        const auto top = [&](int dx, int dz) {
            const int x = centre.x + dx, z = centre.y + dz;
            return CPosition3(x, world->GetHighestBlockHeight(x, z) + 1, z);
        };
        Dig(top(9, 9) + CPosition3::down);
        Dig(top(10, 10) + CPosition3::down);
        Dig(top(10, 9) + CPosition3::down);
        Place(Torch, top(8, 8));
        Place(StairStone, top(11, 8), SDirectionInfo(EDirection::Right));
        Place(ObliqueOak, top(8, 11), SDirectionInfo(EDirection::Back, ERotation::R90));
        Place(HalfStone, top(9, 12));
        Place(Glass, top(12, 9));
        Place(Water01, top(12, 12));
        Place(SaplingOak, top(7, 10));
        Place(DoorWood, top(10, 7), SDirectionInfo(EDirection::Left));
        Place(Stones, top(10, 10));
    }

    /// Of every loaded chunk, in the order of their places.
    std::uint64_t Digest() const {
        std::uint64_t sum = 14695981039346656037u;
        const auto add = [&](auto value) {
            // Goes through the value's bytes as they lie in memory, so floats must match bit for
            // bit: 0.f and -0.f give different sums. Each byte is mixed in before the
            // multiplication, which wraps around at 64 bits, so the order of the bytes matters as
            // well.
            for (const std::byte b : std::bit_cast<std::array<std::byte, sizeof(value)>>(value)) {
                sum = (sum ^ static_cast<std::uint64_t>(b)) * 1099511628211u;
            }
        };
        const auto addAll = [&](const auto& values) {
            // The length goes in first, so that a value moving from the end of one list to the
            // start of the next still changes the sum.
            add(values.size());
            for (const auto& value : values) add(value);
        };

        const std::map<CPosition3, const CChunk*, SCellOrder> chunks = [&] {
            std::map<CPosition3, const CChunk*, SCellOrder> sorted;
            for (const auto& [key, chunk] : world->currentChunks) sorted[chunk->position] = chunk;
            return sorted;
        }();
        for (const auto& [origin, chunk] : chunks) {
            add(origin);
            add(chunk->blocksCount);
            add(chunk->visible);
            for (const auto& renderer : {chunk->meshRenderer, chunk->meshRendererTransparent}) {
                add(renderer->IsEnabled());
                // A renderer without a mesh adds only its enabled flag.
                if (const auto& mesh = renderer->mesh) {
                    addAll(mesh->Vertices());
                    addAll(mesh->Triangles());
                    addAll(mesh->Uvs());
                    addAll(mesh->LightUvs());
                    addAll(mesh->Normals());
                    addAll(mesh->Colors());
                }
            }
            add(chunk->meshCollider->IsEnabled());
            add(chunk->mainBoxCollider->IsEnabled());
            for (const auto& vertex : chunk->meshCollider->Vertices()) add(vertex);
            for (const int index : chunk->meshCollider->Triangles()) add(index);
            std::map<CPosition3, bool, SCellOrder> boxes;
            for (const auto& [cell, box] : chunk->BoxColliders()) boxes[cell] = box->IsTrigger();
            for (const auto& [cell, isTrigger] : boxes) {
                add(cell);
                add(isTrigger);
            }
        }
        return sum;
    }
};

TEST_F(MeshOutput, GeneratedGroundIsMeshedShadedAndCollidedAsItAlwaysWas) {
    const struct {
        CPosition2 centre;
        // The first of the three that differs tells which stage changed.
        std::uint64_t meshed, settled, built;
    } kCases[] = {
        {{0, 0}, 13087983595534485789u, 17937345123741493464u, 7757030179696366483u},
        {{1200, -900}, 10351712520087131859u, 3167858668232215554u, 7490632280211681684u},
        {{-3000, 2500}, 11642714455328221819u, 9700266367832491331u, 12419644584804843577u},
        {{6400, 7000}, 10776421523797305078u, 4707785949407498764u, 10604274164457892515u},
    };
    for (const auto& [centre, meshed, settled, built] : kCases) {
        // The framework has already called SetUp once and will call TearDown after the body.
        // Tearing down first keeps the calls paired and gives each place a new world.
        TearDown();
        SetUp();
        GenerateAround(centre);
        EXPECT_EQ(Digest(), meshed) << centre.ToString() << " meshed";
        Settle();
        EXPECT_EQ(Digest(), settled) << centre.ToString() << " settled";
        BuildAt(centre);
        Settle();
        EXPECT_EQ(Digest(), built) << centre.ToString() << " built";
    }
}

}  // namespace
}  // namespace Vornhold
