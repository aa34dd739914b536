#pragma once

#include <cstdint>

#include "engine/math/math.h"

/// The games' one random source. Main thread only.
namespace Engine::Random {

void Seed(uint32_t seed);

/// In [0, 1].
float Value();

/// From `min` to `max`, both included.
float Range(float min, float max);

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);

Vector2 InsideUnitCircle();

/// As `Range`, from a sequence of its own that the same seed starts: for a choice that only changes the look, such as
/// a menu's camera flight, so that making it leaves every other draw as it was.
int SceneryRange(int min, int max);

}  // namespace Engine::Random

namespace Engine {

/// Smooth noise in [0, 1] with features about one unit wide; 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace Engine
