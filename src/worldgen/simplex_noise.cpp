/*
 * Computes repeatable two-dimensional noise from a seed. SetSeed turns the seed into a table of
 * 512 bytes; Generate finds the triangle around a point, hashes its three corners through that
 * table and adds up what their gradients contribute. A new seed therefore changes the results of
 * all later calls on the same object.
 */
#include "worldgen/simplex_noise.h"

#include <climits>
#include <cstdlib>

#include "engine/core/run_local.h"

namespace Vornhold {
namespace {

/// Ken Perlin's reference permutation.
constexpr std::array<std::uint8_t, 256> permOriginal = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
};

/// Knuth's subtractive random generator.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed) {
        // The absolute value of INT_MIN does not fit an int, hence the special case. The sign is
        // lost here, so seeds 7 and -7 fill the table alike.
        int previous = 161803398 - (seed == INT_MIN ? INT_MAX : std::abs(seed));
        int current = 1;
        table[55] = previous;
        // The slots run 21, 42, 8, 29 and so on. As 21 and 55 share no factor, the 54 steps reach
        // each slot from 1 to 54 once.
        for (int i = 1; i < 55; ++i) {
            const int slot = 21 * i % 55;
            table[slot] = current;
            current = Difference(previous, current);
            previous = table[slot];
        }
        for (int round = 0; round < 4; ++round) {
            // The mixing works in place: from i = 25 on, the second operand is an entry that this
            // round has already changed, so the direction of the loop is part of the result.
            for (int i = 1; i <= 55; ++i) table[i] = Difference(table[i], table[1 + (i + 30) % 55]);
        }
    }

    int Next() {
        // Both indices run from 1 to 55 and wrap back to 1, which keeps them off entry 0. Each
        // sample replaces the entry it came from and so feeds later ones.
        inext = inext % 55 + 1;
        inextp = inextp % 55 + 1;
        int sample = Difference(table[inext], table[inextp]);
        if (sample == INT_MAX) --sample;
        return table[inext] = sample;
    }

private:
    /// Large seeds overflow the subtraction, which has to wrap.
    static int Difference(int a, int b) {
        const int difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
        return difference < 0 ? difference + INT_MAX : difference;
    }

    std::array<int, 56> table{};  ///< Entry 0 is not used.
    int inext = 0;
    int inextp = 21;
};

Engine::RunLocal<SimplexNoise> sharedNoise;

}  // namespace

SimplexNoise& SimplexNoise::Shared() {
    return *sharedNoise;
}

void SimplexNoise::SetSeed(int value) {
    seed = value;
    SubtractiveRandom random(seed);
    for (size_t i = 0; i < perm.size(); ++i) {
        // Seed 0 repeats the 256 reference values to fill the table. Other seeds take the low byte
        // of each draw, so a value can occur more than once.
        perm[i] = seed == 0 ? permOriginal[i % permOriginal.size()] : static_cast<std::uint8_t>(random.Next());
    }
}

float SimplexNoise::Generate(float x, float y) const {
    constexpr float F2 = 0.3660254f;
    constexpr float G2 = 0.21132487f;
    constexpr float twiceG2 = 0.42264974f;

    // Skewing turns the triangle grid into squares, so that two floors find the cell. For (1, 0.5)
    // the skew is about 0.549 and the cell (1, 1); unskewed, the offsets from its corner are about
    // x0 = 0.423 and y0 = -0.077.
    const float skew = (x + y) * F2;
    const int i = FastFloor(x + skew);
    const int j = FastFloor(y + skew);
    const float unskew = static_cast<float>(i + j) * G2;
    const float x0 = x - (static_cast<float>(i) - unskew);
    const float y0 = y - (static_cast<float>(j) - unskew);
    // The diagonal splits the square into two triangles. The larger offset tells which one holds
    // the point, and a tie goes to the corner (0, 1).
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = 1 - i1;

    const auto corner = [&](int di, int dj, float dx, float dy) {
        float weight = 0.5f - dx * dx - dy * dy;
        // At (0, 0) the cell is (-1, -1), and the corners that lie outside the table are those without weight.
        if (weight < 0.f) return 0.f;
        weight *= weight;
        // The early return matters for the value too, as an even power would make a negative
        // weight positive. For coordinates in range the largest index is 255 + 1 + 255 = 511, the
        // last entry.
        return weight * weight * grad(perm[i % 256 + di + perm[j % 256 + dj]], dx, dy);
    };
    const float first = corner(0, 0, x0, y0);
    const float middle = corner(i1, j1, x0 - static_cast<float>(i1) + G2, y0 - static_cast<float>(j1) + G2);
    const float last = corner(1, 1, x0 - 1.f + twiceG2, y0 - 1.f + twiceG2);
    return 40.f * (first + middle + last);
}

// The low three bits of the hash choose one of eight gradients: bit 2 swaps the axes, bits 0 and 1
// set the signs. A hash of 5 gives 2x - y.
float SimplexNoise::grad(int hash, float x, float y) {
    const float u = (hash & 4) ? y : x;
    const float v = (hash & 4) ? x : y;
    return ((hash & 1) ? -u : u) + ((hash & 2) ? -2.f * v : 2.f * v);
}

}  // namespace Vornhold
