#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees. Blends clamp their factor to [0, 1].
namespace Engine {

// GLM's types start uninitialised: give every field and local a value, if only `{}`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180.f;
inline constexpr float radiansToDegrees = 180.f / pi;

namespace Axis {
inline constexpr Vector3 zero{0, 0, 0}, one{1, 1, 1};
inline constexpr Vector3 right{1, 0, 0}, left{-1, 0, 0};
inline constexpr Vector3 up{0, 1, 0}, down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1}, back{0, 0, -1};
}  // namespace Axis

inline constexpr Quaternion noRotation{1, 0, 0, 0};

// Numbers

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

/// Wraps `value` into [0, length].
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}
inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

// Vectors

inline float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
inline float Length(Vector2 v) {
    return glm::length(v);
}
inline float Length(Vector3 v) {
    return glm::length(v);
}
inline float SqrLength(Vector2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vector3 v) {
    return Dot(v, v);
}
inline float Distance(Vector2 a, Vector2 b) {
    return Length(b - a);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Length(b - a);
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Of length 1, or zero for a vector too short to have a direction.
template <glm::length_t size>
glm::vec<size, float> Normalized(glm::vec<size, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<size, float>(0);
}

template <glm::length_t size>
glm::vec<size, float> ClampLength(glm::vec<size, float> v, float longest) {
    return glm::length(v) > longest ? Normalized(v) * longest : v;
}

inline Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}
inline Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 Reflect(Vector3 v, Vector3 normal) {
    return v - 2 * Dot(v, normal) * normal;
}
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// The unsigned angle between two directions; 0 when one of them is zero.
float Angle(Vector3 a, Vector3 b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

// Rotations. `rotation * v` turns a vector; `a * b` turns by b first.

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// Every angle lies in [0, 360), the pitch in [0, 90] or [270, 360).
Vector3 EulerAngles(Quaternion rotation);

Quaternion AngleAxis(float angle, Vector3 axis);

/// Turns +z to `forward` and +y as near to `up` as it can; no rotation for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float step);
float Angle(Quaternion a, Quaternion b);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

}  // namespace Engine
