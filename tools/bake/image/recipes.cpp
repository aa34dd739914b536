/*
 * Computes repeating patterns from hashed numbers instead of stored pixels. Each recipe reads
 * counts, settings and a ramp of colours, in that order, and returns a paint that works out its
 * colour from the point alone, with no state between calls. Patterns repeat because cell numbers
 * are wrapped to the counts before they are hashed. Stones and bricks differ only in how a point
 * finds its place; light, mortar and colour are shared.
 */
#include "bake/image/recipes.h"

#include <array>

namespace Bake::Images {
namespace {

using glm::ivec2;
using glm::vec2;

// Up and to the left, as y runs down; its length is about 1.
constexpr vec2 towardLight(-0.55f, -0.83f);

float HashRepeating(ivec2 cell, ivec2 counts, int seed) {
    return Hash({Wrap(cell.x, counts.x), Wrap(cell.y, counts.y)}, seed);
}

struct Settings {
    ivec2 counts;
    int seed = 0;
    int octaves = 1;
    // In cells: 0.8 moves a stone's middle by up to 0.4 either way.
    float jitter = 0.8f;
    float shift = 0.5f;
    float rounding = 0;
    float gap = 0;
    Color mortar{0};
    float bevelWidth = 0, bevelStrength = 0;
    float dome = 0;
};

// Takes the settings in any order, the last of a kind winning, and stops at the first word that is
// none, which is left for the ramp.
Settings ReadSettings(Words& words) {
    Settings settings{ReadCounts(words)};
    for (;;) {
        if (words.Accept("seed")) {
            settings.seed = words.Integer() * 16;  // Leaves room for the several draws that each recipe makes.
        } else if (words.Accept("octaves")) {
            // With 8 octaves the finest grid has 128 times the counts, at most 524288, and the
            // octaves' seeds stay within the 16 reserved.
            settings.octaves = glm::clamp(words.Integer(), 1, 8);
        } else if (words.Accept("jitter")) {
            settings.jitter = words.Number();
        } else if (words.Accept("shift")) {
            settings.shift = words.Number();
        } else if (words.Accept("round")) {
            settings.rounding = words.Number();
        } else if (words.Accept("dome")) {
            settings.dome = words.Number();
        } else if (words.Accept("gap")) {
            settings.gap = words.Number();
            settings.mortar = ReadColor(words);
        } else if (words.Accept("relief")) {
            settings.bevelWidth = words.Number();
            settings.bevelStrength = words.Number();
        } else {
            return settings;
        }
    }
}

/// Where a point lies in the stone or brick that it belongs to.
struct Stone {
    float tone;      ///< The stone's place on the ramp.
    float distance;  ///< To its edge; negative inside.
    vec2 outward;    ///< Toward the nearest edge.
    vec2 offset;     ///< From its middle, in cells.
};

Stone FindCell(vec2 point, vec2 size, const Settings& settings) {
    struct Site {
        ivec2 cell;
        vec2 offset;
    };
    std::array<Site, 25> sites;
    const Site* own = sites.data();
    for (int i = 0; i < 25; ++i) {
        // Middles are jittered, so the nearest one may belong to another cell than the point's
        // own; 5 by 5 cells are searched.
        const ivec2 cell = ivec2(floor(point / size)) + ivec2(i % 5 - 2, i / 5 - 2);
        const vec2 chance(HashRepeating(cell, settings.counts, settings.seed),
                          HashRepeating(cell, settings.counts, settings.seed + 1));
        // Every second row is shifted, but only if the number of rows is even; with an odd number,
        // two unshifted rows would meet at the seam.
        const float stagger = settings.counts.y % 2 == 0 ? Wrap(cell.y, 2) * settings.shift : 0;
        sites[i] = {cell, vec2(cell) + vec2(stagger, 0.5f) + (chance - 0.5f) * settings.jitter - point / size};
        if (length(sites[i].offset) < length(own->offset)) own = &sites[i];
    }

    // A soft minimum over the borders to all neighbours rounds the corners.
    const float softness = std::max(settings.rounding * 0.4f, 0.25f);
    double weights = 0;
    glm::dvec2 outward(0);
    for (const Site& other : sites) {
        if (&other == own) continue;
        const vec2 across = other.offset - own->offset, normal = across / size;
        // The exponent is minus the distance in units to the border midway between the two
        // middles, over the softness. A single border 1 unit away at softness 0.25 weighs exp(-4),
        // and the logarithm below turns this back into a distance of -1.
        const double weight =
            std::exp(double(-dot((other.offset + own->offset) / 2.f, across) / length(normal) / softness));
        weights += weight;
        outward += weight * glm::dvec2(normalize(normal));
    }
    // Far from all borders the sum can vanish; the floor keeps the logarithm finite and the
    // division defined.
    weights = std::max(weights, 1e-300);
    return {HashRepeating(own->cell, settings.counts, settings.seed + 2),
            float(softness * std::log(weights)) + settings.gap / 2, outward / weights, -own->offset};
}

Stone FindBrick(vec2 point, vec2 size, const Settings& settings) {
    // The mortar lies wholly to the right of and below each brick, so that it falls on whole pixels.
    vec2 place = (point + settings.gap / 2) / size;
    // Row numbers wrap before they shift a row, so the rows repeat after their count whatever the
    // shift is.
    place.x += Wrap(int(std::floor(place.y)), settings.counts.y) * settings.shift;
    const vec2 offset = fract(place) - 0.5f, half = (size - settings.gap) / 2.f;
    // Both parts are negative inside the brick, and the greater one belongs to the nearer edge.
    const vec2 beyond = abs(offset * size) - half;
    const vec2 outward = beyond.x > beyond.y ? vec2(glm::sign(offset.x), 0) : vec2(0, glm::sign(offset.y));
    return {HashRepeating(floor(place), settings.counts, settings.seed),
            RoundedBoxDistance(offset * size, half, settings.rounding), outward, offset};
}

Paint ReadMasonry(Words& words, vec2 period, Stone (*find)(vec2, vec2, const Settings&)) {
    const Settings settings = ReadSettings(words);
    return [=, ramp = Ramp(words)](vec2 point, float pixel) {
        const Stone stone = find(point, period / vec2(settings.counts), settings);
        // Nearly 1 within the bevel's width of the edge and 0 deeper in: at width 2 and a pixel of
        // 1, a distance of -1 gives 1 and -3 gives 0.
        const float rim = 1 - Coverage(stone.distance + settings.bevelWidth, pixel);
        const float light =
            dot(towardLight, stone.outward * rim * settings.bevelStrength + stone.offset * settings.dome);
        const Color face = Shade(ramp.At(stone.tone), 1 + light);
        return settings.gap > 0 ? mix(settings.mortar, face, Coverage(stone.distance, pixel)) : face;
    };
}

Paint ReadNoise(Words& words, vec2 period) {
    const Settings settings = ReadSettings(words);
    return [=, ramp = Ramp(words)](vec2 point, float) {
        float sum = 0, power = 0, weight = 1;
        for (int octave = 0; octave < settings.octaves; ++octave, weight *= 0.6f) {
            sum += weight * (Noise(point / period, settings.counts << octave, settings.seed + octave) - 0.5f);
            power += weight * weight;
        }
        // Dividing by the root of the summed squares keeps the contrast alike as octaves are
        // added; a single octave gives the noise unchanged.
        return ramp.At(0.5f + sum / std::sqrt(power));
    };
}

Paint ReadSpeckles(Words& words, vec2 period) {
    const Settings settings = ReadSettings(words);
    return [=, ramp = Ramp(words)](vec2 point, float) {
        return ramp.At(HashRepeating(floor(point / period * vec2(settings.counts)), settings.counts, settings.seed));
    };
}

}  // namespace

float Hash(ivec2 cell, int seed) {
    uint32_t bits = 0x9e3779b9u;
    for (const int part : {seed, cell.x, cell.y}) {
        bits = (bits ^ uint32_t(part)) * 0x85ebca6bu;
        bits = (bits ^ bits >> 15) * 0xc2b2ae35u;
        bits ^= bits >> 13;
    }
    // A float holds 24 bits exactly, so the top value, 16777215 / 16777216, stays below 1; all 32
    // bits could round up to 1.
    return float(bits >> 8) / (1 << 24);
}

float Noise(vec2 unit, ivec2 cells, int seed) {
    // The smoothed weight levels off at the cell corners, which hides creases along the grid.
    const vec2 place = unit * vec2(cells), weight = smoothstep(0.f, 1.f, fract(place));
    const auto corner = [&](int x, int y) { return HashRepeating(ivec2(floor(place)) + ivec2(x, y), cells, seed); };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), weight.x), std::lerp(corner(0, 1), corner(1, 1), weight.x),
                     weight.y);
}

ivec2 ReadCounts(Words& words) {
    constexpr int most = 4096;
    const int across = words.Integer(), down = words.Integer();
    if (std::min(across, down) < 1 || std::max(across, down) > most) words.Fail("a size or count lies from 1 to 4096");
    return {across, down};
}

Paint ReadRecipe(Words& words, vec2 period) {
    if (words.Accept("noise")) return ReadNoise(words, period);
    if (words.Accept("speckles")) return ReadSpeckles(words, period);
    if (words.Accept("cells")) return ReadMasonry(words, period, FindCell);
    if (words.Accept("bricks")) return ReadMasonry(words, period, FindBrick);
    return {};
}

}  // namespace Bake::Images
