#pragma once

#include "worldgen/simplex_noise.h"

namespace Vornhold {

/// The height of the ground: wide noise, mirrored across both axes, on a long diagonal wave.
class CDynamicTerrainGenerator {
public:
    static constexpr float SIMPLEX_SCALE = 0.0025f;
    static constexpr float SIN_SCALE = 0.008f;

    /// Seeds the noise that all height generators share.
    CDynamicTerrainGenerator(int minHeight, int maxHeight, int seed);

    int Seed() const { return noise->Seed(); }
    void SetSeed(int seed) { noise->SetSeed(seed); }

    /// The y of the surface block of a block column. It depends on nothing but the column and the seed.
    int GetRandomHeight(int x, int z) const;

private:
    SimplexNoise* noise;
    int minHeight;
    int heightDifference;
};

}  // namespace Vornhold
