/*
 * Turns a text drawing of block layers into bytes: the two footprint corners first, then one
 * record for each drawn block. Lines are read in order and take effect at once, so a sign has to
 * be given its block before a layer uses it. The lines share the legend, the heights and the
 * footprint gathered so far, and the corners are settled only after the last line.
 */
#include "bake/blueprint_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "bake/job.h"
#include "world/blocks/block_bytes.h"

namespace Bake {
namespace {

using namespace Vornhold;

constexpr char kNothing = '.';
// Limits both the offsets in the text and half the size of a layer, so block positions stay within
// -100 to 100 on each axis.
constexpr int kMaxReach = 100;

struct Footprint {
    CPosition2 min;
    CPosition2 max;
};

class Blueprint {
public:
    void Read(const Line& line) {
        Words words(line);
        if (words.Accept("block")) {
            ReadBlock(words);
        } else if (words.Accept("footprint")) {
            ReadFootprint(words);
        } else if (words.Accept("layer")) {
            ReadLayer(words, line);
        } else {
            words.Fail("a line starts with block, footprint or layer");
        }
        words.End();
    }

    bool IsEmpty() const { return blocks.empty(); }

    // Settles the footprint only now, because a layer further down the source may still have
    // widened `half`. The corners are appended as position records with a default block.
    std::string Bytes() const {
        const Footprint corners = footprint.value_or(Footprint{{-half.x, -half.y}, half});
        std::string bytes;
        BlockBytes::Append<std::int32_t>(bytes, corners.min.ToPosition3(), {});
        BlockBytes::Append<std::int32_t>(bytes, corners.max.ToPosition3(), {});
        return bytes + blocks;
    }

private:
    static int ReadOffset(Words& words) {
        const int offset = words.Integer();
        if (offset < -kMaxReach || offset > kMaxReach) words.Fail("that is too far from the origin");
        return offset;
    }

    static ERotation ReadAngle(Words& words) {
        using enum ERotation;
        return words.Choice<ERotation>({{"0", R0},
                                        {"45", R45},
                                        {"60", R60},
                                        {"90", R90},
                                        {"180", R180},
                                        {"270", R270},
                                        {"300", R300},
                                        {"315", R315}});
    }

    static EBlockType ReadType(Words& words) {
        using enum EBlockType;
        const std::string& name = words.Word();
        const auto type = ParseBlockType(name);
        if (!type || type == None || type == Placeholder) words.Fail(fmt::format("'{}' is not a block type", name));
        // A chest would have no contents, and a bed or flag would become the player's own.
        if (type == Chest || type == Bed || type == Flag) words.Fail("only the player may place a chest, bed or flag");
        return *type;
    }

    void ReadBlock(Words& words) {
        const std::string& sign = words.Word();
        if (sign.size() != 1 || sign[0] == kNothing) words.Fail("a block's sign is one character other than '.'");
        // A sign that is given again stands for the new block from here on. Layers already read
        // keep the old one, as their bytes are made.
        SBlockInfo& block = legend[sign[0]] = {.t = ReadType(words)};
        // Facing is looked for once and before tilt, so the two have to come in this order.
        if (words.Accept("facing")) {
            block.f = words.Choice<EDirection>({{"+z", EDirection::Front},
                                                {"+x", EDirection::Right},
                                                {"-z", EDirection::Back},
                                                {"-x", EDirection::Left}});
        }
        if (words.Accept("tilt")) {
            block.x = ReadAngle(words);
            block.z = ReadAngle(words);
        }
    }

    void ReadFootprint(Words& words) {
        // Braces evaluate from left to right, so the words are the smaller x and y and then the
        // larger x and y.
        footprint = Footprint{{ReadOffset(words), ReadOffset(words)}, {ReadOffset(words), ReadOffset(words)}};
        if (footprint->min.x > footprint->max.x || footprint->min.y > footprint->max.y) {
            words.Fail("the smaller corner comes first");
        }
    }

    void ReadLayer(Words& words, const Line& line) {
        const int first = ReadOffset(words);
        const int last = words.Accept("to") ? ReadOffset(words) : first;
        if (last < first) words.Fail("the lower layer comes first");
        for (int y = first; y <= last; ++y) {
            if (!heights.insert(y).second) words.Fail(fmt::format("layer {} is drawn twice", y));
            AddLayer(line, y);
        }
    }

    void AddLayer(const Line& layer, int y) {
        const std::vector<Line>& rows = layer.children;
        const int depth = static_cast<int>(rows.size());
        const int width = rows.empty() ? 0 : static_cast<int>(Signs(rows.front()).size());
        // An odd size leaves a middle row and column to stand on the origin. A layer without rows
        // has width 0 and is refused here too.
        if (width % 2 == 0 || depth % 2 == 0) layer.Fail("a layer needs an odd number of rows and of columns");
        if (std::max(width, depth) / 2 > kMaxReach) layer.Fail("the layer is too large");
        // Width and depth grow separately: ground layers of 5 by 3 and 3 by 7 give a half of 2 and
        // 3. Layers above height 1 may overhang without widening the footprint.
        if (y <= 1) half = {std::max(half.x, width / 2), std::max(half.y, depth / 2)};

        for (int row = 0; row < depth; ++row) {
            const std::string signs = Signs(rows[row]);
            if (std::ssize(signs) != width) rows[row].Fail("this row is not as long as the first");
            for (int column = 0; column < width; ++column) {
                if (signs[column] == kNothing) continue;
                const auto block = legend.find(signs[column]);
                if (block == legend.end()) rows[row].Fail(fmt::format("no block has the sign '{}'", signs[column]));
                // In a layer 5 wide and 3 deep, the first sign of the top row lands on x -2 and z
                // 1, the last sign of the bottom row on x 2 and z -1.
                BlockBytes::Append<std::int32_t>(blocks, {column - width / 2, y, depth / 2 - row}, block->second);
            }
        }
    }

    // Joins the words, so spaces within a row do not count: `# . #` equals `#.#`.
    static std::string Signs(const Line& row) {
        std::string signs;
        for (const std::string& word : row.words) signs += word;
        return signs;
    }

    std::map<char, SBlockInfo> legend;
    std::set<int> heights;
    std::optional<Footprint> footprint;
    CPosition2 half;  ///< How far the widest layer that touches the ground reaches from the origin.
    std::string blocks;
};

}  // namespace

void BakeBlueprint(Job& job) {
    Blueprint blueprint;
    for (const Line& line : Nest(job.ReadLines())) blueprint.Read(line);
    if (blueprint.IsEmpty()) throw Error(job.Source().string() + ": the blueprint has no blocks");
    job.Write(job.Source().filename().replace_extension(".bytes"), blueprint.Bytes());
}

}  // namespace Bake
