#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "support/app_driver.h"
#include "support/log_watch.h"

namespace Testing {

/// A test with the real app running, on an empty scene. It fails on any error in the log that it does not claim.
class AppTest : public testing::Test, public LogWatch, public AppDriver {
protected:
    void SetUp() override { StartApp(); }
    void TearDown() override { StopApp(); }
};

/// `EXPECT_THAT(position, IsNear(Vector3(0, 1, 0), 0.01f))`
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Testing

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm
