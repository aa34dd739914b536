/*
 * Turns a string into coloured glyph quads for a mesh. The text is cleaned by `Printable`, broken
 * into lines by `TextLayout`, placed line by line by `PenOf` and written out by `AddGlyphs`, once
 * for each of shadow, outline and letters. `Text::Cache` spares both halves of the work:
 * `LayoutIn` keeps the last layout, and `OnPopulateMesh` keeps the last quads made from it.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

constexpr int maxGlyphPixels = 256;

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Must come before the erasing, which would drop tabs as control characters and join the words
    // around them.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t code) { return (code < U' ' && code != U'\n') || code == 0xFEFF; });
    return characters;
}

/// The left end of a line's baseline.
Vector2 PenOf(const TextLayout& layout, std::size_t line, const TextStyle& style, const Rect& rect) {
    const Vector2 align = AlignFraction(style.align);
    // Aligns the block of lines as a whole: 40 units of text centred in a rectangle from -50 to 50
    // have their top at -50 + 30 + 40 = 20.
    const float top = rect.y + (rect.height - layout.size.y) * align.y + layout.size.y;
    return {rect.x + (rect.width - layout.lines[line].width) * align.x,
            top - layout.fontSize * (Font::ascent + Font::lineHeight * style.lineSpacing * line)};
}

void AddGlyphs(UiMesh& mesh, const TextLayout& layout, const TextStyle& style, float outline, Vector2 offset,
               Color color) {
    Font& font = Font::Shared();
    const float wantedPixels = layout.fontSize * mesh.pixelsPerUnit;
    // 28 units at 1.5 pixels per unit ask for 42 pixels. 100 units at 4 ask for 400 and get 256,
    // with a density of 2.56, so the quads still cover the full size.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(wantedPixels)), 1, maxGlyphPixels);
    // Glyphs are made for whole pixel sizes and placed on whole pixels, which is what keeps them sharp.
    const float density = wantedPixels > maxGlyphPixels ? pixelSize / layout.fontSize : mesh.pixelsPerUnit;
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        Vector2 pen = PenOf(layout, line, style, mesh.rect);
        for (const char32_t code : layout.lines[line].characters) {
            const Font::Glyph glyph = font.GetGlyph({code, pixelSize, style.bold, outline * density});
            // A glyph without pixels adds no quad, but the pen still moves on.
            if (glyph.pixels.width > 0.f) {
                // The offset is rounded apart from the pen, so that a shadow lies the same whole
                // number of pixels from each letter. The pen itself stays unrounded, which keeps
                // errors from adding up along the line.
                const Vector2 corner =
                    glm::round(pen * density) + glm::round(offset * density) + Vector2(glyph.pixels.x, glyph.pixels.y);
                mesh.AddRect({corner.x / density, corner.y / density, glyph.pixels.width / density,
                              glyph.pixels.height / density},
                             glyph.uv, color);
            }
            pen.x += font.Advance(code, style.bold) * layout.fontSize;
        }
    }
}

}  // namespace

/// The last layout and what it was made from, and the last quads of that layout and what else they were made from.
struct Text::Cache {
    // Colours, alignment and shadow are left out because they do not affect where lines break.
    struct Inputs {
        Vector2 box;
        float fontSize, minFontSize, lineSpacing;
        bool bold, wrap;
        bool operator==(const Inputs&) const = default;
    };
    struct Drawn {
        std::shared_ptr<Texture> atlas;  ///< Held, so that a new atlas cannot take its address. Null: nothing drawn.
        Rect rect;
        float pixelsPerUnit = 0.f;
        TextStyle style;
        Color color;
        std::vector<UiMesh::Quad> quads;
    };
    Inputs inputs{};
    std::string text;
    TextLayout layout;
    Drawn drawn{};
};

Text::Text() : cache(std::make_unique<Cache>()) {
    raycastTarget = false;
}

// Defined here, where `Cache` is complete, as `unique_ptr` needs for deleting it.
Text::~Text() = default;

// The reference stays good only until a call with another size, style or text replaces the layout.
const TextLayout& Text::LayoutIn(Vector2 size) const {
    const Cache::Inputs inputs{size, style.fontSize, style.minFontSize, style.lineSpacing, style.bold, style.wrap};
    // No lines means that nothing was laid out yet. The assignment also resets `drawn`, which
    // discards the quads of the old layout.
    if (cache->layout.lines.empty() || cache->inputs != inputs || cache->text != text) {
        *cache = {inputs, text, TextLayout::Fit(Printable(text), style, size)};
    }
    return cache->layout;
}

float Text::PreferredWidth() const {
    return TextLayout::Break(Printable(text), style, style.fontSize, std::numeric_limits<float>::max()).size.x;
}

float Text::PreferredHeight() const {
    const float maxWidth = style.wrap ? rectTransform->Width() : std::numeric_limits<float>::max();
    return TextLayout::Break(Printable(text), style, style.fontSize, maxWidth).size.y;
}

bool Text::Overflows() const {
    const Vector2 size = rectTransform->Size();
    return !text.empty() && !LayoutIn(size).FitsIn(size);
}

Rect Text::EndOfText() const {
    const Rect rect = rectTransform->LocalRect();
    // An empty text still has one line, so `back()` is valid. Spaces typed at the very end count,
    // as only those at a break are trimmed.
    const TextLayout& layout = LayoutIn({rect.width, rect.height});
    const Vector2 pen = PenOf(layout, layout.lines.size() - 1, style, rect);
    return {pen.x + layout.lines.back().width, pen.y - layout.fontSize * (Font::lineHeight - Font::ascent), 0.f,
            layout.fontSize * Font::lineHeight};
}

void Text::OnPopulateMesh(UiMesh& mesh) {
    if (text.empty()) return;
    const TextLayout& layout = LayoutIn({mesh.rect.width, mesh.rect.height});
    mesh.alignToPixels = true;
    mesh.useGraphicColor = false;

    // Most texts stand still from frame to frame, and their glyphs are the same quads in the same atlas.
    Cache::Drawn& drawn = cache->drawn;
    // The text is not compared here: if it changed, `LayoutIn` has just emptied `drawn.atlas`.
    if (drawn.atlas && drawn.atlas == Font::Shared().Atlas() && drawn.rect == mesh.rect &&
        drawn.pixelsPerUnit == mesh.pixelsPerUnit && drawn.style == style && drawn.color == GetColor()) {
        mesh.quads = drawn.quads;
        return;
    }
    const auto populate = [&] {
        // These fade faster than the letters, through which they would otherwise show.
        const auto faded = [&](Color color) { return color.WithAlpha(color.a * Alpha() * Alpha()); };
        // The outline shrinks with the letters: a width of 2 at size 28 becomes 1 at size 14.
        const float outline = style.outlineWidth * layout.fontSize / style.fontSize;
        // Needed because this may run twice, and the second run must replace the quads of the
        // first.
        mesh.quads.clear();
        if (style.shadowOffset != Vector2(0.f))
            AddGlyphs(mesh, layout, style, outline, style.shadowOffset, faded(style.shadowColor));
        if (outline > 0.f) AddGlyphs(mesh, layout, style, outline, Vector2(0.f), faded(style.outlineColor));
        AddGlyphs(mesh, layout, style, 0.f, Vector2(0.f), GetColor());
    };
    // Making glyphs can replace the atlas, and quads made before that point into the old one. The
    // second run takes all of them from the new atlas.
    const std::shared_ptr<Texture> atlas = MainTexture();
    populate();
    if (atlas != MainTexture()) populate();  // The atlas ran full halfway through.
    drawn.atlas = MainTexture();
    drawn.rect = mesh.rect;
    drawn.pixelsPerUnit = mesh.pixelsPerUnit;
    drawn.style = style;
    drawn.color = GetColor();
    drawn.quads.assign(mesh.quads.begin(), mesh.quads.end());
}

std::shared_ptr<Texture> Text::MainTexture() const {
    return Font::Shared().Atlas();
}

}  // namespace Engine
