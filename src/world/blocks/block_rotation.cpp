/*
 * Turns the three axes of a block about z, then x, then y, so that the header's operators can turn
 * a vector by summing scaled axes.
 */
#include "world/blocks/block_rotation.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Vornhold {
namespace {

std::pair<float, float> SinCos(int degrees) {
    // Float sine and cosine leave tiny remainders at quarter turns, so these are listed; 360 or
    // -90 would miss the cases.
    switch (degrees) {
        case 0: return {0.f, 1.f};
        case 90: return {1.f, 0.f};
        case 180: return {0.f, -1.f};
        case 270: return {-1.f, 0.f};
    }
    const float radians = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.f;
    return {std::sin(radians), std::cos(radians)};
}

/// Turns the point (a, b) of a plane from the a axis toward the b axis.
void Turn(float& a, float& b, int degrees) {
    const auto [sin, cos] = SinCos(degrees);
    // The line for b still needs the old a, so the new one waits here.
    const float turnedA = a * cos - b * sin;
    b = a * sin + b * cos;
    a = turnedA;
}

}  // namespace

void CBlockRotation::TurnBy(const SDirectionInfo& directions) {
    const int aboutX = static_cast<int>(directions.blockRotationX);
    const int aboutY = YawOf(directions.blockDirection);
    const int aboutZ = static_cast<int>(directions.blockRotationZ);
    identity = false;

    for (Engine::Vector3* axis : {&xAxis, &yAxis, &zAxis}) {
        Turn(axis->x, axis->y, aboutZ);
        Turn(axis->y, axis->z, aboutX);
        Turn(axis->z, axis->x, aboutY);
    }
}

}  // namespace Vornhold
