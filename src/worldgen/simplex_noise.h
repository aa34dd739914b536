#pragma once

#include <array>
#include <cstdint>

namespace Vornhold {

/// Two-dimensional simplex noise. A saved world holds only its seed, so new ground meets old ground only as long as
/// every table entry and every rounding here stays as it is.
class SimplexNoise {
public:
    SimplexNoise() { SetSeed(0); }

    /// The one noise that all biomes take their ground from.
    static SimplexNoise& Shared();

    int Seed() const { return seed; }
    /// Fills the table anew; 0 selects the reference permutation.
    void SetSeed(int value);

    /// About -1 to 1. Neither coordinate may be negative.
    float Generate(float x, float y) const;

    /// Not quite a floor: 0 and the negative whole numbers go one lower.
    static int FastFloor(float value) { return value > 0.f ? static_cast<int>(value) : static_cast<int>(value) - 1; }
    static float grad(int hash, float x, float y);

private:
    int seed = 0;
    std::array<std::uint8_t, 512> perm{};
};

}  // namespace Vornhold
