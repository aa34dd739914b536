/*
 * Bakes small blueprint texts in memory and checks the cells, blocks and error messages that come
 * out. Good input goes through BakeText and is read back from the baked bytes, bad input through
 * BakeError.
 */
#include <gmock/gmock.h>

#include "bake/bake_text.h"
#include "bake/blueprint_format.h"
#include "world/blocks/block_bytes.h"

namespace Bake {
namespace {

using namespace testing;
using namespace Vornhold;

TEST(Blueprint, LayersAreCentredWithTheTopRowAtPlusZ) {
    const Files files = BakeText(BakeBlueprint, "POIData/Old hut.blueprint", R"(
block S Stones
block > StairStone facing +x tilt 0 180
layer 0 to 1
  . . . . >
  . . . . .
  . . . . .
layer 2
  S......
)");
    std::vector<CPosition3> cells;
    std::vector<SBlockInfo> blocks;
    // Cells and blocks run in parallel. The first two entries are the footprint's corners, here 5
    // by 3 cells, so the drawn blocks begin at index 2. The last column of the top row thus lands
    // at x 2, z 1.
    BlockBytes::ReadAll<std::int32_t>(files.at("POIData/Old hut.bytes"), cells, blocks);

    // The overhang of layer 2 is no part of the footprint.
    EXPECT_THAT(cells, ElementsAre(CPosition3(-2, 0, -1), CPosition3(2, 0, 1), CPosition3(2, 0, 1), CPosition3(2, 1, 1),
                                   CPosition3(-3, 2, 0)));
    EXPECT_EQ(blocks.at(2), (SBlockInfo{.t = EBlockType::StairStone, .f = EDirection::Right, .z = ERotation::R180}));
}

TEST(Blueprint, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"block S Granite", ":1: 'Granite' is not a block type"},
        {"block S Chest", ":1: only the player"},
        {"layer 0\n  S", ":2: no block has the sign 'S'"},
        {"layer 0\n  . .", ":1: a layer needs an odd number"},
        {"layer 0\n  ...\n  ..\n  ...", ":3: this row is not as long"},
        {"layer 0 to 2\n  .\nlayer 2\n  .", ":3: layer 2 is drawn twice"},
        {"layer 0\n  .", "has no blocks"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(BakeError(BakeBlueprint, "a.blueprint", text), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace Bake
