#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/math/geometry.h"

namespace Engine {

class Texture;

/// The app's one typeface, and an atlas of its glyphs at the pixel sizes that have been asked for.
class Font {
public:
    /// In ems: the distance between baselines, and that from a line's top to its baseline.
    static constexpr float lineHeight = 1.2f;
    static constexpr float ascent = 0.96f;

    struct GlyphKey {
        char32_t code = 0;
        int pixelSize = 0;
        bool bold = false;
        float outlinePixels = 0.f;  ///< Above 0, not the glyph but a line that far to both sides of its edge.
    };
    struct Glyph {
        Rect pixels;  ///< From the pen on the baseline. Empty for a blank.
        Rect uv;
    };

    /// Throws when the machine has no font at all.
    Font();
    ~Font();

    static Font& Shared();

    /// How far a character moves the pen, in ems. The same at every size, so texts break alike on every screen.
    float Advance(char32_t code, bool bold);
    /// The atlas starts low and is replaced by a taller copy as glyphs arrive, and by a new, empty one once it is full:
    /// glyphs are only good for the `Atlas` that they were made in.
    Glyph GetGlyph(const GlyphKey& key);
    const std::shared_ptr<Texture>& Atlas() const { return atlas; }

private:
    Glyph Rasterize(const GlyphKey& key);
    void StartAtlas();
    /// Doubles the height of the atlas, and moves the glyphs in it to their new places.
    void GrowAtlas();

    struct Typeface;
    std::unique_ptr<Typeface> typeface;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::shared_ptr<Texture> atlas;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace Engine
