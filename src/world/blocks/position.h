#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/math.h"

namespace Vornhold {

struct CPosition3;

/// A column of the ground plane, in blocks or in chunks, or a tile of an atlas. For a column, `y` is the world z.
struct CPosition2 {
    int x = 0;
    int y = 0;

    static const CPosition2 zero;

    constexpr CPosition2() = default;
    constexpr CPosition2(int x, int y) : x(x), y(y) {}
    /// Drops the fractions.
    constexpr CPosition2(float x, float y) : x(static_cast<int>(x)), y(static_cast<int>(y)) {}

    Engine::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    /// The column's cell at height 0.
    constexpr CPosition3 ToPosition3() const;
    /// "[x, y]"
    std::string ToString() const;

    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * 397u) ^ y;
    }

    constexpr bool operator==(const CPosition2&) const = default;
    constexpr CPosition2 operator+(CPosition2 other) const { return {x + other.x, y + other.y}; }
    constexpr CPosition2 operator*(int factor) const { return {x * factor, y * factor}; }
    /// Truncates toward zero.
    constexpr CPosition2 operator/(int divisor) const { return {x / divisor, y / divisor}; }
};

/// A cell of the world, a chunk's origin or a chunk's key. A cell is the unit cube centred on its position.
struct CPosition3 {
    int x = 0;
    int y = 0;
    int z = 0;

    static const CPosition3 zero, one, back, forward, right, left, up, down;

    constexpr CPosition3() = default;
    constexpr CPosition3(int x, int y, int z) : x(x), y(y), z(z) {}
    /// The cell that holds the point (halves go to the even cell); without `round` the fractions are dropped.
    explicit CPosition3(const Engine::Vector3& point, bool round = true);

    Engine::Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    /// The cell's column.
    constexpr CPosition2 ToPosition2() const { return {x, z}; }
    /// "[x, y, z]"
    std::string ToString() const;

    /// Moves this position and returns its new value.
    constexpr CPosition3 Append(int dx, int dy, int dz) { return *this = *this + CPosition3(dx, dy, dz); }

    constexpr std::int32_t GetHashCode() const { return CPosition2(CPosition2(x, y).GetHashCode(), z).GetHashCode(); }

    constexpr bool operator==(const CPosition3&) const = default;
    constexpr CPosition3 operator+(CPosition3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr CPosition3 operator-(CPosition3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr CPosition3 operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    /// Truncates toward zero, so it finds the key of an origin but not the chunk of a cell.
    constexpr CPosition3 operator/(int divisor) const { return {x / divisor, y / divisor, z / divisor}; }
};

inline constexpr CPosition2 CPosition2::zero{0, 0};
inline constexpr CPosition3 CPosition3::zero{0, 0, 0};
inline constexpr CPosition3 CPosition3::one{1, 1, 1};
inline constexpr CPosition3 CPosition3::back{0, 0, -1};
inline constexpr CPosition3 CPosition3::forward{0, 0, 1};
inline constexpr CPosition3 CPosition3::right{1, 0, 0};
inline constexpr CPosition3 CPosition3::left{-1, 0, 0};
inline constexpr CPosition3 CPosition3::up{0, 1, 0};
inline constexpr CPosition3 CPosition3::down{0, -1, 0};

constexpr CPosition3 CPosition2::ToPosition3() const {
    return {x, 0, y};
}

struct CPosition2Comparer {
    std::size_t operator()(CPosition2 key) const noexcept { return static_cast<std::uint32_t>(key.GetHashCode()); }
};

struct CPosition3Comparer {
    std::size_t operator()(CPosition3 key) const noexcept { return static_cast<std::uint32_t>(key.GetHashCode()); }
};

template <class T>
using Position2Map = std::unordered_map<CPosition2, T, CPosition2Comparer>;
template <class T>
using Position3Map = std::unordered_map<CPosition3, T, CPosition3Comparer>;
using Position3Set = std::unordered_set<CPosition3, CPosition3Comparer>;

}  // namespace Vornhold
