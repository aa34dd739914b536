#pragma once

#include <vector>

#include "bake/image/image.h"
#include "bake/source.h"

namespace Bake::Images {

/// Takes a word such as `#c84`, `#cc884480`, `clear` or `#cc8844*0.8/0.5`.
Color ReadColor(Words& words);
bool NextIsColor(const Words& words);

/// Darkens (below 1) or lightens as a painter would: shade turns cooler and light warmer.
Color Shade(Color color, float factor);

inline Color Over(Color top, Color bottom) {
    return top + bottom * (1 - top.a);
}

/// Colours along the range from 0 to 1.
class Ramp {
public:
    /// Takes an optional `steps` and then all the colours that follow, each with an optional place: `0.3:#ffffff`.
    explicit Ramp(Words& words);

    Color At(float place) const;

private:
    struct Stop {
        float place;
        Color color;
    };

    bool stepped;
    std::vector<Stop> stops;
};

}  // namespace Bake::Images
