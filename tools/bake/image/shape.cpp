/*
 * Reads shapes and turns each into a function for the signed distance to its edge, with a box
 * around it. Boxes, circles and ellipses use formulas. The other shapes become lists of points,
 * with curves cut into short straight pieces, and go through Trace, which measures against every
 * piece. Measures are taken from the words one after another, so the order of the reading calls is
 * the syntax.
 */
#include "bake/image/shape.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Bake::Images {
namespace {

using glm::vec2;
using Contour = std::vector<vec2>;

constexpr float far = std::numeric_limits<float>::max();

/// The point at this many degrees clockwise from straight up.
vec2 OnCircle(vec2 centre, float radius, float degrees) {
    // The cosine is negated because y runs down: 0 degrees lies above the centre and 90 degrees to
    // its right.
    return centre + radius * vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees)));
}

/// The area inside the contours (even-odd), or with a width, a line with round ends along them.
Shape Trace(const std::vector<Contour>& contours, std::optional<float> width, const Words& words) {
    struct Edge {
        // The last is the edge divided by its squared length, so a dot product with it gives the
        // fraction along the edge, 0 at `from` and 1 at `to`.
        vec2 from, to, alongOverLength;
    };
    std::vector<Edge> edges;
    Box bounds{vec2(far), vec2(-far)};
    for (const Contour& contour : contours)
        for (size_t i = width ? 1 : 0; i < contour.size(); ++i) {
            const vec2 from = i > 0 ? contour[i - 1] : contour.back(), to = contour[i], along = to - from;
            // The lower limit avoids a division by zero where two points coincide.
            edges.push_back({from, to, along / std::max(dot(along, along), 1e-12f)});
            bounds = {min(bounds.min, min(from, to)), max(bounds.max, max(from, to))};
        }
    if (edges.empty()) words.Fail("the shape has too few points");

    const auto distance = [edges, width](vec2 point) {
        float nearest = far;
        bool inside = false;
        for (const auto& [from, to, alongOverLength] : edges) {
            const vec2 offset = point - from, along = to - from;
            // Clamping the fraction holds the nearest point between the ends, which is what rounds
            // the ends of a line.
            const vec2 across = offset - along * std::clamp(dot(offset, alongOverLength), 0.f, 1.f);
            nearest = std::min(nearest, dot(across, across));
            // Counts the edges that a ray to the right crosses; an odd number means inside. Using
            // the same strict comparison for both ends counts a shared corner once and skips level
            // edges, so `along.y` is not zero in the division.
            if ((from.y > point.y) != (to.y > point.y) && offset.x < along.x * offset.y / along.y) inside = !inside;
        }
        return width ? std::sqrt(nearest) - *width / 2 : std::sqrt(nearest) * (inside ? -1 : 1);
    };
    return {distance, bounds.Grown(width.value_or(0) / 2)};
}

// Adds a Bézier curve by blending its control points repeatedly: three make a quadratic curve,
// four a cubic one. The first control point is not added, as the callers already have it in the
// contour.
void AddCurve(Contour& contour, const Contour& controls) {
    constexpr int segments = 14;
    for (int step = 1; step <= segments; ++step) {
        Contour points = controls;
        for (size_t count = points.size() - 1; count > 0; --count)
            for (size_t i = 0; i < count; ++i) points[i] = mix(points[i], points[i + 1], float(step) / segments);
        contour.push_back(points[0]);
    }
}

/// Cuts each corner with a curve that starts `reach` away from it.
Contour RoundCorners(const Contour& corners, float reach) {
    Contour contour;
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
        const auto toward = [&](vec2 other) {
            // Goes half a side at most, so that the curves of neighbouring corners meet and do not
            // cross: a reach of 8 on a side of 10 is cut to 5.
            return mix(corners[i], other, std::min(0.5f, reach / std::max(distance(corners[i], other), 1e-6f)));
        };
        contour.push_back(toward(corners[(i + count - 1) % count]));
        AddCurve(contour, {contour.back(), corners[i], toward(corners[(i + 1) % count])});
    }
    return contour;
}

Contour ReadPoints(Words& words) {
    Contour points;
    while (words.NextIsNumber()) points.push_back(ReadPoint(words));
    return points;
}

std::optional<float> ReadWidth(Words& words) {
    return words.Accept("width") ? std::optional(words.Number()) : std::nullopt;
}

Shape FinishPolygon(Contour corners, Words& words) {
    if (words.Accept("round")) corners = RoundCorners(corners, words.Number());
    return Trace({corners}, std::nullopt, words);
}

Shape ReadRect(Words& words) {
    const Box box = ReadBox(words);
    return Rectangle(box, words.Accept("round") ? words.Number() : 0);
}

Shape ReadCircle(Words& words) {
    const vec2 centre = ReadPoint(words);
    const float radius = words.Number();
    return {[=](vec2 point) { return distance(point, centre) - radius; }, {centre - radius, centre + radius}};
}

Shape ReadEllipse(Words& words) {
    const vec2 centre = ReadPoint(words), radii = max(ReadPoint(words), 1e-3f);
    const auto estimate = [=](vec2 point) {
        const vec2 unit = (point - centre) / radii;
        const float reach = length(unit);
        // Exact for a circle and on the edge itself, an estimate elsewhere. In the very middle the
        // formula would be 0 / 0, so the smaller radius stands for the depth.
        return reach < 1e-4f ? -std::min(radii.x, radii.y) : reach * (reach - 1) / length(unit / radii);
    };
    return {estimate, {centre - radii, centre + radii}};
}

Shape ReadPolygon(Words& words) {
    return FinishPolygon(ReadPoints(words), words);
}

Shape ReadStar(Words& words) {
    const vec2 centre = ReadPoint(words), radii = ReadPoint(words);
    const int tips = words.Integer();
    Contour corners;
    // Alternates between the two radii, starting straight up: 5 tips give 10 corners, 36 degrees
    // apart. With no tips there are no corners, and Trace fails.
    for (int i = 0; i < 2 * tips; ++i) corners.push_back(OnCircle(centre, radii[i % 2], 180.f * i / tips));
    return FinishPolygon(corners, words);
}

Shape ReadLine(Words& words) {
    const Contour points = ReadPoints(words);
    return Trace({points}, ReadWidth(words).value_or(1), words);
}

Shape ReadArc(Words& words) {
    constexpr int segments = 48;
    const vec2 centre = ReadPoint(words);
    const float radius = words.Number(), from = words.Number(), to = words.Number();
    Contour points;
    for (int i = 0; i <= segments; ++i) points.push_back(OnCircle(centre, radius, from + (to - from) * i / segments));
    const auto width = ReadWidth(words);
    // Without a width, the centre joins the two ends into a slice.
    if (!width) points.push_back(centre);
    return Trace({points}, width, words);
}

Shape ReadPath(Words& words) {
    std::vector<Contour> contours;
    vec2 pen(0);
    char command = 0;
    // A longer word, such as `width`, ends the path.
    while (words.NextIsNumber() || words.Peek().size() == 1) {
        // Numbers without a new letter repeat the last command; after a move they draw lines.
        if (!words.NextIsNumber()) command = words.Word()[0];
        const char kind = char(std::toupper(command));
        // Capital letters count from 0 and small ones from the pen, which stays put until the
        // whole command is read.
        const vec2 origin = kind == command ? vec2(0) : pen;
        const auto point = [&] { return origin + ReadPoint(words); };
        if (kind == 'M') contours.emplace_back();
        if (contours.empty()) words.Fail("a path starts with M");
        Contour& contour = contours.back();
        switch (kind) {
            case 'M': command = kind == command ? 'L' : 'l'; [[fallthrough]];
            case 'L': contour.push_back(point()); break;
            case 'H': contour.emplace_back(origin.x + words.Number(), pen.y); break;
            case 'V': contour.emplace_back(pen.x, origin.y + words.Number()); break;
            case 'Q': AddCurve(contour, {pen, point(), point()}); break;
            case 'C': AddCurve(contour, {pen, point(), point(), point()}); break;
            case 'Z':
                // Repeating the first point closes the contour for a line with a width too.
                // Clearing the command makes a number right after Z fail.
                contour.push_back(contour.front());
                command = 0;
                break;
            default: words.Fail("a path is made of M, L, H, V, Q, C and Z");
        }
        pen = contour.back();
    }
    return Trace(contours, ReadWidth(words), words);
}

}  // namespace

vec2 ReadPoint(Words& words) {
    const float x = words.Number();
    return {x, words.Number()};
}

Box ReadBox(Words& words) {
    const vec2 corner = ReadPoint(words), size = ReadPoint(words);
    // PicturePaint divides by the size of its box, so zero is refused here.
    if (size.x <= 0 || size.y <= 0) words.Fail("a width and a height must be above 0");
    return {corner, corner + size};
}

float RoundedBoxDistance(vec2 point, vec2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    const vec2 beyond = abs(point) - halfSize + radius;
    // The first term counts outside the box shrunk by the radius, the second inside it. With half
    // sizes 10 and 5 and radius 2, the middle gives 0 - 3 - 2 = -5 and the point (13, 0) gives 5 +
    // 0 - 2 = 3.
    return length(max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

Shape Rectangle(Box box, float radius) {
    const vec2 half = box.Size() / 2.f;
    return {[=](vec2 point) { return RoundedBoxDistance(point - box.min - half, half, radius); }, box};
}

std::optional<Shape> ReadShape(Words& words) {
    constexpr std::pair<std::string_view, Shape (*)(Words&)> readers[] = {
        {"rect", ReadRect}, {"circle", ReadCircle}, {"ellipse", ReadEllipse}, {"polygon", ReadPolygon},
        {"star", ReadStar}, {"line", ReadLine},     {"arc", ReadArc},         {"path", ReadPath},
    };
    for (const auto& [name, read] : readers)
        if (words.Accept(name)) return read(words);
    return std::nullopt;
}

}  // namespace Bake::Images
