#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace Engine {

/// A text broken into lines. Lengths are canvas units.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0.f;  ///< Without the spaces at a break.
    };

    std::vector<Line> lines;  ///< Never empty.
    float fontSize = 0.f;
    Vector2 size{0.f, 0.f};

    /// Sets the text at one size, breaking lines at newlines and before they pass `maxWidth`.
    static TextLayout Break(std::u32string_view text, const TextStyle& style, float fontSize, float maxWidth);
    /// Sets the text in a box, wrapping and shrinking as the style allows.
    static TextLayout Fit(std::u32string_view text, const TextStyle& style, Vector2 box);

    bool FitsIn(Vector2 box) const;

private:
    bool splitsWord = false;
};

}  // namespace Engine
