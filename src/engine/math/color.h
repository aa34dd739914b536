/*
 * A colour is a plain value: its operators work channel by channel, opacity included, and return a
 * new one without clamping, so a sum or a scaled colour can leave the 0 to 1 range.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace Engine {

/// Red, green, blue and opacity, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0xFF8800)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than `&`, so each byte is moved down and then masked: 0xFF8800 gives
        // 255, 136 and 0, which become 1, 0.533 and 0.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;

    Vector3 Rgb() const { return {r, g, b}; }
    Vector4 Rgba() const { return {r, g, b, a}; }

    static const Color white, black, clear, grey, red, green, blue, yellow;
};

// Defined outside the struct because `Color` is still incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::grey{.5f, .5f, .5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, .92f, .016f};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Engine
