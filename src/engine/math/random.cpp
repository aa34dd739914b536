/*
 * Two generators produce the draws: one for play and one for scenery, so that scenery draws do not
 * advance the other sequence. `Seed` restarts both from the same number, and equal seeds followed
 * by equal calls repeat the same results.
 */
#include "engine/math/random.h"

#include <stb/stb_perlin.h>

#include <random>

namespace Engine {
namespace {

// The standard distributions differ between libraries, so the draws below use the generator's raw bits.
std::mt19937 generator;
std::mt19937 scenery;

int RangeOf(std::mt19937& source, int min, int max) {
    const int64_t span = static_cast<int64_t>(max) - min;
    // Scales a 32-bit draw to [0, span) without a remainder: a draw of 2^31 with a span of 10
    // gives 5. A negative span counts down from `min`, again leaving out `max`.
    const auto offset = static_cast<int64_t>(source() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

}  // namespace

void Random::Seed(uint32_t seed) {
    generator.seed(seed);
    scenery.seed(seed);
}

float Random::Value() {
    // 24 bits are what a float holds exactly, and the largest draw gives exactly 1.
    return static_cast<float>(generator() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    return RangeOf(generator, min, max);
}

int Random::SceneryRange(int min, int max) {
    return RangeOf(scenery, min, max);
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * pi);
    // The root spreads points evenly by area; without it they would crowd at the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

float PerlinNoise(float x, float y) {
    return Clamp01(.5f + .5f * stb_perlin_noise3(x, y, 0, 0, 0, 0));
}

}  // namespace Engine
