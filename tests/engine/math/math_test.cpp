/*
 * Pins down the conventions of the maths: handedness, the order of Euler turns, the form of
 * reported angles and the range of random draws.
 */
#include "engine/math/random.h"
#include "support/app_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

TEST(Math, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::forward, IsNear(Axis::right, 1e-6f));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::forward, IsNear(Axis::down, 1e-6f));
    // The turn about z takes right to up, the one about x takes up to forward, and the one about y
    // takes forward to right.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::right, IsNear(Axis::right, 1e-6f));
    EXPECT_THAT(LookRotation({1, 1, 0}) * Axis::forward, IsNear(Normalized(Vector3(1, 1, 0)), 1e-6f));
}

TEST(Math, ReportedAnglesLieInTheirRanges) {
    // A pitch of 120 is past the vertical, so it is reported as 60 with yaw and roll turned by
    // 180.
    const std::pair<Vector3, Vector3> cases[] = {
        {{-30, -10, 20}, {330, 350, 20}}, {{120, 0, 0}, {60, 180, 180}}, {{90, 40, 0}, {90, 40, 0}},
        {{-90, 200, 0}, {270, 200, 0}},   {{0, 123, 0}, {0, 123, 0}},
    };
    for (const auto& [given, reported] : cases) EXPECT_THAT(EulerAngles(Euler(given)), IsNear(reported, .01f));
}

TEST(Math, DrawsCoverTheirRangeAndRepeatWithTheSeed) {
    Random::Seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(Random::Range(-2, 2));
    // The upper end is left out: 2 is never drawn.
    EXPECT_EQ(std::set(draws.begin(), draws.end()), std::set({-2, -1, 0, 1}));
    Random::Seed(7);
    for (const int draw : draws) ASSERT_EQ(Random::Range(-2, 2), draw);
}

}  // namespace
}  // namespace Engine
