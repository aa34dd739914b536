/*
 * Builds the solids that the statements of a model describe, as lists of flat faces whose corners
 * run counter-clockwise seen from outside. ReadSolid picks a maker by the verb, turns its result
 * to the chosen axis, then applies taper, shift and jitter. Most makers describe rings of points
 * and let Loft skin them, often by way of Lathe; AddFace drops what collapses on the way, so
 * makers may freely repeat points. Values without a name are taken from the arguments in order,
 * which fixes the order of the reads inside a maker.
 */
#include "bake/model/solids.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>
#include <numeric>

namespace Bake::Models {
namespace {

using glm::vec2;
using glm::vec3;
using Ring = std::vector<vec3>;

constexpr float pi = glm::pi<float>();

/// Drops repeated corners, and the face if nothing is left of it.
void AddFace(Solid& solid, Ring points, std::optional<glm::vec4> color = {}) {
    const auto same = [](vec3 a, vec3 b) { return glm::distance(a, b) < 1e-5f; };
    // std::unique compares neighbours only, so the pair formed by the last and first corner needs
    // the next line.
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    if (points.size() >= 3) solid.push_back({std::move(points), color});
}

/// Skins rings of equally many points. Going up along y, their points turn from +x to +z.
Solid Loft(const std::vector<Ring>& rings, bool capped = true) {
    Solid solid;
    // The first ring sets the count; a shorter ring after it would be read past its end.
    const size_t count = rings[0].size();
    // Going up first and then along the ring makes the normals point outward: at +x, up crossed
    // with +z gives +x. Rings listed from top to bottom would turn the faces inward.
    for (size_t r = 1; r < rings.size(); ++r)
        for (size_t j = 0, k = 1; j < count; ++j, k = (j + 1) % count)
            AddFace(solid, {rings[r - 1][j], rings[r][j], rings[r][k], rings[r - 1][k]});
    // The lowest ring already faces down in its own order, and the highest must be reversed to
    // face up. A ring shrunk to a point leaves no cap, as AddFace drops it.
    if (capped) {
        AddFace(solid, rings.front());
        AddFace(solid, {rings.back().rbegin(), rings.back().rend()});
    }
    return solid;
}

template <class Function>
Solid Moved(Solid solid, Function move) {
    // Rebuilding through AddFace removes corners that the move brings together, such as the far
    // end of a solid tapered to 0. The move must not mirror, or the faces would turn inward.
    Solid moved;
    for (Face& face : solid) {
        for (vec3& point : face.points) point = move(point);
        AddFace(moved, std::move(face.points), face.color);
    }
    return moved;
}

/// A corner of a regular polygon that has a flat side towards +x.
vec2 Corner(float index, int sides) {
    // The half step puts a side across +x: with 4 sides the corners lie at 45, 135, 225 and 315
    // degrees. The index may be fractional, which MakeMound uses to turn its rings.
    const float angle = (index + 0.5f) * 2.f * pi / float(sides);
    return {std::cos(angle), std::sin(angle)};
}

/// Turns (radius, height) points about y.
Solid Lathe(const std::vector<vec2>& profile, int sides, bool capped = true) {
    // The profile must run upward along the outside for the faces to point outward. A point with
    // radius 0 becomes a ring of equal points, so the quads beside it shrink to triangles.
    std::vector<Ring> rings;
    for (const vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int j = 0; j < sides; ++j) {
            const vec2 corner = Corner(float(j), sides) * point.x;
            ring.emplace_back(corner.x, point.y, corner.y);
        }
    }
    return Loft(rings, capped);
}

/// Stretches a solid that stands on the y axis to exactly this size, centred in height.
Solid Fitted(Solid solid, vec3 size) {
    const Box box = BoundsOf(solid);
    // Width and depth are scaled about the y axis and not about the middle of the box, so an
    // uneven polygon keeps its axis: with 3 sides and a width of 3, x runs from -2 to 1.
    return Moved(std::move(solid), [&](vec3 p) { return (p - vec3(0.f, box.Center().y, 0.f)) * size / box.Size(); });
}

Solid Triangulated(const Solid& solid) {
    Solid triangles;
    // A fan from the first corner, which fits convex faces: four corners give 0, 1, 2 and 0, 2, 3.
    for (const auto& [points, color] : solid)
        for (size_t i = 2; i < points.size(); ++i) triangles.push_back({{points[0], points[i - 1], points[i]}, color});
    return triangles;
}

/// Corners that meet move together, so the surface stays closed.
Solid Jittered(const Solid& solid, vec3 amount, std::uint32_t seed) {
    // Triangles come first, because the four corners of a quad would not stay in one plane once
    // moved.
    return Moved(Triangulated(solid), [&](vec3 p) {
        std::uint32_t hash = seed;
        // The offset is drawn from the seed and the rounded position, not from the order of the
        // corners, so that equal corners of different faces get equal offsets.
        for (int axis = 0; axis < 3; ++axis) hash = Dice(hash + std::uint32_t(std::lround(p[axis] * 997.f))).Next();
        Dice dice(hash);
        // Braces fix the order of the three draws from left to right; with parentheses it would be
        // up to the compiler.
        return p + amount * vec3{dice.Range(-1, 1), dice.Range(-1, 1), dice.Range(-1, 1)};
    });
}

float ReadBevel(Arguments& arguments, vec3 size) {
    // A bevel beyond half the smallest side would push opposite edges past each other: for a size
    // of 2,1,4 a bevel of 0.8 is cut to 0.5.
    return std::clamp(arguments.NumberOption("bevel", 0.f), 0.f, std::min({size.x, size.y, size.z}) / 2.f);
}

Solid MakeBox(Arguments& arguments, vec3 size, std::uint32_t) {
    const float bevel = ReadBevel(arguments, size);
    const vec3 inner = size / 2.f - bevel;
    // Eight points, two for each corner of the box. With out at 0 each pair coincides and AddFace
    // merges it, so a box without a bevel ends up with six plain faces.
    const auto ring = [&](float y, float out) {
        const float x = inner.x, z = inner.z;
        return Ring{{x + out, y, z},   {x, y, z + out},   {-x, y, z + out}, {-x - out, y, z},
                    {-x - out, y, -z}, {-x, y, -z - out}, {x, y, -z - out}, {x + out, y, -z}};
    };
    return Loft({ring(-size.y / 2.f, 0.f), ring(-inner.y, bevel), ring(inner.y, bevel), ring(size.y / 2.f, 0.f)});
}

Solid MakeWedge(Arguments&, vec3 size, std::uint32_t) {
    const vec3 h = size / 2.f;
    // The upper ring has its rear corners moved onto the front edge, which leaves an upright wall
    // at +z and a slope that climbs from -z. The top cap collapses and is dropped.
    return Loft({{{h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}},
                 {{h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}}});
}

int ReadSides(Arguments& arguments, int fallback = 8) {
    return arguments.CountOption("sides", fallback, 3, 96);
}

Solid MakeCylinder(Arguments& arguments, vec3 size, std::uint32_t) {
    const float bevel = ReadBevel(arguments, size), r = size.x / 2.f;
    // The hole is a fraction of the radius: 0.5 in a cylinder of width 2 has a radius of 0.5.
    const float hole = arguments.NumberOption("hole", 0.f) * r;
    const std::vector<vec2> profile{{hole, 0.f},         {r - bevel, 0.f}, {r, bevel}, {r, size.y - bevel},
                                    {r - bevel, size.y}, {hole, size.y},   {hole, 0.f}};
    const int sides = ReadSides(arguments);
    // With a hole, the profile is a closed loop up the outside and down the inside, so it needs no
    // caps. Without one, only its four middle points are used, the end pointer being exclusive,
    // and the caps close both ends.
    return Fitted(hole > 0.f ? Lathe(profile, sides, false) : Lathe({&profile[1], &profile[5]}, sides), size);
}

Solid MakeCone(Arguments& arguments, vec3 size, std::uint32_t) {
    return Fitted(Lathe({{1.f, 0.f}, {0.f, 1.f}}, ReadSides(arguments)), size);
}

/// A globe from a latitude up to its north pole.
Solid Globe(int sides, float fromLatitude, vec3 size) {
    // Picks enough bands to make them about as tall as the sides are wide near the equator: a
    // sphere of 9 sides needs 4.5, so it gets 5, and a dome of 10 sides gets 3.
    const int bands = std::max(2, int(std::ceil((pi / 2.f - fromLatitude) / (2.f * pi) * float(sides))));
    std::vector<vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = glm::mix(fromLatitude, pi / 2.f, float(i) / float(bands));
        profile.emplace_back(std::cos(latitude), std::sin(latitude));
    }
    return Fitted(Lathe(profile, sides), size);
}

Solid MakeSphere(Arguments& arguments, vec3 size, std::uint32_t) {
    return Globe(ReadSides(arguments, 9), -pi / 2.f, size);
}

Solid MakeDome(Arguments& arguments, vec3 size, std::uint32_t) {
    return Globe(ReadSides(arguments, 10), 0.f, size);
}

Solid MakeRock(Arguments& arguments, vec3 size, std::uint32_t seed) {
    const int sides = ReadSides(arguments, 7);
    const float rough = arguments.NumberOption("rough", 0.5f);
    // Jittering a globe of size 1 makes the roughness relative to the rock, and fitting afterwards
    // restores the exact size. With 7 sides and the default roughness, corners move by up to 0.1
    // along each axis.
    return Fitted(Jittered(Globe(sides, -pi / 2.f, vec3(1.f)), vec3(rough * 1.4f / float(sides)), seed), size);
}

Solid MakeTorus(Arguments& arguments, vec3 size, std::uint32_t) {
    constexpr int tubeSides = 6;
    std::vector<vec2> profile;
    // The size gives the outer width and the thickness of the tube: 4,1,4 puts the middle of the
    // tube at radius 1.5. The last point repeats the first to close the tube, which is why no caps
    // are wanted.
    for (int j = 0; j <= tubeSides; ++j)
        profile.push_back(vec2((size.x - size.y) / 2.f, 0.f) + Corner(float(j), tubeSides) * size.y / 2.f);
    return Fitted(Lathe(profile, ReadSides(arguments, 10), false), size);
}

/// A hill with an uneven shore, open below.
Solid MakeMound(Arguments& arguments, vec3 size, std::uint32_t seed) {
    const int sides = ReadSides(arguments, 20), ringCount = arguments.CountOption("rings", 7, 1, 64);
    const float rough = arguments.NumberOption("rough", 0.5f);
    const float flat = std::clamp(arguments.NumberOption("flat", 0.f), 0.f, 0.95f);
    // Spreads the seed over the noise field, so different seeds cut different pieces from it.
    const vec2 origin(float(seed % 251), float(seed / 251 % 241));

    std::vector<Ring> rings;
    // Goes from the shore inward, and so upward, as Loft expects. The last ring has radius 0 and
    // closes the top in a single point.
    for (int r = ringCount; r >= 0; --r) {
        const float radius = float(r) / float(ringCount);
        // The height is 1 up to the flat radius and falls smoothly to 0 at the shore: with flat at
        // 0.5, a radius of 0.75 gives 0.5.
        const float height = 1.f - glm::smoothstep(flat, 1.f, radius);
        Ring& ring = rings.emplace_back();
        for (int j = 0; j < sides; ++j) {
            // Each ring is turned half a step against its neighbour, so the triangles between them
            // are staggered.
            const vec2 direction = Corner(float(j) + 0.5f * float(r), sides);
            const vec2 p = direction * radius * (1.f + 0.3f * rough * glm::perlin(origin + direction * 1.1f));
            const float bump = 0.7f * rough * glm::perlin(origin + 17.3f + p * 2.7f);
            // Bumps are multiplied by the height, so the shore stays level at the bottom. With a
            // flat top they also fade out towards it, which keeps the plateau even.
            ring.push_back(
                size * vec3(p.x / 2.f, height * (1.f + bump * (flat > 0.f ? 1.f - height : 0.6f)) - 0.5f, p.y / 2.f));
        }
    }
    return Triangulated(Loft(rings, false));
}

std::vector<vec2> ReadPoints2(Arguments& arguments, size_t least) {
    std::vector<vec2> points;
    // Takes all the values that are left, so any other value must be read before the points.
    while (const auto word = arguments.NextValue()) {
        const auto v = arguments.Numbers(*word, 2, 2);
        points.emplace_back(v[0], v[1]);
    }
    if (points.size() < least) arguments.Fail("too few points");
    return points;
}

Ring ReadPoints3(Arguments& arguments, size_t least) {
    Ring points;
    while (const auto word = arguments.NextValue()) {
        const vec3 point = arguments.Vector(*word);
        // Two equal points in a row have no direction between them, and MakeRod would normalise a
        // zero vector.
        if (!points.empty() && point == points.back()) arguments.Fail("a point is repeated");
        points.push_back(point);
    }
    if (points.size() < least) arguments.Fail("too few points");
    return points;
}

Solid MakeRod(Arguments& arguments) {
    const int sides = ReadSides(arguments, 6);
    const std::vector<float> widths = arguments.Numbers(arguments.Value("a thickness"), 1, 64);
    const Ring path = ReadPoints3(arguments, 2);
    const size_t last = path.size() - 1;

    std::vector<Ring> rings;
    // Any start direction will do that is not nearly parallel to the first stretch, as its part
    // along the path is removed below.
    vec3 side = std::abs(glm::normalize(path[1] - path[0]).x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    for (size_t i = 0; i <= last; ++i) {
        const vec3 in = i > 0 ? glm::normalize(path[i] - path[i - 1]) : vec3(0.f);
        const vec3 out = i < last ? glm::normalize(path[i + 1] - path[i]) : vec3(0.f);
        const vec3 along = glm::normalize(in + out);
        // Carrying the side over from the previous ring, and only making it square to the path
        // again, keeps the rod from twisting at bends.
        side = glm::normalize(side - along * glm::dot(side, along));

        // Spreads the widths evenly over the points, by number and not by distance: widths 0.2,0.1
        // on 5 points give 0.175 at the second point.
        const float at = float(i * (widths.size() - 1)) / float(last);
        const float width = glm::mix(widths[size_t(at)], widths[size_t(std::ceil(at))], glm::fract(at));
        // The thickness is measured between flat sides, so the corners lie further out: a
        // thickness of 1 with 6 sides gives a radius of 0.577.
        const float radius = width / 2.f / std::cos(pi / float(sides));
        Ring& ring = rings.emplace_back();
        for (int j = 0; j < sides; ++j) {
            const vec2 corner = Corner(float(j), sides) * radius;
            ring.push_back(path[i] + side * corner.x + glm::cross(side, along) * corner.y);
        }
    }
    return Loft(rings);
}

/// A sheet with two sides, folded as a fan around its first point.
Solid MakeSheet(Arguments& arguments) {
    Solid solid = Triangulated({{ReadPoints3(arguments, 3)}});
    // Loops over a copy, because adding faces to the solid may move the ones being read.
    for (const Face& face : Solid(solid)) solid.push_back({{face.points.rbegin(), face.points.rend()}});
    return solid;
}

// Positive if b points to the left of a, negative if to the right, and 0 if they are parallel.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts a counter-clockwise outline into triangles of indices by clipping ears.
std::vector<std::array<size_t, 3>> ClipEars(const std::vector<vec2>& p, const Arguments& arguments) {
    std::vector<size_t> left(p.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](size_t k) {
            // Corners are compared by position, so a point that lies exactly on a corner of the
            // ear does not block it. Points on its edges do.
            return p[k] != p[a] && p[k] != p[b] && p[k] != p[c] && Cross(p[b] - p[a], p[k] - p[a]) >= 0.f &&
                   Cross(p[c] - p[b], p[k] - p[b]) >= 0.f && Cross(p[a] - p[c], p[k] - p[c]) >= 0.f;
        };
        const float turn = Cross(p[b] - p[a], p[c] - p[b]);
        // A corner that hardly turns is cut without a further test, since it could never count as
        // an ear and would stall a straight run. Any other ear must turn left and hold no
        // remaining point.
        if (std::abs(turn) < 1e-7f || (turn > 0.f && std::ranges::none_of(left, inside))) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + long(i));
            // Counts failures in a row. Once a full round finds no ear, further rounds cannot find
            // one either, and the count ends the loop.
            misses = 0;
        } else if (++misses > left.size()) {
            arguments.Fail("the outline crosses itself");
        }
    }
    return triangles;
}

Solid MakeExtrusion(Arguments& arguments) {
    const float half = arguments.Number(arguments.Value("a thickness")) / 2.f;
    const float bevel = arguments.NumberOption("bevel", 0.f);
    const auto edgeColor = arguments.ColorOption("edge");
    std::vector<vec2> outline = ReadPoints2(arguments, 3);
    // Repeated points would give edges without a direction below. The closing point may be written
    // or left out.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    const size_t count = outline.size();

    // Twice the signed area, negative for a clockwise outline: 0,0 0,1 1,1 1,0 gives -2 and is
    // reversed. Both the mitre and ClipEars need it counter-clockwise.
    float area = 0.f;
    for (size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
    if (area < 0.f) std::ranges::reverse(outline);

    Ring front, rimFront, rimBack, back;
    const float rim = std::max(0.f, half - bevel);
    for (size_t i = 0; i < count; ++i) {
        const vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // Moves the corner inward so that both edges shift by the whole bevel: in a square corner
        // from +x to +y the mitre is -1,1. The lower limit of 0.2 keeps very sharp corners from
        // shooting further than about 3.2 bevels.
        const vec2 mitre = vec2(-in.y - out.y, in.x + out.x) / std::max(0.2f, 1.f + glm::dot(in, out));
        front.emplace_back(outline[i] + mitre * bevel, half);
        rimFront.emplace_back(outline[i], rim);
        rimBack.emplace_back(outline[i], -rim);
        back.emplace_back(outline[i] + mitre * bevel, -half);
    }
    Solid solid = Loft({front, rimFront, rimBack, back}, false);
    // Only the bevels and the rim exist at this point, so the front and back faces added below
    // keep the colour of the statement.
    for (Face& face : solid) face.color = edgeColor;
    // The rings follow the order of the outline, so triangles cut from it serve for the front, and
    // reversed for the back.
    for (const auto& [a, b, c] : ClipEars(outline, arguments)) {
        AddFace(solid, {front[a], front[b], front[c]});
        AddFace(solid, {back[c], back[b], back[a]});
    }
    return solid;
}

/// Extrudes the grid of letters that is indented under the statement; runs of one letter share their faces.
Solid MakePixels(Arguments& arguments, const Line& line) {
    const float half = arguments.Number(arguments.Value("a thickness")) / 2.f;
    std::vector<std::string> rows;
    for (const Line& row : line.children) rows.push_back(row.words[0]);
    if (rows.empty()) arguments.Fail("'pixels' needs rows of letters under it");
    // At the first column or row, x - 1 or y - 1 wraps round to the largest size_t, fails the
    // range check and counts as empty.
    const auto at = [&](size_t x, size_t y) { return y < rows.size() && x < rows[y].size() ? rows[y][x] : '.'; };

    Solid solid;
    std::map<char, std::optional<glm::vec4>> colors;
    for (size_t y = 0; y < rows.size(); ++y) {
        const float top = float(rows.size()) / 2.f - float(y), bottom = top - 1.f;
        // Centred on the width of the first row; rows of another length start at the same left
        // edge.
        const auto edge = [&](size_t x) { return float(x) - float(rows[0].size()) / 2.f; };
        for (size_t x = 0, runStart = 0; x < rows[y].size(); ++x) {
            const char letter = at(x, y);
            if (letter == '.') continue;
            auto& color = colors[letter];
            if (!color) color = arguments.ColorOption(std::string(1, letter));
            if (!color) arguments.Fail(std::string("no colour is given for the letter ") + letter);

            // Called with a and b counter-clockwise around the pixel, so that the wall faces
            // outward. Walls are made just where a letter meets an empty place, not between two
            // letters.
            const auto wall = [&](vec2 a, vec2 b) {
                AddFace(solid, {{a, half}, {a, -half}, {b, -half}, {b, half}}, color);
            };
            const float left = edge(x), right = edge(x + 1);
            if (at(x, y + 1) == '.') wall({left, bottom}, {right, bottom});
            if (at(x + 1, y) == '.') wall({right, bottom}, {right, top});
            if (at(x, y - 1) == '.') wall({right, top}, {left, top});
            if (at(x - 1, y) == '.') wall({left, top}, {left, bottom});
            // A run starts where the letter to the left differs and is closed at its last pixel:
            // aab gives one face 2 wide and one 1 wide.
            if (at(x - 1, y) != letter) runStart = x;
            if (at(x + 1, y) == letter) continue;
            const float from = edge(runStart);
            AddFace(solid, {{from, bottom, half}, {right, bottom, half}, {right, top, half}, {from, top, half}}, color);
            AddFace(solid, {{from, top, -half}, {right, top, -half}, {right, bottom, -half}, {from, bottom, -half}},
                    color);
        }
    }
    return solid;
}

/// A direction along one of the three axes.
struct Axis {
    int index;
    float sign;

    /// Turns a solid's up to this direction.
    vec3 FromUp(vec3 p) const {
        // Each case is a rotation, also for negative directions, so no face is turned inward.
        if (index == 0) return {sign * p.y, -sign * p.x, p.z};
        if (index == 2) return {p.x, -sign * p.z, sign * p.y};
        return {sign * p.x, sign * p.y, p.z};
    }
};

Axis ReadAxis(Arguments& arguments, const char* fallback) {
    const std::string text = arguments.Option("axis").value_or(fallback);
    const bool negative = text.starts_with('-');
    // The length is tested first, so back() is not reached for an empty text.
    if (text.size() != 1u + negative || text.back() < 'x' || text.back() > 'z')
        arguments.Fail("axis must be x, y, z, -x, -y or -z");
    return {text.back() - 'x', negative ? -1.f : 1.f};
}

/// Narrows and leans the far end.
Solid Deformed(Solid solid, Arguments& arguments, Axis axis) {
    const std::vector<float> taper = arguments.Numbers(arguments.Option("taper").value_or("1"), 1, 2);
    const vec3 shift = arguments.VectorOption("shift", vec3(0.f));
    vec3 endScale(1.f);
    // One taper number serves both directions across the axis. Two go to those directions in the
    // order x, y, z: for the y axis, first x and then z.
    endScale[axis.index == 0 ? 1 : 0] = taper.front();
    endScale[axis.index == 2 ? 1 : 2] = taper.back();

    const Box box = BoundsOf(solid);
    const float middle = box.Center()[axis.index], length = std::max(box.Size()[axis.index], 1e-6f);
    return Moved(std::move(solid), [&](vec3 p) {
        // Runs from 0 at the near end to 1 at the far end, as the axis points: with taper 0.5 the
        // middle is scaled by 0.75. Scaling is about the origin, not the middle of the solid.
        const float t = 0.5f + axis.sign * (p[axis.index] - middle) / length;
        return p * glm::mix(vec3(1.f), endScale, t) + shift * t;
    });
}

using SizedMaker = Solid (*)(Arguments&, vec3 size, std::uint32_t seed);
const std::map<std::string_view, SizedMaker> sizedSolids{
    {"box", MakeBox},   {"wedge", MakeWedge}, {"cylinder", MakeCylinder}, {"cone", MakeCone},   {"sphere", MakeSphere},
    {"dome", MakeDome}, {"rock", MakeRock},   {"torus", MakeTorus},       {"mound", MakeMound},
};

Solid ReadSized(SizedMaker make, Arguments& arguments, Axis axis, std::uint32_t seed, vec3& position) {
    const bool fromBase = arguments.Flag("base");
    const std::vector<float> v = arguments.Numbers(arguments.Value("a size"), 1, 3);
    if (std::ranges::min(v) <= 0.f) arguments.Fail("a size must be above 0");
    // One number serves all directions; of two, the second goes along the axis, so 2,5 becomes
    // 2,5,2.
    vec3 size(v[0], v.back(), v[0]);
    if (v.size() == 3) {
        size = {v[0], v[1], v[2]};
        // Three numbers are meant as x, y and z after turning, while the makers build upright. For
        // the x axis, 6,1,2 is made as 1,6,2 and turned back to 6,1,2.
        std::swap(size.y, size[axis.index]);
    }
    if (const auto word = arguments.NextValue()) position = arguments.Vector(*word);
    // Lifted before turning, so the base lies at the origin whichever way the axis points.
    const vec3 lift(0.f, fromBase ? size.y / 2.f : 0.f, 0.f);
    return Moved(make(arguments, size, seed), [&](vec3 p) { return axis.FromUp(p + lift); });
}

}  // namespace

vec3 Face::AreaNormal() const {
    vec3 sum(0.f);
    // The length of the sum is twice the area, and a face without area gives zero, so callers must
    // check before normalising it.
    for (size_t i = 2; i < points.size(); ++i) sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    return sum;
}

void Box::Add(vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

Box BoundsOf(const Solid& solid) {
    Box box;
    for (const Face& face : solid)
        for (const vec3 point : face.points) box.Add(point);
    return box;
}

Solid ReadSolid(Arguments& arguments, const Line& line, Dice& dice, vec3& position) {
    const std::string& verb = arguments.Verb();
    const bool isOutline = verb == "extrude" || verb == "pixels";
    const Axis axis = ReadAxis(arguments, isOutline ? "z" : "y");
    const auto seedText = arguments.Option("seed");
    // A statement with its own seed takes nothing from the shared dice, and its random shape does
    // not depend on the statements before it. Any other statement draws once, even for a solid
    // that uses no randomness.
    const std::uint32_t seed =
        seedText ? Dice(std::uint32_t(std::lround(arguments.Number(*seedText)))).Next() : dice.Next();
    if (verb != "pixels" && !line.children.empty())
        line.children[0].Fail("nothing can be indented under '" + verb + "'");

    Solid solid;
    if (const auto sized = sizedSolids.find(verb); sized != sizedSolids.end()) {
        solid = ReadSized(sized->second, arguments, axis, seed, position);
    } else if (isOutline) {
        solid = Moved(verb == "pixels" ? MakePixels(arguments, line) : MakeExtrusion(arguments), [&](vec3 p) {
            // Both turns are rotations, so faces stay outward. For the x axis the outline stays
            // upright; for the y axis its up becomes z.
            return axis.index == 0 ? vec3(-p.z, p.y, p.x) : axis.index == 1 ? vec3(p.x, -p.z, p.y) : p;
        });
    } else if (verb == "lathe") {
        const int sides = ReadSides(arguments);
        solid = Moved(Lathe(ReadPoints2(arguments, 2), sides), [&](vec3 p) { return axis.FromUp(p); });
    } else if (verb == "rod") {
        solid = MakeRod(arguments);
    } else if (verb == "sheet") {
        solid = MakeSheet(arguments);
    } else {
        arguments.Fail("'" + verb + "' is not a statement of a model");
    }

    // Jitter comes after the taper, so a narrowed end is shaken by the full amount.
    solid = Deformed(std::move(solid), arguments, axis);
    if (const auto jitter = arguments.Option("jitter")) solid = Jittered(solid, arguments.Vector(*jitter), seed);
    return solid;
}

}  // namespace Bake::Models
