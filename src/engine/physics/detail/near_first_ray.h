#pragma once

#include <array>
#include <optional>

#include "engine/physics/detail/convex.h"

namespace Engine::Collide {

/// Knows, for a ray that starts inside a plain box, that the box does not stop it, as `Proxy::Raycast` would find,
/// without searching for the depth of the start each time.
///
/// Bullet's distance and depth searches work in the frame of the first shape: they see the world only through the box's
/// offset from the ray's start, its half size, its rim and its basis, and only the closest points that they hand back
/// are moved to the world. When the distance search finds the shapes apart, the gap is measured between those closest
/// points, and then the answer is left to `Proxy::Raycast`. Otherwise the gap comes from the depth search alone, and is
/// the same for every box with the same four values, wherever it stands. So it is worked out once, for a box at that
/// offset from the origin, and remembered.
class InsideStarts {
public:
    /// Whether a ray from `from` certainly starts inside `box`, so that the box is skipped. False when the search must
    /// be left to `Proxy::Raycast`.
    bool Skips(const btVector3& from, const Convex& box);

private:
    struct Known {
        btVector3 offset;  ///< Of the box's centre from the ray's start.
        btVector3 back;    ///< Of the ray's start from the box's centre: the first guess.
        btVector3 half;
        double radius;
        btMatrix3x3 basis;
        bool skips;
    };
    /// Boxes in a world mostly come in a few sizes, and rays from inside them start at a few places within them.
    static constexpr std::size_t Capacity = 8;
    std::array<Known, Capacity> known;
    std::size_t count = 0, next = 0;
};

}  // namespace Engine::Collide
