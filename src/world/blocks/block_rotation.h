#pragma once

#include "world/blocks/direction.h"
#include "world/blocks/position.h"

namespace Vornhold {

/// The turn of a placed block, worked out once and then applied to any number of corners or offsets.
/// Quarter turns are exact, so that the faces of neighbouring blocks meet without cracks.
class CBlockRotation {
public:
    CBlockRotation() = default;
    explicit CBlockRotation(const SDirectionInfo& directions) {
        // Most blocks stand as placed; they are worked out here, where meshing asks for each cell.
        if (YawOf(directions.blockDirection) != 0 || directions.blockRotationX != ERotation::R0 ||
            directions.blockRotationZ != ERotation::R0)
            TurnBy(directions);
    }

    Engine::Vector3 operator*(const Engine::Vector3& v) const {
        return identity ? v : xAxis * v.x + yAxis * v.y + zAxis * v.z;
    }
    /// Turns a corner of a block and moves it to the block's place.
    Engine::Vector3 RotateWithOffset(const Engine::Vector3& corner, const Engine::Vector3& pos) const {
        return pos + *this * corner;
    }
    bool IsIdentity() const { return identity; }
    /// The nearest cell to the turned offset.
    CPosition3 operator*(CPosition3 offset) const { return identity ? offset : CPosition3(*this * offset.ToVector3()); }

private:
    void TurnBy(const SDirectionInfo& directions);

    bool identity = true;
    Engine::Vector3 xAxis{1.f, 0.f, 0.f};
    Engine::Vector3 yAxis{0.f, 1.f, 0.f};
    Engine::Vector3 zAxis{0.f, 0.f, 1.f};
};

}  // namespace Vornhold
