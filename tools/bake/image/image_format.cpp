/*
 * Works through the palettes, sketches, images and atlases of a source from top to bottom and
 * gathers them in one library, so an entry can use what stands above it. Sketches are painted and
 * kept for later entries but not written. Images and atlases are written as PNG files before they
 * move into the library.
 */
#include "bake/image/image_format.h"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/image/painter.h"
#include "bake/image/recipes.h"
#include "bake/job.h"

namespace Bake::Images {
namespace {

using glm::ivec2;

// The settings start as an empty object: that is how BakeImages sees that no JSON file is needed,
// and looking up a key in a null value would throw.
struct Header {
    Canvas canvas;
    nlohmann::json settings = nlohmann::json::object();  ///< How the game is to sample the picture.
};

Header ReadHeader(Words& words) {
    const ivec2 size = ReadCounts(words);
    Header header{{size, size}};
    // Bound by reference, so the settings read below land in the header that is returned.
    auto& [canvas, settings] = header;
    while (!words.AtEnd()) {
        const std::string& word = words.Word();
        if (word == "point" || word == "linear") {
            settings["filter"] = word;
        } else if (word == "clamp" || word == "repeat") {
            settings["wrap"] = word;
            // Repeating matters to the painter as well as to the game. `view` and `crisp` concern
            // only the painting and stay out of the JSON.
            canvas.wraps = word == "repeat";
        } else if (word == "mipmaps") {
            settings["mipmaps"] = true;
        } else if (word == "maxLevel") {
            settings["maxLevel"] = words.Integer();
        } else if (word == "border") {
            settings["border"] = {words.Integer(), words.Integer(), words.Integer(), words.Integer()};
        } else if (word == "view") {
            canvas.view = ReadCounts(words);
        } else if (word == "crisp") {
            canvas.crisp = true;
        } else {
            words.Fail("'" + word + "' is not a setting of an image");
        }
    }
    return header;
}

// Entries may stand on the palette's own line, on the lines below it, or both. A letter and its
// colour must share a line, and a letter given twice keeps the later colour.
Palette ReadPalette(const Line& line, Words& words) {
    Palette palette;
    const auto readEntries = [&](Words& entries) {
        while (!entries.AtEnd()) {
            const std::string& letter = entries.Word();
            if (letter.size() != 1) entries.Fail("'" + letter + "' is not a single character");
            palette[letter[0]] = ReadColor(entries);
        }
    };
    readEntries(words);
    for (const Line& child : line.children) {
        Words entries(child);
        readEntries(entries);
    }
    return palette;
}

Image PaintAtlas(const Line& atlas, ivec2 counts, const Canvas& cellCanvas, const Library& library) {
    Layer sheet{Image(counts * cellCanvas.size)};
    std::set<std::pair<int, int>> taken;
    for (const Line& line : atlas.children) {
        Words words(line);
        if (!words.Accept("cell")) line.Fail("an atlas holds only cells");
        const int column = words.Integer(), row = words.Integer();
        if (column < 0 || row < 0 || column >= counts.x || row >= counts.y) line.Fail("the cell is outside the atlas");
        if (!taken.emplace(column, row).second) line.Fail("the cell is painted twice");

        std::vector<Line> commands = line.children;
        if (!words.AtEnd()) {
            // Turns `cell 1 0 grass` into the command `draw grass`: the copy starts at the row
            // number, whose slot then takes the word `draw`. It goes first, so the cell's other
            // commands come after it.
            Line draw{line.place, 0, {line.words.begin() + 2, line.words.end()}, {}};
            draw.words[0] = "draw";
            commands.insert(commands.begin(), draw);
        }
        // Atlas rows count from the bottom but image rows from the top: with 2 rows of 16-pixel
        // cells, cell 1 0 has its corner at 16, 16.
        const ivec2 corner = ivec2(column, counts.y - 1 - row) * cellCanvas.size;
        sheet.Draw({PaintCanvas(cellCanvas, commands, library), corner}, Blend::Over, 1);
    }
    // A member is not moved out of a local by itself, so without the move the whole sheet would be
    // copied.
    return std::move(sheet.image);
}

}  // namespace

void BakeImages(Job& job) {
    enum class Kind { Palette, Sketch, Image, Atlas };
    Library library;
    for (const Line& line : Nest(job.ReadLines())) {
        Words words(line);
        const Kind kind = words.Choice<Kind>(
            {{"palette", Kind::Palette}, {"sketch", Kind::Sketch}, {"image", Kind::Image}, {"atlas", Kind::Atlas}});
        const std::string& name = words.Word();
        if (kind == Kind::Palette) {
            library.palettes[name] = ReadPalette(line, words);
            continue;
        }

        // An atlas line gives its cell counts ahead of the size of one cell. For the other kinds,
        // 1 by 1 leaves the view below unchanged.
        const ivec2 counts = kind == Kind::Atlas ? ReadCounts(words) : ivec2(1);
        const auto [canvas, settings] = ReadHeader(words);
        Image image = kind == Kind::Atlas ? PaintAtlas(line, counts, canvas, library)
                                          : PaintCanvas(canvas, line.children, library);
        if (kind != Kind::Sketch) {
            // Passing the cell size keeps the colours of one atlas cell from spreading into the
            // invisible pixels of the next.
            job.Write(name + ".png", EncodePng(image, canvas.size));
            if (!settings.empty()) job.Write(name + ".json", settings.dump() + "\n");
        }
        const bool smooth = !canvas.crisp && settings.value("filter", "") != "point";
        // The image is given away here, so this has to follow the encoding. A later picture of the
        // same name replaces this one.
        library.pictures.insert_or_assign(name, Picture{std::move(image), canvas.view * glm::vec2(counts), smooth});
    }
}

}  // namespace Bake::Images
