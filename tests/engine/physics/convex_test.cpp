#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/detail/convex.h"

namespace Testing {
namespace {

using namespace Engine::Collide;

constexpr double clearance = 0.005;

/// A box of 1 m turned by 45 degrees about y, so that its upright edges stand 0.707 m out along x and z.
Convex TurnedBox() {
    Convex box{Zero, btVector3(0.5, 0.5, 0.5), 0};
    box.basis.setEulerZYX(0, SIMD_PI / 4, 0);
    return box;
}

TEST(ConvexTest, ASweepMeetsWhatItComesWithinTheClearanceOfAndNothingFarther) {
    const Convex box = TurnedBox();
    const double edge = 0.5 * std::sqrt(2.0), radius = 0.1;
    // A ball that heads for an upright edge of the box and stops short of it by the clearance and a little more.
    const struct {
        double past;  ///< How far the path goes past the point where the gap is the clearance.
        double length;
    } cases[] = {{0.002, 0.05}, {0.002, 3}, {-0.0005, 0.05}, {-0.01, 0.05}, {-0.01, 3}, {-1, 0.05}, {-1, 3}};
    for (const auto& [past, length] : cases) {
        const btVector3 start(-(edge + radius + clearance + length - past), 0, 0);
        const std::optional<Impact> impact =
            Sweep({start, Zero, radius}, {btVector3(1, 0, 0), length}, box, clearance, Overlapped::Block);
        ASSERT_EQ(impact.has_value(), past > 0) << past << " " << length;
        if (!impact) continue;
        EXPECT_NEAR(impact->distance, length - past, 1e-5);
        EXPECT_NEAR(impact->point.x(), -edge, 1e-5);
        EXPECT_NEAR(impact->normal.x(), -1, 1e-5);
    }
}

TEST(ConvexTest, EachPairOfShapesGetsItsOwnClosestPointsHoweverManyPairsAreAskedInTurn) {
    const Convex box = TurnedBox();
    const double edge = 0.5 * std::sqrt(2.0), radius = 0.25;
    const Triangle floor{{btVector3(-5, 0, -5), btVector3(0, 0, 5), btVector3(5, 0, -5)}, Up};
    // Far more pairs than are remembered, and asked twice over, so that many share a place in what is remembered.
    constexpr int pairs = 5000;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < pairs; ++i) {
            const double apart = 1 + i * 1e-4;
            // Either one of the two moves, and the ball's size changes too.
            const bool ballMoves = i % 2 == 0;
            const double ballRadius = radius + (i % 3) * 0.01;
            Convex ball{btVector3(ballMoves ? -apart : 0, 0, 0), Zero, ballRadius};
            const Convex moved = ballMoves ? box : Convex{btVector3(apart, 0, 0), box.half, 0, box.basis};
            ASSERT_NEAR(Closest(ball, moved).gap, apart - edge - ballRadius, 1e-9) << i;

            ball.center = btVector3(0.5, ballMoves ? apart : 0, 0);
            const btVector3 down = ballMoves ? Zero : -Up * apart;
            const Triangle ground{{floor.corners[0] + down, floor.corners[1] + down, floor.corners[2] + down}, Up};
            const Contact below = Closest(ball, ground);
            ASSERT_NEAR(below.gap, apart - ballRadius, 1e-9) << i;
            ASSERT_NEAR(below.point.y(), down.y(), 1e-9) << i;
        }
    }
}

}  // namespace
}  // namespace Testing
