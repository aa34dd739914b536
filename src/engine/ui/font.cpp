/*
 * Finds a font file through fontconfig and turns its characters into atlas pictures with FreeType.
 * GetGlyph looks in the cache first and has Rasterize draw what is missing, which fills the atlas
 * in shelves from row 0 upwards. When a shelf does not fit, the atlas is doubled, and at its
 * greatest height replaced by an empty one along with the glyph cache. Advance stays apart from
 * all this and needs no atlas.
 */
#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr const char* fontPattern = "WenQuanYi Micro Hei:lang=zh-cn";
constexpr int atlasSize = 2048;  ///< The width of the atlas in pixels, and its greatest height.
/// Most screens need a few hundred glyphs, which fit in a fraction of the largest atlas.
constexpr int firstAtlasHeight = 256;
constexpr int glyphMargin = 1;  // Clear pixels around a glyph, so that filtering fades out instead of cutting.
constexpr float boldEms = 0.034f;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

FontFile FindFontFile() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(fontPattern)), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

    FontFile file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        // The string belongs to `match`, so it is copied before the pattern is destroyed. If
        // nothing matches, the path stays empty and the constructor throws when opening it fails.
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    }
    return file;
}

// FreeType measures in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64.f);
}

}  // namespace

struct Font::Typeface {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Typeface() {
        // The stroker was made from the library and has to go first. Closing the library also
        // frees the face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font::Font() : typeface(std::make_unique<Typeface>()) {
    // Static, so that the search through the installed fonts is made once, however many Font
    // objects follow.
    static const FontFile file = FindFontFile();
    if (FT_Init_FreeType(&typeface->library) || FT_Stroker_New(typeface->library, &typeface->stroker) ||
        FT_New_Face(typeface->library, file.path.c_str(), file.faceIndex, &typeface->face)) {
        throw std::runtime_error("No usable font was found; install WenQuanYi Micro Hei");
    }
    StartAtlas();
}

// Defined here, where Typeface is complete, as its unique_ptr needs for deletion.
Font::~Font() = default;

Font& Font::Shared() {
    static RunLocal<Font> font;
    return *font;
}

float Font::Advance(char32_t code, bool bold) {
    const auto [entry, isNew] = advances.try_emplace(code, 0.f);
    if (isNew) {
        // Stays 0 if FreeType reports an error, and that answer is cached too.
        FT_Fixed units = 0;
        FT_Get_Advance(typeface->face, FT_Get_Char_Index(typeface->face, code), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / typeface->face->units_per_EM;
    }
    // The extra width is added after the lookup, so one cached entry serves both weights.
    return entry->second + (bold ? boldEms : 0.f);
}

Font::Glyph Font::GetGlyph(const GlyphKey& key) {
    const auto outline = static_cast<std::uint64_t>(ToFixed(key.outlinePixels));
    // Packs the key into separate bit ranges: the code below bit 24, the size in bits 24 to 39,
    // bold in bit 40 and the outline in 64ths of a pixel from bit 41. Sizes must stay below 65536,
    // or they would run into the bold bit.
    const std::uint64_t id =
        key.code | std::uint64_t(key.pixelSize) << 24 | std::uint64_t{key.bold} << 40 | outline << 41;
    if (const auto found = glyphs.find(id); found != glyphs.end()) return found->second;
    // Rasterize may rescale or clear `glyphs`, so the new entry is made only afterwards. Blanks
    // are stored as well and not tried again.
    const Glyph glyph = Rasterize(key);
    return glyphs[id] = glyph;
}

void Font::StartAtlas() {
    // Makes a new texture instead of wiping the old one: whoever still holds that keeps pixels
    // that match its glyphs' uvs.
    atlas = std::make_shared<Texture>(atlasSize, firstAtlasHeight, Sampling{.filter = TextureFilter::Linear},
                                      TextureFormat::Alpha);
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
}

void Font::GrowAtlas() {
    const int height = atlas->Height();
    auto taller = std::make_shared<Texture>(atlasSize, 2 * height, atlas->GetSampling(), TextureFormat::Alpha);
    taller->SetPixels(0, 0, atlasSize, height, atlas->Bytes());
    for (auto& [id, glyph] : glyphs) {
        // The pixels stay in their rows while the height doubles, so the fractions halve: row 128
        // is at 0.5 of 256 and at 0.25 of 512.
        glyph.uv.y *= 0.5f;
        glyph.uv.height *= 0.5f;
    }
    atlas = std::move(taller);
}

Font::Glyph Font::Rasterize(const GlyphKey& key) {
    FT_Face face = typeface->face;
    FT_Set_Pixel_Sizes(face, 0, key.pixelSize);
    // Embedded bitmaps are refused because the emboldening and the stroker work on outlines.
    if (FT_Load_Char(face, key.code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return {};
    if (key.bold)
        FT_Outline_EmboldenXY(&face->glyph->outline, ToFixed(boldEms * key.pixelSize),
                              ToFixed(boldEms * 0.6f * key.pixelSize));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (key.outlinePixels > 0.f) {
        FT_Stroker_Set(typeface->stroker, ToFixed(key.outlinePixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, typeface->stroker, true);
    }
    // On success the call frees the outline and puts the bitmap glyph in `shape`; on failure
    // `shape` is still the outline. `owner` therefore takes it only after the call, and before the
    // early return.
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    if (failed) return {};
    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const int columns = static_cast<int>(picture.bitmap.width), rows = static_cast<int>(picture.bitmap.rows);
    // A space has no pixels: it takes no room in the atlas and gets empty rectangles.
    if (columns == 0 || rows == 0) return {};

    const int width = columns + 2 * glyphMargin, height = rows + 2 * glyphMargin;
    if (shelfX + width > atlasSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    while (shelfY + height > atlas->Height() && atlas->Height() < atlasSize) GrowAtlas();
    // Reached only at the greatest height. The new atlas starts with its shelf position at 0, so
    // the place is read after this line.
    if (shelfY + height > atlas->Height()) StartAtlas();

    std::vector<std::uint8_t> bottomFirst(columns * rows);
    for (int row = 0; row < rows; ++row) {
        // FreeType's first row is the top one and the atlas wants the bottom one first: of 3 rows,
        // row 0 goes to row 2.
        std::copy_n(picture.bitmap.buffer + row * picture.bitmap.pitch, columns,
                    &bottomFirst[(rows - 1 - row) * columns]);
    }
    atlas->SetPixels(shelfX + glyphMargin, shelfY + glyphMargin, columns, rows, bottomFirst);

    const auto rectOf = [&](int x, int y, Vector2 scale) {
        return Rect{x * scale.x, y * scale.y, width * scale.x, height * scale.y};
    };
    // Both rectangles include the margin. With a top of 10 above the baseline and 12 rows, the
    // picture begins at -2 and the rectangle at -3. The uvs divide by the atlas size after any
    // growth.
    const Glyph glyph{rectOf(picture.left - glyphMargin, picture.top - rows - glyphMargin, Vector2(1.f)),
                      rectOf(shelfX, shelfY, 1.f / atlas->Size())};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return glyph;
}

}  // namespace Engine
