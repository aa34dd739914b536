/*
 * Draws a tree of command lines into layers of pixels. Each line reads its own measures first and
 * then a style, and fills a layer from a shape, a picture, the whole canvas or its indented lines.
 * The layer then gets its effects and shade and is blended onto the layer of the enclosing group
 * or canvas, so later lines meet what earlier ones left. Transforms multiply on the way down, from
 * drawing units to pixels.
 */
#include "bake/image/painter.h"

#include <algorithm>

#include "bake/image/recipes.h"

namespace Bake::Images {
namespace {

using glm::ivec2;
using glm::mat3;
using glm::vec2;

vec2 Apply(const mat3& transform, vec2 point) {
    return transform * glm::vec3(point, 1);
}

// The square root of the area scale, a mean where the axes differ: scaling by 2 and 8 gives 4.
// Mirroring makes the determinant negative, hence the absolute value.
float PixelsPerUnit(const mat3& toPixels) {
    return std::sqrt(std::abs(determinant(toPixels)));
}

Box Transformed(const Box& box, const mat3& transform) {
    Box result{Apply(transform, box.min), Apply(transform, box.min)};
    // A rotation can make any corner the outermost one, so all four are needed.
    for (const vec2 corner : {box.max, vec2(box.min.x, box.max.y), vec2(box.max.x, box.min.y)})
        result = {min(result.min, Apply(transform, corner)), max(result.max, Apply(transform, corner))};
    return result;
}

/// One drawing of a group's lines.
struct Copy {
    mat3 transform{1};
    float shade = 1;
};

std::vector<Copy> ReadRepeat(Words& words) {
    const int count = words.Integer();
    const mat3 step = ReadTransform(words);
    std::vector<Copy> copies;
    // The first copy stays in place and each further one adds a step: a count of 3 with a move of
    // 10 gives 0, 10 and 20. A count of 0 or less gives no copies.
    for (mat3 transform(1); int(copies.size()) < count; transform = step * transform) copies.push_back({transform});
    return copies;
}

/// One copy in each cell of a grid, moved off the cell's middle by chance and drawn in a chance order.
std::vector<Copy> ReadScatter(Words& words, vec2 view) {
    const ivec2 counts = ReadCounts(words);
    const Box area = words.Accept("in") ? ReadBox(words) : Box{vec2(0), view};
    const auto setting = [&](std::string_view name, float usual) {
        return words.Accept(name) ? words.Number() : usual;
    };
    // Each copy uses draws 0 to 4, so steps of 16 keep neighbouring seeds from sharing numbers.
    // The settings are accepted once each, in the order of these calls.
    const int seed = int(setting("seed", 0)) * 16;
    const float jitter = setting("jitter", 0.8f), spin = setting("spin", 0), vary = setting("vary", 0);
    const float tones = setting("tones", 0);

    std::multimap<float, Copy> byDepth;
    for (ivec2 cell(0); cell.y < counts.y; ++cell.y)
        for (cell.x = 0; cell.x < counts.x; ++cell.x) {
            const auto chance = [&](int draw) { return 2 * Hash(cell, seed + draw) - 1; };
            // With several rows, odd ones sit half a cell to the right of even ones, at 0.75
            // against 0.25.
            const vec2 middle = vec2(cell) + vec2(counts.y > 1 ? 0.25f + cell.y % 2 * 0.5f : 0.5f, 0.5f);
            const vec2 place = (middle + vec2(chance(0), chance(1)) * jitter / 2.f) / vec2(counts);
            const mat3 pose = Rotation(spin * chance(2)) * Scaling(vec2(1 + vary * chance(3)));
            // The same draw sets depth and shade, so with positive tones the copies with a higher
            // shade are drawn later, on top. The multimap keeps both copies if two depths are
            // equal.
            byDepth.emplace(chance(4), Copy{Translation(area.min + place * area.Size()) * pose, 1 + tones * chance(4)});
        }
    std::vector<Copy> copies;
    for (const auto& [depth, copy] : byDepth) copies.push_back(copy);
    return copies;
}

Picture ReadGrid(const Line& line, Words& words, const Library& library) {
    Palette palette{{'.', Color(0)}};
    do {
        const auto named = library.palettes.find(words.Word());
        if (named == library.palettes.end()) words.Fail("no palette above has this name");
        // A later palette replaces the letters that it shares with earlier ones, the preset '.'
        // included.
        for (const auto& [letter, color] : named->second) palette[letter] = color;
    } while (library.palettes.contains(std::string(words.Peek())));
    if (line.children.empty()) line.Fail("a grid needs rows, indented under it");

    Image image(ivec2(line.children[0].words[0].size(), line.children.size()));
    for (int y = 0; y < image.size.y; ++y) {
        const Line& row = line.children[y];
        if (row.words.size() != 1 || int(row.words[0].size()) != image.size.x)
            row.Fail("the rows of a grid must be equally long, without blanks");
        for (int x = 0; x < image.size.x; ++x) {
            const auto color = palette.find(row.words[0][x]);
            if (color == palette.end()) row.Fail(std::string("the palette has no '") + row.words[0][x] + "'");
            image.At(x, y) = color->second;
        }
    }
    return {image, image.size, false};
}

class Painter {
public:
    Painter(const Canvas& canvas, const Library& library) : canvas(canvas), library(library) {}

    Layer EmptyLayer() const { return {Image(canvas.size), {0, 0}, canvas.wraps}; }

    void Draw(std::span<const Line> lines, Layer& target, const Copy& state) const {
        for (const Line& line : lines) Draw(line, target, state);
    }

private:
    void Draw(const Line& line, Layer& target, const Copy& state) const {
        Words words(line);
        if (words.Accept("group")) return DrawCopies(line, words, {Copy()}, target, state);
        if (words.Accept("repeat")) return DrawCopies(line, words, ReadRepeat(words), target, state);
        if (words.Accept("scatter")) return DrawCopies(line, words, ReadScatter(words, canvas.view), target, state);
        // Comes before the check for children below, because the rows of a grid are its children.
        if (words.Accept("grid")) {
            const vec2 corner = ReadPoint(words);
            const Picture grid = ReadGrid(line, words, library);
            return DrawPicture(grid, {corner, corner + grid.view}, words, target, state);
        }
        if (!line.children.empty()) line.children[0].Fail("this line is indented under a command that is no group");
        if (words.Accept("draw")) {
            const Picture& picture = ReadPicture(words, library.pictures);
            const Box box = words.NextIsNumber() ? ReadBox(words) : Box{vec2(0), canvas.view};
            return DrawPicture(picture, box, words, target, state);
        }

        const auto shape = ReadShape(words);
        // A fill needs no shape. Its word is only peeked at here, since ReadStyle takes it as an
        // option.
        if (!shape && words.Peek() != "fill") line.Fail("'" + line.words[0] + "' is not a drawing command");
        Style style = ReadStyle(words, Context(shape ? shape->bounds : Box{vec2(0), canvas.view}), true);
        if (style.coats.empty()) {
            if (style.blend != Blend::Cut && style.blend != Blend::Mask) line.Fail("the shape needs a paint");
            style.coats.push_back({Coat::core, 0, [](vec2, float) { return Color(1); }});
        }
        Finish(Rasterise(shape, style, state.transform * style.transform), style, target, state);
    }

    // Collects all copies in one layer before finishing it, so that opacity and effects apply to
    // the whole: overlapping copies at half opacity do not show through one another.
    void DrawCopies(const Line& line, Words& words, const std::vector<Copy>& copies, Layer& target,
                    const Copy& state) const {
        const Style style = ReadStyle(words, Context({}), false);
        Layer layer = EmptyLayer();
        // The outer shade is not passed on, because Finish applies it to the joined layer and it
        // would count twice.
        for (const Copy& copy : copies)
            Draw(line.children, layer, {state.transform * style.transform * copy.transform, copy.shade});
        Finish(std::move(layer), style, target, state);
    }

    void DrawPicture(const Picture& picture, Box box, Words& words, Layer& target, const Copy& state) const {
        Style style = ReadStyle(words, Context(box), false);
        style.coats.push_back({Coat::core, 0, PicturePaint(picture, box, false)});
        Finish(Rasterise(Rectangle(box), style, state.transform * style.transform), style, target, state);
    }

    /// Without a shape, the whole canvas is painted.
    Layer Rasterise(const std::optional<Shape>& shape, const Style& style, const mat3& toPixels) const {
        Layer layer = shape ? LayerAround(*shape, style, toPixels) : EmptyLayer();
        const mat3 toUnits = inverse(toPixels);
        const float pixel = canvas.crisp ? 0 : 1 / PixelsPerUnit(toPixels);
        for (int y = 0; y < layer.image.size.y; ++y)
            for (int x = 0; x < layer.image.size.x; ++x) {
                const vec2 centre = vec2(layer.origin + ivec2(x, y)) + 0.5f;
                vec2 point = Apply(toUnits, centre);
                // The noise is taken by place on the canvas and repeats after one canvas, so the
                // warp continues smoothly across wrapped edges. Each axis moves by at most its
                // part of the warp, either way.
                if (style.warp != vec2(0)) {
                    const vec2 unit = centre / vec2(canvas.size);
                    point += style.warp *
                             (2.f * vec2(Noise(unit, style.warpCells, 1), Noise(unit, style.warpCells, 2)) - 1.f);
                }
                // Without a shape, every point counts as far inside.
                const float distance = shape ? shape->distance(point) - style.grow : -1e6f;
                Color& color = layer.image.At(x, y);
                for (const Coat& coat : style.coats) {
                    // The coat covers the band between its two distances: for a stroke from -2 to
                    // 2 with a pixel of 1, a distance of 1 gives 1 - 0 and a distance of 2 gives
                    // 0.5 - 0.
                    const float cover = Coverage(distance - coat.to, pixel) - Coverage(distance - coat.from, pixel);
                    if (cover <= 0) continue;
                    const Color paint = coat.paint(point, pixel) * cover;
                    color = coat.behind ? Over(color, paint) : Over(paint, color);
                }
            }
        return layer;
    }

    /// Just large enough for the shape and its effects.
    Layer LayerAround(const Shape& shape, const Style& style, const mat3& toPixels) const {
        // Needs at least one coat, as the maximum of an empty range is undefined; both callers of
        // Rasterise see to that.
        const float reach = std::ranges::max(style.coats, {}, &Coat::to).to + style.grow + length(style.warp);
        // In pixels: one for the smoothed edge, plus the reach of the effects at the same scale
        // that Finish hands them.
        const float margin = 1 + style.effectReach * PixelsPerUnit(toPixels);
        const Box box = Transformed(shape.bounds.Grown(reach), toPixels).Grown(margin);
        // A wrapping canvas keeps up to a whole canvas beyond each edge, to come back at the other
        // side. Otherwise only the margin counts, from which effects can still reach in.
        const vec2 beyond = canvas.wraps ? vec2(canvas.size) : vec2(margin);
        const ivec2 first = floor(max(box.min, -beyond)), end = ceil(min(box.max, vec2(canvas.size) + beyond));
        // A shape wholly off the canvas puts `end` below `first`, which gives an empty image.
        return {Image(max(end - first, 0)), first};
    }

    static void Finish(Layer layer, const Style& style, Layer& target, const Copy& state) {
        // Effects run in the order read and before the shade, so what they add is shaded too.
        for (const auto& effect : style.effects) effect(layer, PixelsPerUnit(state.transform * style.transform));
        if (state.shade != 1) layer.Shade(state.shade);
        target.Draw(layer, style.blend, style.opacity);
    }

    PaintContext Context(Box bounds) const { return {library.pictures, canvas.view, bounds}; }

    const Canvas& canvas;
    const Library& library;
};

}  // namespace

Image PaintCanvas(const Canvas& canvas, std::span<const Line> commands, const Library& library) {
    const Painter painter(canvas, library);
    Layer layer = painter.EmptyLayer();
    // A canvas of 64 pixels with a view of 16 units starts at 4 pixels per unit.
    painter.Draw(commands, layer, {Scaling(vec2(canvas.size) / canvas.view)});
    return std::move(layer.image);
}

}  // namespace Bake::Images
