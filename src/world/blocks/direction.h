#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "world/blocks/block_type.h"

namespace Vornhold {

/// A facing, or the code of a cell's side: `Front` is -z (north), `Back` +z, `Left` -x, `Right` +x.
enum class EDirection : std::uint8_t {
    Up,
    Down,
    Front,
    Back,
    Left,
    Right,
    LeftFrontDiag,
    LeftBackDiag,
    RightFrontDiag,
    RightBackDiag,
    None,
};

/// The yaw of a facing in degrees: `Right` 90, `Back` 180, `Left` 270, anything else 0.
constexpr int YawOf(EDirection direction) {
    switch (direction) {
        case EDirection::Right: return 90;
        case EDirection::Back: return 180;
        case EDirection::Left: return 270;
        default: return 0;
    }
}

/// A tilt; the value is the angle in degrees.
enum class ERotation : std::int16_t {
    R0 = 0,
    R45 = 45,
    R60 = 60,
    R90 = 90,
    R180 = 180,
    R270 = 270,
    R300 = 300,
    R315 = 315,
};

/// The orientation of a placed block: tilted about z, then about x, then turned to its facing.
struct SDirectionInfo {
    EDirection blockDirection = EDirection::Front;
    /// A model's own facing. For a block drawn from faces, meshing leaves the code of the last drawn face here.
    EDirection textureDirection = EDirection::Front;
    ERotation blockRotationX = ERotation::R0;
    ERotation blockRotationZ = ERotation::R0;

    static const SDirectionInfo defaultDirection;

    constexpr SDirectionInfo() = default;
    constexpr SDirectionInfo(EDirection block, EDirection texture, ERotation x, ERotation z)
        : blockDirection(block), textureDirection(texture), blockRotationX(x), blockRotationZ(z) {}
    constexpr explicit SDirectionInfo(EDirection block, ERotation x = ERotation::R0, ERotation z = ERotation::R0)
        : SDirectionInfo(block, EDirection::Front, x, z) {}

    Engine::Quaternion GetQuaternion() const {
        return Engine::Euler(
            Engine::Vector3(static_cast<int>(blockRotationX), YawOf(blockDirection), static_cast<int>(blockRotationZ)));
    }

    constexpr bool operator==(const SDirectionInfo&) const = default;
};

inline constexpr SDirectionInfo SDirectionInfo::defaultDirection{};

/// The stored form of one block. The field names are the keys of the text form of a chunk file.
struct SBlockInfo {
    EBlockType t = EBlockType::None;
    EDirection f = EDirection::Front;  ///< Block direction.
    EDirection y = EDirection::Front;  ///< Texture direction.
    ERotation x = ERotation::R0;
    ERotation z = ERotation::R0;
    std::int16_t h = 0;  ///< Health. When the block is placed, 0 means full health and -1 an immortal block.

    constexpr SDirectionInfo Directions() const { return {f, y, x, z}; }
    constexpr bool operator==(const SBlockInfo&) const = default;
};

}  // namespace Vornhold
