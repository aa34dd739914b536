#pragma once

#include "bake/image/paint.h"

namespace Bake::Images {

/// A number in [0, 1) that depends only on the arguments.
float Hash(glm::ivec2 cell, int seed);

/// Smooth noise from 0 to 1 that has `cells` features across the unit square and repeats beyond it.
float Noise(glm::vec2 unit, glm::ivec2 cells, int seed);

/// Takes two whole numbers above 0.
glm::ivec2 ReadCounts(Words& words);

/// Takes `noise`, `speckles`, `cells` or `bricks` with its settings and colours: a paint that repeats without a seam
/// after `period` units. Takes nothing, and gives an empty paint, for any other word.
Paint ReadRecipe(Words& words, glm::vec2 period);

}  // namespace Bake::Images
