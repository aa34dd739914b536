/*
 * Bakes short drawing scripts to PNG and compares the decoded pixels with what the script should
 * have painted. Most checks go through Baked, which returns the image named A, and Letters, which
 * turns it into a string that can be read in the test table. The remaining tests look at the set
 * of written files, the raw texels and the error messages.
 */
#include "bake/image/image.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "bake/image/image_format.h"
#include "bake_text.h"

namespace Bake::Images {
namespace {

Image Baked(const std::string& text) {
    return DecodePng(BakeText(BakeImages, "t.image", text).at("A.png"));
}

/// Rows joined by '/': a letter for each opaque primary colour, '.' for empty, '~' for anything else.
std::string Letters(const Image& image) {
    std::string letters;
    for (int y = 0; y < image.size.y; ++y) {
        if (y > 0) letters += '/';
        for (int x = 0; x < image.size.x; ++x) {
            // Adding a half before the cut to whole numbers rounds to the nearest of 255 steps, so
            // small float errors do not turn a pure colour into '~'.
            const glm::ivec4 color = image.At(x, y) * 255.f + 0.5f;
            letters += color.a == 0                          ? '.'
                       : color == glm::ivec4(255, 0, 0, 255) ? 'r'
                       : color == glm::ivec4(0, 0, 255, 255) ? 'b'
                                                             : '~';
        }
    }
    return letters;
}

TEST(Image, CommandsPaintTheRightPixels) {
    // In the first case the rectangle spans x 1 to 2.5, so pixel 2 is half covered and reads '~',
    // while crisp leaves only full or empty pixels. The path's inner square runs the same way
    // round as the outer one and still cuts a hole. In the atlas, cell 0 0 is at the bottom left,
    // and the oversized circle stays within its own cell.
    const std::pair<const char*, const char*> cases[] = {
        {"image A 4 1\n rect 1 0 1.5 1 #f00", ".r~."},
        {"image A 4 1 crisp\n rect 1 0 1.7 1 #f00", ".rr."},
        {"image A 4 1 repeat\n rect 3 0 2 1 #f00", "r..r"},
        {"image A 4 2 view 2 1\n rect 0 0 1 1 #f00 mirror 1", "..rr/..rr"},
        {"image A 2 2\n rect 0 0 1 1 #f00 move 1 0 rotate 90 at 1 1", "../.r"},
        {"image A 4 1\n fill #00f\n group\n  rect 0 0 3 1 #f00\n  rect 1 0 1 1 cut", "rbrb"},
        {"image A 4 1\n rect 1 0 2 1 #f00\n rect 2 0 2 1 #00f inside", ".rb."},
        {"image A 4 1\n fill #f00\n rect 1 0 1 1 mask", ".r.."},
        {"image A 5 1\n group outline 1 #00f\n  rect 2 0 1 1 #f00", ".brb."},
        {"image A 4 1\n rect 0 0 1 1 #f00 shadow 2 0 0 #00f", "r.b."},
        {"image A 4 1\n repeat 2 move 2 0\n  rect 0 0 1 1 #f00", "r.r."},
        {"image A 4 1\n fill horizontal steps #f00 0.75:#00f", "rrrb"},
        {"image A 3 3\n path M 0 0 H 3 V 3 H 0 Z m 1 1 h 1 v 1 h -1 z #f00", "rrr/r.r/rrr"},
        {"image A 2 2 crisp\n arc 1 1 2 0 90 #f00", ".r/.."},
        {"palette p a #f00 b #f00\npalette q b #00f\nimage A 3 1\n grid 0 0 p q\n  a.b", "r.b"},
        {"sketch S 1 1\n fill #f00\natlas A 2 2 1 1\n cell 0 0 S\n cell 1 1\n  circle 0 0 9 #00f", ".b/r."},
    };
    for (const auto& [text, pixels] : cases) EXPECT_EQ(Letters(Baked(text)), pixels) << text;
}

TEST(Image, RecipesRepeatWithoutASeam) {
    for (const char* recipe :
         {"noise 3 5 octaves 3", "speckles 8 8", "cells 3 4 gap 1 #f00 relief 1 0.3", "bricks 2 4 gap 1 #f00 dome 1"}) {
        const auto moved = [&](const char* offset) {
            return Baked(fmt::format("image A 16 16\n fill {} #222 #ddd move {}", recipe, offset));
        };
        // The image is 16 pixels wide and high, so a move by 16 must give the same picture if the
        // pattern repeats.
        const Image first = moved("0 0"), next = moved("16 -16");
        // A move by another amount must change the picture, or a flat fill would pass the
        // comparison below.
        EXPECT_NE(first.pixels, moved("5 3").pixels) << recipe;
        for (size_t i = 0; i < first.pixels.size(); ++i)
            ASSERT_NEAR(first.pixels[i].g, next.pixels[i].g, 0.01f) << recipe;
    }
}

TEST(Image, SettingsGoBesideThePictureAndSketchesAreNotWritten) {
    Files files =
        BakeText(BakeImages, "UI/t.image",
                 "sketch S 1 1 point\nimage B 1 1\nimage A 9 9 point repeat mipmaps maxLevel 2 border 1 2 3 4");
    // The three are both pictures and the settings of A. B sets nothing and so gets no JSON.
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(files["UI/A.json"], R"({"border":[1,2,3,4],"filter":"point","maxLevel":2,"mipmaps":true,"wrap":"repeat"})"
                                  "\n");
}

TEST(Image, InvisiblePixelsTakeTheColourOfTheirOwnCell) {
    const char* text = "atlas A 2 1 3 1\n cell 0 0\n  rect 0 0 1 1 #f00\n cell 1 0\n  fill #00f";
    const std::string png = BakeText(BakeImages, "t.image", text).at("A.png");
    int width = 0, height = 0;
    stbi_uc* texels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &width,
                                            &height, nullptr, 4);
    // Four bytes to a texel, so bytes 8 to 11 are texel 2, the last of the first cell. The blue of
    // the next cell is nearer to it than the red of its own, yet red is expected, with alpha 0.
    EXPECT_EQ(std::vector<int>(texels + 8, texels + 12), (std::vector{255, 0, 0, 0}));
    stbi_image_free(texels);
}

TEST(Image, MistakesAreReported) {
    // Whole messages are compared, so a change of wording must be made here too.
    const std::pair<const char*, const char*> cases[] = {
        {"image A 0 4", "t.image:1: a size or count lies from 1 to 4096"},
        {"image A 4 4\n blob 1", "t.image:2: 'blob' is not a drawing command"},
        {"image A 4 4\n fill #12345", "t.image:2: '#12345' is not a colour"},
        {"image A 4 4\n draw B", "t.image:2: no image or sketch above is named 'B'"},
        {"palette p a #fff\nimage A 4 4\n grid 0 0 p\n  aa\n  ax", "t.image:5: the palette has no 'x'"},
        {"atlas A 2 2 4 4\n cell 1 1\n cell 1 1", "t.image:3: the cell is painted twice"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(BakeError(BakeImages, "t.image", text), error);
}

}  // namespace
}  // namespace Bake::Images
