/*
 * Loads a preferences file whose numbers are all the largest int, and checks that the game cuts
 * them to 1000000 and still counts on.
 */
#include <fmt/format.h>

#include "engine/core/files.h"
#include "fixtures/raft_test.h"
#include "raft/progress/experience_controller.h"

namespace Testing {
namespace {

using namespace Raft;
using enum ItemType;

using RaftSave = RaftTest;

TEST_F(RaftSave, NumbersOutOfAnyPlayableRangeAreBroughtIntoIt) {
    StopApp();
    const std::string stored = fmt::format(
        R"({{"days": 2147483647, "coins": 2147483647, "lvl": 2147483647, "exp": 2147483647, "item_id_{}": 2147483647}})",
        static_cast<int>(WOOD));
    ASSERT_FALSE(Engine::Files::WriteSafely(DataFolder() / "preferences.json", stored));
    StartApp();
    LoadSavedGame();
    EXPECT_EQ(UiText("Level"), "Lv 1000000");
    // The goal fits 10 plus 5 for each level: 5 x 1000000 + 10 = 5000010.
    EXPECT_EQ(UiText("Points"), "1000000/5000010");
    EXPECT_EQ(UiText("Day"), "Day: 1000000");
    EXPECT_EQ(UiText("Wallet"), "1000000");
    EXPECT_EQ(Held(WOOD), 1'000'000);

    // The limit applies to loading; play may go past it.
    Give(WOOD);
    ExperienceController::instance->AddPoint();
    EXPECT_EQ(Held(WOOD), 1'000'001);
    EXPECT_EQ(UiText("Points"), "1000001/5000010");
}

}  // namespace
}  // namespace Testing
