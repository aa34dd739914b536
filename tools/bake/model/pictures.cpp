/*
 * Draws models into pictures: icons, an overview sheet and a sheet of details. Studio::Triangles
 * flattens the node tree of a model, at rest or in a pose of a clip, into one list of triangles in
 * model space, and Texture supplies the images they refer to. Framed fits a view around such a
 * list, the rasteriser draws it, and Sheet places the result in a grid with a caption. The
 * triangles point into the texture cache of the Studio, so they must not outlive it.
 */
#include "bake/model/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/glm.hpp>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include "bake/formats.h"
#include "bake/model/solids.h"

namespace Bake::Models {
namespace {

using glm::ivec2;
using glm::vec3;
using Images::Image;
using TriangleList = std::vector<RasterTriangle>;

constexpr int cell = 200, captionHeight = 16, columns = 8;
constexpr vec3 frontView{20.f, 215.f, 0.f}, backView{25.f, 35.f, 0.f}, poseView{12.f, 240.f, 0.f};

// The transpose of a rotation is its inverse, so the angles describe how the camera is turned and
// the matrix leads from the model to the camera.
RasterView Framed(const TriangleList& triangles, vec3 angles, ivec2 size = ivec2(cell), float margin = 8.f) {
    RasterView view{.size = size, .toCamera = glm::transpose(glm::mat3(EulerMatrix(angles)))};
    view.Frame(triangles, margin);
    return view;
}

/// A grid of captioned pictures.
class Sheet {
public:
    explicit Sheet(int rows) : image({columns * cell, rows * (cell + captionHeight)}) {
        std::ranges::fill(image.pixels, glm::vec4(0.56f, 0.68f, 0.76f, 1.f));
    }

    /// A picture larger than a cell is scaled down.
    void Put(int index, const Image& picture, std::string caption = "") {
        // Cells fill row by row: index 10 is column 2 of row 1, so its corner is at 400, 216.
        const ivec2 corner(index % columns * cell, index / columns * (cell + captionHeight));
        // Rounded up so that the result fits the cell: a picture 512 wide gets step 3 and becomes
        // 170 pixels wide, taking every third pixel without averaging.
        const int step = (std::max(picture.size.x, picture.size.y) + cell - 1) / cell;
        for (int y = 0; y < picture.size.y / step; ++y) {
            for (int x = 0; x < picture.size.x / step; ++x) {
                const glm::vec4 color = picture.At(x * step, y * step);
                glm::vec4& ground = image.At(corner.x + x, corner.y + captionHeight + y);
                // This blend expects colours that are already multiplied by their alpha.
                ground = color + ground * (1.f - color.a);
            }
        }
        // Written after the picture, because a caption of three lines, as Measures makes, is
        // taller than the strip kept for it and runs over the picture.
        Write(corner + 4, std::move(caption));
    }

    void PutView(int index, const TriangleList& triangles, vec3 angles, std::string caption = "") {
        Put(index, Rasterise(triangles, Framed(triangles, angles)), std::move(caption));
    }

    Image image;

private:
    void Write(ivec2 at, std::string text) {
        // stb_easy_font writes four corners of 16 bytes per quad, x, y and z as floats and then a
        // packed colour, which is the layout of four vec4. It returns the number of quads, to
        // which the list is then cut; w holds colour bytes and must not be read as a number.
        std::vector<std::array<glm::vec4, 4>> quads(text.size() * 16);
        quads.resize(stb_easy_font_print(float(at.x), float(at.y), text.data(), nullptr, quads.data(),
                                         int(quads.size() * sizeof quads[0])));
        for (const auto& quad : quads)
            for (int y = int(quad[0].y); y < int(quad[2].y); ++y)
                for (int x = int(quad[0].x); x < int(quad[2].x); ++x)
                    if (image.Contains(x, y)) image.At(x, y) = {0.f, 0.f, 0.f, 1.f};
    }
};

std::string Measures(const TriangleList& triangles) {
    Box box;
    for (const RasterTriangle& triangle : triangles)
        for (const auto& corner : triangle.corners) box.Add(corner.position);
    if (triangles.empty()) return "empty";
    return fmt::format("x {:.2f}..{:.2f}\ny {:.2f}..{:.2f}\nz {:.2f}..{:.2f}", box.low.x, box.high.x, box.low.y,
                       box.high.y, box.low.z, box.high.z);
}

std::string Title(const Model& model, const TriangleList& triangles) {
    return fmt::format("{} ({} triangles)", model.name, triangles.size());
}

}  // namespace

// Bakes a texture from its own source the first time it is needed and keeps it by name. The
// returned pointer stays valid as more textures are added, because a std::map does not move its
// entries. A surface without a source gives null.
const Image* Studio::Texture(const Surface& surface) {
    if (surface.textureSource.empty()) return nullptr;
    Image& texture = textures[surface.texture];
    if (!texture.pixels.empty()) return &texture;

    const auto source = std::filesystem::path(surface.textureSource).relative_path();
    Job inner(source, [this](const std::filesystem::path& file) { return job.ReadFile(file); });
    // Models are left out, so drawing a picture never starts the bake of another model. A source
    // that no other format takes ends in the error below.
    for (const Format& format : Formats())
        if (format.bake && format.extension == source.extension() && source.extension() != ".model") format.bake(inner);
    if (const auto png = inner.Outputs().find(surface.texture + ".png"); png != inner.Outputs().end())
        texture = Images::DecodePng(png->second);
    if (texture.pixels.empty())
        throw Error(fmt::format("{}: {} does not make {}", job.Source().string(), source.string(), surface.texture));
    return &texture;
}

TriangleList Studio::Triangles(const Model& model, const Clip* clip, float time) {
    TriangleList triangles;
    std::vector<glm::mat4> toModel;
    for (const Node& node : model.nodes) {
        Pose pose = RestPose(node);
        // The matrix of a node is pushed after this, so the size of toModel is the index of the
        // current node. Parents must come before their children in the list.
        if (clip && clip->samples.contains(int(toModel.size()))) {
            const auto& samples = clip->samples.at(int(toModel.size()));
            // Takes the nearest sample without blending: with 5 samples, time 0.3 gives 1.2 and so
            // sample 1. The time must lie within 0 to 1.
            pose = samples[std::lround(time * float(samples.size() - 1))];
        }
        const glm::mat4 parent = node.parent < 0 ? glm::mat4(1.f) : toModel[node.parent];
        const glm::mat4 matrix = glm::scale(glm::translate(parent, pose[0]) * EulerMatrix(pose[1]), pose[2]);
        toModel.push_back(matrix);

        for (const auto& [surface, vertices] : node.triangles) {
            RasterTriangle triangle{.texture = Texture(surface), .lit = !surface.glow, .blend = surface.blend};
            for (size_t i = 0; i < vertices.size(); ++i) {
                const Vertex& v = vertices[i];
                triangle.corners[i % 3] = {matrix * glm::vec4(v.position, 1.f), glm::mat3(matrix) * v.normal, v.color,
                                           v.uv};
                if (i % 3 == 2) triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

// The model must have an icon; the callers check that first. The margin leaves room for the
// outline, and the zoom comes after framing, so a zoom above 1 may push the model past the edge.
Image Studio::DrawIcon(const Model& model) {
    const Icon& icon = *model.icon;
    const TriangleList triangles = Triangles(model);
    RasterView view = Framed(triangles, icon.view, {icon.width, icon.height}, icon.outline + 2.f);
    view.pixelsPerUnit *= icon.zoom;
    return Rasterise(triangles, view, icon.outline, icon.ink);
}

Image Studio::DrawOverview(const std::vector<Model>& models) {
    // Two cells per model, rounded up to whole rows: 5 models need 10 cells and so 2 rows.
    Sheet sheet((int(models.size()) * 2 + columns - 1) / columns);
    int index = 0;
    for (const Model& model : models) {
        const TriangleList triangles = Triangles(model);
        sheet.PutView(index++, triangles, frontView, Title(model, triangles));
        if (model.icon)
            sheet.Put(index++, DrawIcon(model), Measures(triangles));
        else
            sheet.PutView(index++, triangles, backView, Measures(triangles));
    }
    return sheet.image;
}

Image Studio::DrawDetails(const std::vector<Model>& models) {
    int rows = 0;
    for (const Model& model : models) rows += 1 + int(model.clips.size());
    Sheet sheet(rows);
    int index = 0;
    for (const Model& model : models) {
        const TriangleList rest = Triangles(model);
        sheet.PutView(index, rest, frontView, Title(model, rest));
        sheet.PutView(index + 1, rest, backView, Measures(rest));
        sheet.PutView(index + 2, rest, {0.f, 180.f, 0.f}, "from +z");
        sheet.PutView(index + 3, rest, {0.f, 270.f, 0.f}, "from +x");
        sheet.PutView(index + 4, rest, {0.f, 0.f, 0.f}, "from -z");
        sheet.PutView(index + 5, rest, {90.f, 0.f, 0.f}, "from above");
        if (model.icon) sheet.Put(index + 6, DrawIcon(model), "icon");
        // Skips the unused cells, so that each clip starts at the left edge. The loop below fills
        // exactly one row per clip, which keeps the index a multiple of the column count.
        index += columns;

        for (const Clip& clip : model.clips) {
            // A looping clip ends where it begins, so its last picture is at 7/8 instead of 1;
            // other clips are shown right up to their end.
            const auto timeOf = [&](int pose) { return float(pose) / float(clip.loop ? columns : columns - 1); };
            std::vector<TriangleList> poses;
            TriangleList all;
            for (int pose = 0; pose < columns; ++pose) {
                poses.push_back(Triangles(model, &clip, timeOf(pose)));
                all.insert(all.end(), poses.back().begin(), poses.back().end());
            }
            // One view around all poses together keeps the scale and position equal along the row,
            // so that movement can be seen.
            const RasterView view = Framed(all, poseView);
            for (int pose = 0; pose < columns; ++pose)
                sheet.Put(index++, Rasterise(poses[pose], view), fmt::format("{} {:.2f}", clip.name, timeOf(pose)));
        }
    }
    return sheet.image;
}

}  // namespace Bake::Models
