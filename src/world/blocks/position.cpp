/*
 * Turns float points into cells and prints positions as bracketed lists.
 */
#include "world/blocks/position.h"

#include <fmt/format.h>

#include <cmath>

namespace Vornhold {
namespace {

int ToCell(float value, bool round) {
    // `nearbyint` by default sends 2.5 to 2 and 3.5 to 4; the plain cast sends -0.7 to 0.
    return static_cast<int>(round ? std::nearbyint(value) : value);
}

}  // namespace

std::string CPosition2::ToString() const {
    return fmt::format("[{}, {}]", x, y);
}

CPosition3::CPosition3(const Engine::Vector3& point, bool round)
    : x(ToCell(point.x, round)), y(ToCell(point.y, round)), z(ToCell(point.z, round)) {}

std::string CPosition3::ToString() const {
    return fmt::format("[{}, {}, {}]", x, y, z);
}

}  // namespace Vornhold
