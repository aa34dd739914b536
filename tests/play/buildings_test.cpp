// The buildings that the world generator places, walked through by the player.

#include "fixtures/hands_on_test.h"
#include "worldgen/poi_generator.h"

namespace Vornhold {
namespace {

using namespace Engine;

class Buildings : public Testing::HandsOnTest {
protected:
    /// Puts the building on the lawn and the player south of it. Cells then count as in its blueprint.
    void StandBefore(std::string_view building) {
        StartOnLawn();
        StandAt(At(0, 1, -8));
        ASSERT_TRUE(World().poiGenerator->GeneratePoi(At(0, 0, 0), building));
        World().UpdateChunksInQueue();
    }

    CPosition3 At(int x, int y, int z) const { return Cell(x, y - 1, z); }

    /// Pushes the stick with the eyes on `aim`, until the feet are in `goal`.
    testing::AssertionResult Walk(CPosition3 goal, CPosition3 aim) {
        const auto feet = [] { return CPosition3(Player().BottomPosition() + Axis::up * .4f); };
        LookAt(aim);
        PushStick();
        const bool arrived = RunUntil([&] { return feet() == goal; }, 15);
        ReleaseStick();
        RunFor(.5f);
        if (arrived && feet().y == goal.y) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "The player is at " << (feet() - At(0, 0, 0)).ToString();
    }

    testing::AssertionResult WalkTo(CPosition3 goal) { return Walk(goal, goal + CPosition3::up); }
};

TEST_F(Buildings, TheTowerIsEnteredByItsDoorAndClimbedToTheTop) {
    StandBefore("Tower");
    ASSERT_TRUE(WalkTo(At(0, 1, -4)));
    TapOn(At(0, 2, -2));
    ASSERT_TRUE(WalkTo(At(0, 1, 0)));
    EXPECT_TRUE(Walk(At(0, 10, 2), At(0, 6, 2)));
}

TEST_F(Buildings, TheFortIsEnteredByItsGateAndItsLookoutIsClimbed) {
    StandBefore("Small zombie fort");
    ASSERT_TRUE(WalkTo(At(0, 1, -6)));
    TapOn(At(0, 2, -4));
    ASSERT_TRUE(WalkTo(At(0, 1, -2)));
    ASSERT_TRUE(WalkTo(At(-2, 1, -1)));
    StandAt(At(-2, 1, 0));
    EXPECT_TRUE(Walk(At(-2, 5, 3), At(-2, 6, 3)));
}

TEST_F(Buildings, ThePyramidsChamberIsReachedOverItsSpikes) {
    StandBefore("Pyramid");
    EXPECT_TRUE(WalkTo(At(0, 2, 0)));
    EXPECT_LT(Player().Health(), 100);
    EXPECT_TRUE(WalkTo(At(0, 1, -8)));
}

TEST_F(Buildings, TheRuinIsEnteredByItsDoorway) {
    StandBefore("Small ruin");
    ASSERT_TRUE(WalkTo(At(0, 1, -5)));
    EXPECT_TRUE(WalkTo(At(0, 1, 1)));
}

}  // namespace
}  // namespace Vornhold
