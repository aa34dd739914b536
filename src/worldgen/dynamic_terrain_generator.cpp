/*
 * Computes the surface height of a block column from shared noise and a sine wave, scaled into the
 * range between the two height limits.
 */
#include "worldgen/dynamic_terrain_generator.h"

#include <cmath>

namespace Vornhold {

CDynamicTerrainGenerator::CDynamicTerrainGenerator(int minHeight, int maxHeight, int seed)
    : noise(&SimplexNoise::Shared()), minHeight(minHeight), heightDifference(maxHeight - minHeight) {
    SetSeed(seed);
}

int CDynamicTerrainGenerator::GetRandomHeight(int x, int z) const {
    const float hills = noise->Generate(std::abs(static_cast<float>(x) * SIMPLEX_SCALE),
                                        std::abs(static_cast<float>(z) * SIMPLEX_SCALE));
    // The sine alone is taken in double precision; existing worlds were shaped that way.
    const auto wave = static_cast<float>(std::sin(static_cast<double>(static_cast<float>(x + z) * SIN_SCALE)));
    // The 2 shifts the sum of two values between -1 and 1 to 0 to 4, and the quarter scales it to
    // 0 to 1. With limits 0 and 64, hills 0.5 and wave -0.5 give 32.
    return static_cast<int>((hills + wave + 2.f) * 0.25f * static_cast<float>(heightDifference) +
                            static_cast<float>(minHeight));
}

}  // namespace Vornhold
