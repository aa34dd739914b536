/*
 * Implements the vector angles, rotations and matrix composition that are too long for the header.
 * The public functions take and return degrees and convert to radians only around the
 * trigonometry. Directions pass through `Normalized`, which turns a vector too short to use into
 * zero, and the rotation builders answer that zero with `noRotation`.
 */
#include "engine/math/math.h"

namespace Engine {

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    if (SqrLength(a) * SqrLength(b) < 1e-30f) return 0;
    // With both sine and cosine at hand, `atan2` stays accurate near 0 and 180 degrees, where an
    // arc cosine loses precision, and the lengths cancel out.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * radiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // `Sign` is 1 for zero, so opposite directions give +180, never -180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quaternion Euler(Vector3 angles) {
    const Vector3 radians = angles * degreesToRadians;
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    // The columns of `m` are the turned x, y and z axes. `level` is the horizontal length of the
    // turned z axis and nears zero when it points straight up or down.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);

    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    const bool upright = level < 1e-5;
    const glm::dvec3 radians(std::atan2(-m[2].y, upright ? 0 : level),
                             upright ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                             upright ? 0 : std::atan2(m[0].y, m[1].y));

    // Rounding noise just below zero must not come out as a full turn.
    const auto wrap = [](double angle) {
        // -90 becomes 270, while -0.00005 becomes 0.
        return static_cast<float>(angle < -1e-4 ? angle + 360 : std::max(angle, 0.0));
    };
    const glm::dvec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Axis::zero ? noRotation : glm::angleAxis(angle * degreesToRadians, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Axis::zero) return noRotation;
    const Vector3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` here, so it cannot settle the roll; the direct turn from +z is
    // used.
    if (right == Axis::zero) return FromToRotation(Axis::forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Axis::zero || to == Axis::zero ? noRotation : Quaternion(from, to);
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative blends along the shorter way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float step) {
    const float angle = Angle(from, to);
    // For a `step` of zero or more, the division is reached only with an angle above zero.
    return angle <= step ? to : Slerp(from, to, step / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute value picks the shorter of the two equivalent turns, which keeps the result in
    // [0, 180].
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radiansToDegrees;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Engine
