/*
 * Turns the words of a paint into a function that gives the colour at a point. The words are read
 * once, up front, and the closures keep what they need for drawing. Pictures are the exception:
 * their paint refers to the image and does not copy it, so the picture must outlive the paint.
 */
#include "bake/image/paint.h"

#include "bake/image/recipes.h"

namespace Bake::Images {
namespace {

using glm::vec2;

Paint Gradient(vec2 from, vec2 to, Words& words) {
    if (from == to) words.Fail("a gradient needs two different points");
    // Dividing by the squared length makes the dot product run from 0 at `from` to 1 at `to`: with
    // a gradient from y = 10 to y = 30, a point at y = 25 gives 0.75. Equal points would divide by
    // zero.
    const vec2 slope = (to - from) / dot(to - from, to - from);
    return [=, ramp = Ramp(words)](vec2 point, float) { return ramp.At(dot(point - from, slope)); };
}

}  // namespace

Paint ReadPaint(Words& words, const PaintContext& context) {
    const Box& bounds = context.bounds;
    if (NextIsColor(words)) return [color = ReadColor(words)](vec2, float) { return color; };
    if (words.Accept("vertical")) return Gradient(bounds.min, {bounds.min.x, bounds.max.y}, words);
    if (words.Accept("horizontal")) return Gradient(bounds.min, {bounds.max.x, bounds.min.y}, words);
    if (words.Accept("linear")) {
        const vec2 from = ReadPoint(words), to = ReadPoint(words);
        return Gradient(from, to, words);
    }
    if (words.Accept("radial")) {
        const vec2 centre = ReadPoint(words);
        const float radius = words.Number();
        return [=, ramp = Ramp(words)](vec2 point, float) { return ramp.At(distance(point, centre) / radius); };
    }
    if (words.Accept("pattern")) {
        const Picture& picture = ReadPicture(words, context.pictures);
        return PicturePaint(picture, words.NextIsNumber() ? ReadBox(words) : Box{vec2(0), picture.view}, true);
    }
    return ReadRecipe(words, context.period);
}

const Picture& ReadPicture(Words& words, const Pictures& pictures) {
    const std::string& name = words.Word();
    const auto found = pictures.find(name);
    if (found == pictures.end()) words.Fail("no image or sketch above is named '" + name + "'");
    return found->second;
}

Paint PicturePaint(const Picture& picture, Box box, bool repeats) {
    const Image& image = picture.image;
    const vec2 density = vec2(image.size) / box.Size();
    const auto texel = [&image, repeats](vec2 at) {
        const glm::ivec2 cell = floor(at), held = clamp(cell, glm::ivec2(0), image.size - 1);
        return repeats ? image.At(Wrap(cell.x, image.size.x), Wrap(cell.y, image.size.y)) : image.At(held.x, held.y);
    };
    return [=, smooth = picture.smooth](vec2 point, float pixel) {
        const vec2 at = (point - box.min) * density, footprint = pixel * density;
        if (pixel == 0) return texel(at);
        // With about one texel per pixel or less, the four nearest texels are blended. Their
        // middles lie at halves, hence the shift by 0.5: at 3.5 the weight is 0 and texel 3 shows
        // unmixed.
        if (smooth && footprint.x < 1.01f && footprint.y < 1.01f) {
            const vec2 low = at - 0.5f, weight = fract(low);
            return mix(mix(texel(low), texel(low + vec2(1, 0)), weight.x),
                       mix(texel(low + vec2(0, 1)), texel(low + 1.f), weight.x), weight.y);
        }
        // Averages a grid of samples over the pixel's footprint: 3.2 texels take 4 by 4 samples.
        // The minimum of 2 by 2 also smooths the borders between enlarged hard texels.
        const int taps = glm::clamp(int(std::ceil(std::max(footprint.x, footprint.y))), 2, 8);
        Color sum(0);
        for (int y = 0; y < taps; ++y)
            for (int x = 0; x < taps; ++x) sum += texel(at + footprint * ((vec2(x, y) + 0.5f) / float(taps) - 0.5f));
        return sum / float(taps * taps);
    };
}

}  // namespace Bake::Images
