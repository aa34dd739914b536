#pragma once

#include <map>

#include "bake/image/color.h"
#include "bake/image/shape.h"

namespace Bake::Images {

/// The colour at a point. `pixel` is the width to smooth edges over, in the point's units; 0 for hard edges.
using Paint = std::function<Color(glm::vec2 point, float pixel)>;

/// A finished image or sketch.
struct Picture {
    Image image;
    glm::vec2 view;  ///< Its size in the units that it was drawn in.
    bool smooth;     ///< Whether its pixels are blended when it is enlarged.
};
using Pictures = std::map<std::string, Picture, std::less<>>;

struct PaintContext {
    const Pictures& pictures;
    glm::vec2 period;  ///< The recipes repeat after this many units.
    Box bounds;        ///< Of the shape that is painted.
};

/// How much of a pixel lies inside an edge at this signed distance.
inline float Coverage(float distance, float pixel) {
    return pixel > 0 ? glm::clamp(0.5f - distance / pixel, 0.f, 1.f) : distance < 0;
}

/// Takes a colour, a gradient, a pattern or a recipe. Takes nothing, and gives an empty paint, for any other word.
Paint ReadPaint(Words& words, const PaintContext& context);

const Picture& ReadPicture(Words& words, const Pictures& pictures);
/// The picture stretched over the box. Outside it repeats, or its edge goes on.
Paint PicturePaint(const Picture& picture, Box box, bool repeats);

}  // namespace Bake::Images
