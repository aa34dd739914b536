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

}  // namespace
}  // namespace Testing
