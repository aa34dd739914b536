/*
 * Breaks text into lines greedily and, if the style allows, shrinks it until it fits a box.
 * `Break` measures and cuts at one font size, while `Fit` calls it with ever smaller sizes and
 * asks `FitsIn` about each result.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/font.h"

namespace Engine {
namespace {

constexpr float tolerance = 0.01f;  // A box of exactly the preferred size must not wrap through rounding.

bool IsIdeographic(char32_t code) {
    return code >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" ，。、！？：；）》」』】…”’,.!?:;)%";
    constexpr std::u32string_view neverLast = U"（《「『【“‘(";
    // Tested first, or the rule for ideographs would allow a break before a full stop. A space is
    // never first either, so a run of spaces stays on the line before.
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

TextLayout TextLayout::Break(std::u32string_view text, const TextStyle& style, float fontSize, float maxWidth) {
    Font& font = Font::Shared();
    TextLayout layout;
    layout.fontSize = fontSize;
    const auto advance = [&](char32_t code) { return font.Advance(code, style.bold) * fontSize; };
    const auto addLine = [&](std::u32string_view characters) {
        Line line{std::u32string(characters)};
        for (const char32_t code : characters) line.width += advance(code);
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(std::move(line));
    };

    std::size_t start = 0, lastBreak = 0;
    float width = 0.f;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'\n') {
            addLine(text.substr(start, i - start));
            start = ++i;
            width = 0.f;
            continue;
        }
        if (i > start && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advance(text[i]);
        // The first character is taken however wide it is, or a narrow box would loop forever.
        // Spaces may pass the edge, as they are trimmed at a break.
        if (width <= maxWidth + tolerance || i == start || text[i] == U' ') {
            ++i;
            continue;
        }
        if (lastBreak > start) {
            // Goes back to the break and measures the rest again: at 10 units a letter and a width
            // of 50, "one two" overflows at the w and is cut before the t.
            i = lastBreak;
        } else {
            layout.splitsWord = true;
        }
        const std::u32string_view line = text.substr(start, i - start);
        // For a line of spaces only, `npos` + 1 wraps to 0 and leaves an empty line.
        addLine(line.substr(0, line.find_last_not_of(U' ') + 1));
        start = i;
        width = 0.f;
    }
    // Runs even for an empty text, which keeps `lines` from being empty.
    addLine(text.substr(start));
    layout.size.y = fontSize * Font::lineHeight * (1.f + style.lineSpacing * (layout.lines.size() - 1));
    return layout;
}

TextLayout TextLayout::Fit(std::u32string_view text, const TextStyle& style, Vector2 box) {
    const float maxWidth = style.wrap ? box.x : std::numeric_limits<float>::max();
    const float smallest = style.minFontSize > 0.f ? style.minFontSize : style.fontSize;
    for (float size = style.fontSize;; size = std::max(smallest, size - 1.f)) {
        TextLayout layout = Break(text, style, size, maxWidth);
        // The smallest size is accepted whether it fits or not, which ends the loop. Above it, a
        // split word also calls for shrinking.
        if (size <= smallest || (layout.FitsIn(box) && !layout.splitsWord)) return layout;
    }
}

bool TextLayout::FitsIn(Vector2 box) const {
    // The blank above the first line and below the last one may stick out.
    const float inkHeight = size.y - fontSize * (Font::lineHeight - 1.f);
    return size.x <= box.x + tolerance && inkHeight <= box.y + tolerance;
}

}  // namespace Engine
