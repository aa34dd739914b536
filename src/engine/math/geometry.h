/*
 * Small value types for screen or plane rectangles, axis-aligned boxes and rays, which work out
 * centres, sizes and tests from their fields on each call. Neither the rectangle nor the box
 * reorders its corners, so callers must keep `min` at or below `max` on every axis.
 */
#pragma once

#include "engine/math/math.h"

namespace Engine {

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * .5f; }
    // The lower and left edges count as inside, the upper and right ones do not, so a point on the
    // border of two adjoining rectangles belongs to one of them.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min{}, max{};

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size * .5f, center + size * .5f}; }

    Vector3 Center() const { return (min + max) * .5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * .5f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }

    // A default box is the single point at the origin, which stays included; start from the first
    // point to enclose only a given set.
    void Encapsulate(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        // Absolute axes add up how far each side reaches: a 2 by 2 by 2 box turned 45 degrees
        // about y becomes about 2.83 wide and deep.
        const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
        return FromCenter(TransformPoint(matrix, Center()), reach * Size());
    }
};

/// A half line. Its direction has length 1.
struct Ray {
    Vector3 origin{};
    Vector3 direction = Axis::forward;

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
