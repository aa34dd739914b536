/*
 * Builds levels with the world generator and checks what stands in them: the ground, plants and
 * creatures of each biome, the layout of biomes, whole trees, levelled terrain and stamped
 * blueprints. Tests set the debug switches before they open the world and build the level, then
 * count block types with a census or look at single cells. The last test needs no world and feeds
 * damaged blueprint data straight to the parser.
 */
#include <set>

#include "engine/resources/resources.h"
#include "support/mutate.h"
#include "world/chunks/chunk_recycler.h"
#include "worldgen/biome_controller.h"
#include "worldgen/config_terrain.h"
#include "worldgen/poi_generator.h"
#include "worldgen/tree_generator.h"
#include "worldgen/worldgen_test.h"

namespace Vornhold {
namespace {

using namespace testing;
using enum EBlockType;
using Engine::Vector3;

using Generation = WorldgenTest;

// Types in expected must occur in the level, those in possible may. Anything else found there,
// apart from the materials the test adds for each biome, fails it.
struct SBiomeCase {
    const char* name;
    EBiomeType biome;
    EBlockType surface;
    std::vector<EBlockType> expected;
    std::vector<EBlockType> possible;
};

class Biome : public WorldgenTest, public WithParamInterface<SBiomeCase> {};

TEST_P(Biome, HasItsOwnGroundAndPlantsAndNoOthers) {
    const SBiomeCase& biome = GetParam();
    Debug().biome = biome.biome;
    Debug().noGeneratePOI = true;
    Open();
    BuildLevel(4);
    // Buried chunks stay closed until someone comes near, so the census needs a way down.
    for (int y = TerrainHeight(5, 5); y > 0; --y) {
        // Digs a shaft from the surface down to y 1 and finds each cell filled on the way. The
        // bottom layer at y 0 is left for the check below.
        EXPECT_NE(TypeAt({5, y, 5}), None) << y;
        world->RemoveBlock({5, y, 5}, ESource::PlayerOrNPC);
    }
    EXPECT_EQ(TypeAt({5, 0, 5}), DarkMaterial);

    std::map<EBlockType, int> census = Census();
    for (const auto& types : {biome.expected, {DarkMaterial, Coal, Iron}}) {
        // erase returns 1 only if the type was counted, so this checks that it is present and
        // strikes it off in one go. The rare types below may be missing, so there the result is
        // ignored, and whatever remains afterwards does not belong in the biome.
        for (const EBlockType type : types) EXPECT_EQ(census.erase(type), 1u) << ToString(type);
    }
    for (const auto& types : {biome.possible, {Gold, Ruby, Diamond}}) {
        for (const EBlockType type : types) census.erase(type);
    }
    EXPECT_THAT(census, IsEmpty());

    int bare = 0;
    for (int x = -40; x < 50; ++x) {
        for (int z = -40; z < 50; ++z) bare += TypeAt({x, TerrainHeight(x, z), z}) == biome.surface;
    }
    // Of 8100 columns more than 8019 must show the plain surface block at terrain height.
    EXPECT_GT(bare, 90 * 90 * 99 / 100);

    Position3Set chunksWithCreatures;
    for (const CPosition3 cell : creatures) {
        EXPECT_EQ(cell.y, TerrainHeight(cell.x, cell.z));
        // insert reports false for a chunk already in the set, so a chunk may hold one creature at
        // most.
        EXPECT_TRUE(chunksWithCreatures.insert(CWorld::GetClosestChunkPosition(cell)).second);
    }
    EXPECT_THAT(creatures.size(), AllOf(Gt(8u), Lt(45u)));
}

TEST_P(Biome, StampsPointsOfInterestOntoItsSurface) {
    Debug().biome = GetParam().biome;
    Open();
    BuildLevel(6);
    int found = 0;
    for (const auto& [key, chunk] : world->currentChunks) found += chunk->poiY >= 0;
    EXPECT_THAT(found, AllOf(Gt(2), Lt(25)));
    // No biome lists this type for its plain ground, so finding it shows that blueprints were
    // stamped.
    EXPECT_GT(Census()[HalfStone], 0);

    const Vector3 ground = viewer->Position();
    Photograph(GetParam().name, ground + Vector3(-35, 16, -35), ground);
}

INSTANTIATE_TEST_SUITE_P(
    Each, Biome,
    Values(SBiomeCase{"field",
                      EBiomeType::Field,
                      Grass,
                      {Grass, Ground, Stones, WheatStage4, MushroomBrown, Oak, BigOak, Birch, TreeJungle, Spruce,
                       Leafs1, Leafs2, Leafs3},
                      {MushroomRed}},
           SBiomeCase{"desert", EBiomeType::Desert, Sand, {Sand, SandStones, Deadbush, Cactus}, {}},
           SBiomeCase{"tundra",
                      EBiomeType::Tundra,
                      SnowGround,
                      {SnowGround, Ground, Stones, Snow, TundraPlant, TundraPlant2, Birch, Spruce, SnowLeaf, SnowLeaf2},
                      {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Generation, DesertNeverBordersTundraAndACellKeepsItsBiome) {
    Open();
    CBiomeController& biomes = *world->chunkRecycler->biomeController;
    // Biomes are laid out in steps of 150 blocks. Only the area around the start has one at this
    // point; the next stays None until a generator is asked for there.
    EXPECT_EQ(biomes.GetBiomeFromPosition({-149, 149}), EBiomeType::Field);
    EXPECT_EQ(biomes.GetBiomeFromPosition({150, 0}), EBiomeType::None);

    const auto biomeOf = [&](int x, int z) { return biomes.GetBiomeFromPosition({x * 150, z * 150}); };
    std::set<EBiomeType> seen;
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            while (biomeOf(x, z) == EBiomeType::None) biomes.GetRandomGenerator({x * 150, z * 150});
            // 140 blocks further along both axes is still the same cell of 150, so the generator
            // must report the same biome.
            EXPECT_EQ(biomes.GetRandomGenerator({x * 150 + 140, z * 150 + 140}).generatorType, biomeOf(x, z));
            seen.insert(biomeOf(x, z));
            for (const CPosition2 side : CChunkGenerator::nearPositionsOneUnit) {
                // A set is sorted, so the pair is caught whichever cell comes first, as long as
                // Desert stands before Tundra in the enum. Equal neighbours leave one element and
                // pass.
                EXPECT_THAT(std::set({biomeOf(x, z), biomeOf(x + side.x, z + side.y)}),
                            Not(ElementsAre(EBiomeType::Desert, EBiomeType::Tundra)));
            }
        }
    }
    EXPECT_THAT(seen, SizeIs(3));
}

TEST_F(Generation, ATreeStandsWholeOrNotAtAll) {
    Open();
    // A stone two cells above the root stands in the tree's way. The tree must then leave no trunk
    // or leaf behind, and the desert call after it adds nothing either.
    world->CreateBlock(Stones, {9, 11, 9}, {}, ESource::PoiGenerator);
    world->treeGenerator->GenerateTree({9, 9, 9}, {1, 1}, Oak, Leafs1);
    world->treeGenerator->GenerateRandomTree({40, 9, 40}, EBiomeType::Desert);
    EXPECT_THAT(Census(), ElementsAre(Pair(Stones, 1)));

    world->RemoveBlock({9, 11, 9}, ESource::PlayerOrNPC);
    world->treeGenerator->GenerateTree({9, 9, 9}, {1, 1}, Oak, Leafs1);
    EXPECT_THAT(Census(), UnorderedElementsAre(Pair(Oak, 1), Pair(Leafs1, 7)));
    EXPECT_EQ(TypeAt({9, 11, 9}), Leafs1);
    // The tree reaches over the border at 10, but leaves placed there must not make the
    // neighbouring chunk count as generated.
    EXPECT_EQ(world->GetChunkGeneratorStatus({10, 10, 0}), GeneratorStatus::NeedsToGenerate);
}

TEST_F(Generation, LevellingRaisesLowGroundOutsideTheOriginsChunkOnly) {
    Debug().noGenerateTrees = Debug().noGeneratePOI = true;
    Open();
    BuildLevel(1);
    const int base = TerrainHeight(7, 5) + 3;
    world->CreateBlock(Stones, {10, base, 0}, {}, ESource::PlayerOrNPC);
    const SPoiPosInfo limits{{-1, -1}, {4, 1}};

    // This origin lies three blocks below the terrain at its own column, so there is nothing to
    // raise.
    Generator().SetTerrainUnderPoi(Sand, {7, base - 6, 5}, {0, 0, 0}, limits, 0);
    EXPECT_EQ(Census()[Sand], 0);
    Generator().SetTerrainUnderPoi(Sand, {7, base, 5}, {0, 0, 0}, limits, 0);
    // The limits span x 6 to 11 and z 4 to 6. The origin's chunk ends at x 9, so only x 10 and 11
    // are raised, over three rows each.
    EXPECT_EQ(Census()[Sand], 2 * 3);
    EXPECT_EQ(TypeAt({11, base, 6}), Sand);
    // Under the new surface the column is filled up from the terrain, with no gap left.
    for (int y = TerrainHeight(10, 4); y < base; ++y) EXPECT_EQ(TypeAt({10, y, 4}), Ground);
}

TEST_F(Generation, EveryBlueprintStandsWholeAndHoldsWhatItPromises) {
    Debug().noGenerateTrees = Debug().noGeneratePOI = true;
    Open();
    BuildLevel(4);
    // Serves both as the list of blueprints to stamp and as the block each must contain. The loop
    // below fails for a configured name without an entry here.
    const std::map<std::string, EBlockType> prizes = {{"Tower", Gold},         {"Small zombie fort", Furnace},
                                                      {"Small ruin", Diamond}, {"Well", Water01},
                                                      {"Pyramid", Ruby},       {"Lake", Water01},
                                                      {"MiniStone", Stones},   {"MiniStoneIron", Iron},
                                                      {"MiniStoneCoal", Coal}, {"MiniStoneGold", Gold},
                                                      {"MiniWood", Oak}};
    for (const std::string_view name : CConfigTerrain::GetAllPoiNames())
        EXPECT_TRUE(prizes.contains(std::string(name)));

    int place = 0;
    for (const auto& [name, prize] : prizes) {
        SCOPED_TRACE(name);
        // Four to a row, 20 apart in x and 30 in z: place 5 stands at x -8, z 2.
        const CPosition2 column(place % 4 * 20 - 28, place / 4 * 30 - 28);
        ++place;
        const CPosition3 origin(column.x, TerrainHeight(column.x, column.y), column.y);
        ASSERT_TRUE(world->poiGenerator->SetPoi(origin, name));

        const CSerializedPoi poi = CPoiGenerator::LoadPoi(name).value();
        bool hasSafePrize = false;
        int height = 0;
        // Entries before kFirstBlock are not blocks and are skipped. Positions and values are
        // parallel lists, read with the same index.
        for (size_t i = CSerializedPoi::kFirstBlock; i < poi._k.size(); ++i) {
            const CPosition3 cell = poi._k[i];
            const EBlockType type = poi._v[i].t;
            EXPECT_EQ(TypeAt(origin + cell), type) << cell.ToString();
            // A cell counts if it is above the base layer or within two columns of the origin: (3,
            // 0, 0) does not, (3, 1, 0) does. Water may stand only in such cells, and at least one
            // prize must.
            const bool safeFromLevelling = cell.y > 0 || (std::abs(cell.x) <= 2 && std::abs(cell.z) <= 2);
            EXPECT_TRUE(type != Water01 || safeFromLevelling) << cell.ToString();
            hasSafePrize |= type == prize && safeFromLevelling;
            height = std::max(height, cell.y);
        }
        EXPECT_TRUE(hasSafePrize);

        RunFrames();
        world->UpdateChunksInQueue();
        const Vector3 middle = origin.ToVector3() + Vector3(0.f, height / 2.f, 0.f);
        // The camera backs off with the size of the blueprint: a height of 10 and a limit of 4
        // give 1.5 + 6 + 5.2 = 12.7.
        Photograph(name, middle + Vector3(.45f, .55f, -1.f) * (1.5f + height * .6f + poi.Limits().limitMax.x * 1.3f),
                   middle);
    }

    EXPECT_FALSE(world->poiGenerator->SetPoi({0, 50, 0}, "Castle"));
    EXPECT_EQ(TakeErrors("POI not found: Castle"), 1);
}

TEST_F(Generation, MutatedBlueprintsAreRefusedOrStayWithinReach) {
    const std::string original = Engine::Resources::ReadFile("POIData/MiniWood.bytes").value();
    // Bytes after the end of a complete blueprint are ignored and not written back, while data cut
    // off too early throws.
    EXPECT_EQ(CSerializedPoi::Parse(original + "leftover").Serialize(), original);
    EXPECT_THROW(CSerializedPoi::Parse(original.substr(0, 41)), std::runtime_error);

    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        try {
            const CSerializedPoi poi = CSerializedPoi::Parse(Testing::Mutate(original, random));
            // Whole-number division by 101 gives zero only from -100 to 100, so this keeps x and z
            // of each cell in that range; the height is not checked.
            for (const CPosition3 cell : poi._k) ASSERT_EQ(cell.ToPosition2() / 101, CPosition2::zero);
            for (size_t j = CSerializedPoi::kFirstBlock; j < poi._v.size(); ++j) ASSERT_TRUE(IsDefined(poi._v[j].t));
        } catch (const std::runtime_error&) {
            // Only a runtime_error counts as a refusal. Any other exception leaves the loop and
            // fails the test.
            ++refused;
        }
    }
    // Both outcomes must occur, or the mutations would have tested only one side.
    EXPECT_THAT(refused, AllOf(Gt(0), Lt(20000)));
}

}  // namespace
}  // namespace Vornhold
