/*
 * Checks the arithmetic under the block world: rounding of positions, search order around a cell,
 * turning of blocks and footprints, and bit access. Expected values are exact, apart from
 * rotations, which are compared with the engine's quaternion within a small tolerance.
 */
#include "support/app_test.h"
#include "world/blocks/block_rotation.h"
#include "world/utility.h"
#include "world/world_test.h"

namespace Vornhold {
namespace {

using Engine::Vector3;
using enum EDirection;
using enum ERotation;
using testing::ElementsAre;

TEST(Positions, RoundToEvenCellsAndFloorToChunks) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2. With false, the fraction
    // is cut off instead.
    EXPECT_EQ(CPosition3(Vector3(0.5f, 1.5f, -2.5f)), CPosition3(0, 2, -2));
    EXPECT_EQ(CPosition3(Vector3(0.9f, -0.9f, 1.9f), false), CPosition3(0, 0, 1));
    // Division cuts towards zero, so -5 / 10 is 0, while the chunk lookup below floors and puts -1
    // into the chunk at -10.
    EXPECT_EQ(CPosition3(-5, 0, 15) / 10, CPosition3(0, 0, 1));
    EXPECT_EQ(CWorld::GetClosestChunkPosition(-1, 9, -10), CPosition3(-10, 0, -10));
    EXPECT_EQ(CWorld::GetClosestChunkPosition(Vector3(-0.1f, 9.9f, -10.1f)), CPosition3(-10, 0, -20));
    EXPECT_EQ(CPosition3(1, 2, 3).GetHashCode(), 158400);
    EXPECT_EQ(CPosition3(1, -2, 3).ToString(), "[1, -2, 3]");
}

TEST(Positions, RingsStartAtTheCentreAndGrowOutward) {
    using P = CPosition2;
    // The order matters to callers that take the first match, and the centre leads it.
    EXPECT_THAT(CUtility::GetNearPositionsToRange({10, 0}, 1),
                ElementsAre(P(10, 0), P(9, -1), P(9, 1), P(10, -1), P(10, 1), P(11, -1), P(11, 1), P(9, 0), P(11, 0)));
    const auto wide = CUtility::GetNearPositionsToRange({}, 4);
    // A range of 4 spans 9 cells each way, and 9 * 9 = 81 distinct positions.
    EXPECT_EQ((std::unordered_set<P, CPosition2Comparer>(wide.begin(), wide.end()).size()), 81u);
}

TEST(BlockRotation, AgreesWithTheEnginesRotation) {
    // Three different lengths, so that swapped axes or a wrong sign show up.
    const Vector3 corner(0.5f, -0.25f, 1.f);
    for (const EDirection facing : {Front, Back, Left, Right, Up}) {
        for (const ERotation x : {R0, R45, R90, R180, R300}) {
            for (const ERotation z : {R0, R60, R270, R315}) {
                const SDirectionInfo directions(facing, x, z);
                EXPECT_THAT(CBlockRotation(directions) * corner,
                            Testing::IsNear(directions.GetQuaternion() * corner, 1e-5f));
            }
        }
    }
}

TEST(BlockRotation, FootprintsTurnByBothFacings) {
    EXPECT_EQ(CUtility::Rotate2(CPosition3::forward, SDirectionInfo(Right)), CPosition3::right);
    // Half a turn and three quarters make 450 degrees, the same as the single quarter turn above.
    EXPECT_EQ(CUtility::Rotate2(CPosition3::forward, {Back, Left, R0, R0}), CPosition3::right);
    EXPECT_EQ(CUtility::RotateEDirection(Left, R90), Back);
    EXPECT_EQ(CUtility::RotateEDirection(Up, R180), Up);
}

TEST(BitField, RefusesAnIndexOutsideItsBits) {
    // Only the highest bit is set, at the last valid index.
    const CBitField64 field{1ull << 63};
    EXPECT_TRUE(field.GetBit(63));
    EXPECT_THROW(field.GetBit(64), std::out_of_range);
    EXPECT_THROW(field.GetBit(-1), std::out_of_range);
    EXPECT_EQ(CBitField64{5}.ToString(), "101 (5)");
}

}  // namespace
}  // namespace Vornhold
