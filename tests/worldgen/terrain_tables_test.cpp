/*
 * Pins down the numbers behind world generation: terrain heights, ore chances, the weights of
 * points of interest and biomes, and tree sizes. Heights and ores are compared exactly, as they
 * follow from their input alone. The random tables are drawn thousands of times and compared with
 * expected counts, with margins of about four standard deviations, so that chance rarely fails a
 * test.
 */
#include <climits>
#include <map>

#include "support/app_test.h"
#include "worldgen/chunk_generator.h"
#include "worldgen/config_terrain.h"
#include "worldgen/tree_generator.h"

namespace Vornhold {
namespace {

using namespace testing;
using enum EBiomeType;

using TerrainTables = Testing::AppTest;

// The figures come from a second, separate implementation. If they change, every saved world gets cliffs.
TEST_F(TerrainTables, HeightsOfASeedNeverChange) {
    struct Case {
        int seed;
        std::array<int, 4> heights;
        int sumOverTheWorld;
    };
    const Case cases[] = {
        {0, {34, 17, 46, 15}, 1584276},   {1, {34, 31, 61, 15}, 1582164},       {512, {34, 28, 58, 18}, 1583329},
        {-77, {34, 31, 60, 24}, 1584308}, {INT_MIN, {34, 11, 41, 28}, 1583723},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.seed);
        const CDynamicTerrainGenerator terrain(5, 64, expected.seed);
        const std::array heights = {terrain.GetRandomHeight(0, 0), terrain.GetRandomHeight(123, 456),
                                    terrain.GetRandomHeight(-123, -456), terrain.GetRandomHeight(9999, -7000)};
        EXPECT_EQ(heights, expected.heights);
        int sum = 0;
        // Samples 207 by 225 columns across the world, 46575 in all, so that a change far from the
        // four points above shows up too. For seed 0 the sum means an average height of about 34.
        for (int x = -10000; x < 10000; x += 97) {
            for (int z = -10000; z < 10000; z += 89) sum += terrain.GetRandomHeight(x, z);
        }
        EXPECT_EQ(sum, expected.sumOverTheWorld);
    }
}

TEST_F(TerrainTables, OresFollowTheirRunningChances) {
    using enum EBlockType;
    // The upper bound of a chance belongs to its ore: 0.05 is still coal, and the next draw above
    // it is diamond.
    const std::pair<float, EBlockType> cases[] = {{0.f, Coal},    {0.05f, Coal},  {0.0500001f, Diamond}, {0.057f, Ruby},
                                                  {0.065f, Gold}, {0.119f, Iron}, {0.121f, Stones}};
    for (const auto& [draw, ore] : cases) EXPECT_EQ(CChunkGenerator::GetRareBlock(draw), ore) << draw;
}

TEST_F(TerrainTables, PointsOfInterestComeByWeightAndWaterOnlyInFields) {
    for (const EBiomeType biome : {Field, Desert, Tundra}) {
        std::map<std::string_view, int> drawn;
        for (int i = 0; i < 20000; ++i) ++drawn[CConfigTerrain::GetRandomPoi(biome).value()];
        EXPECT_EQ(drawn.size(), biome == Field ? 11u : 9u);
        EXPECT_EQ(drawn.contains("Well") || drawn.contains("Lake"), biome == Field);
        // Expects the weight divided by the total, about 4386 draws in fields and 4545 elsewhere.
        // This comes after the size check because the square brackets would insert a missing name.
        EXPECT_NEAR(drawn["MiniStone"], 20000 * 0.0075 / (biome == Field ? 0.0342 : 0.033), 250);
    }
}

TEST_F(TerrainTables, BiomesThatKeepLosingGrowMoreLikely) {
    std::array multipliers = {1, 1, 1};
    const std::array onlyFieldFits = {Desert, None, Tundra};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CConfigTerrain::GetRandomBiomeGenerator(Field, onlyFieldFits, multipliers)->generatorType, Field);
    }
    // Three calls raise both losers from 1 to 4, while the winner stays at 1.
    EXPECT_THAT(multipliers, ElementsAre(1, 4, 4));

    // The huge multiplier makes the random draw practically certain to pick Desert.
    multipliers = {1, 1'000'000, 1};
    EXPECT_EQ(CConfigTerrain::GetRandomBiomeGenerator(Field, {}, multipliers)->generatorType, Desert);
    EXPECT_THAT(multipliers, ElementsAre(1, 1'000'000, 2));
}

TEST_F(TerrainTables, MostTreesAreSmallAndFewAreTall) {
    int small = 0;
    int tall = 0;
    for (int i = 0; i < 10000; ++i) {
        const int height = CTreeGenerator::GetTreeType().trunkHeight;
        // Heights 5 and 6 count as neither small nor tall, so the two sums do not add up to 10000.
        small += height <= 4;
        tall += height >= 7;
    }
    EXPECT_NEAR(small, 6000, 200);
    EXPECT_NEAR(tall, 480, 90);
}

}  // namespace
}  // namespace Vornhold
