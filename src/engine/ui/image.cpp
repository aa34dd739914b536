/*
 * Turns an image's sprite, borders and fill into quads. OnPopulateMesh compares the bits of
 * everything the quads depend on with those of the last time, and calls Populate only if they
 * differ. Populate adds a pie for a partial round fill; otherwise it cuts the area into three
 * columns and three rows, trims them to the filled part and adds the cells that are left.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/sprite.h"

namespace Engine {
namespace {

/// Where an image's columns (or rows) begin and end, on the canvas and in the texture.
struct Slices {
    // Four edges bound three strips; equal neighbours make an empty strip.
    std::array<float, 4> position, uv;

    /// Cuts off what lies outside a range of fractions.
    void Keep(float from, float to) {
        const float low = std::lerp(position[0], position[3], from), high = std::lerp(position[0], position[3], to);
        // UvAt has to read the uncut edges, which the loop overwrites one by one.
        const Slices whole = *this;
        for (int i = 0; i < 4; ++i) {
            position[i] = std::clamp(position[i], low, high);
            // With edges 0, 10, 90 and 100, keeping 0 to 0.5 gives 0, 10, 50 and 50. The third
            // edge gets the uv found at 50, and the last strip is left empty. Edges that did not
            // move keep their exact uv.
            if (position[i] != whole.position[i]) uv[i] = whole.UvAt(position[i]);
        }
    }

    float UvAt(float at) const {
        for (int i = 0; i < 3; ++i) {
            const float length = position[i + 1] - position[i];
            // Skips empty strips, which would divide by zero.
            if (length > 0.f && at <= position[i + 1]) return std::lerp(uv[i], uv[i + 1], (at - position[i]) / length);
        }
        return uv[3];
    }
};

/// `border` is in fractions of the sprite, `drawnBorder` in canvas units.
Slices Slice(float start, float length, float uvStart, float uvLength, Vector2 border, Vector2 drawnBorder) {
    // In both border vectors x belongs to the starting side and y to the far side.
    return {{start, start + drawnBorder.x, start + length - drawnBorder.y, start + length},
            {uvStart, uvStart + uvLength * border.x, uvStart + uvLength * (1.f - border.y), uvStart + uvLength}};
}

void AddPie(UiMesh& mesh, const Rect& area, const Rect& uv, float amount, float direction) {
    const auto vertexAt = [&](Vector2 fraction) {
        return UiVertex{{area.x + area.width * fraction.x, area.y + area.height * fraction.y},
                        {uv.x + uv.width * fraction.x, uv.y + uv.height * fraction.y}};
    };
    const auto rimAt = [&](float turns) {
        const float angle = turns * 2.f * pi;
        // Zero turns points straight up; a direction of -1 mirrors the ray to run the other way.
        const Vector2 ray(std::sin(angle) * direction, std::cos(angle));
        // Dividing by the larger part pushes the ray out to the rim of the square: an eighth of a
        // turn gives (1, 1), the upper right corner.
        return vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    constexpr float eighth = 0.125f;  // From the middle of an edge to a corner.
    // Steps of an eighth put a vertex on each corner that is passed, so no triangle cuts one off.
    // An amount of 0.3 gives three triangles, the last from 0.25 to 0.3.
    for (float from = 0.f; from < amount; from += eighth) {
        const UiVertex centre = vertexAt(Vector2(0.5f));
        mesh.AddQuad({centre, rimAt(from), rimAt(std::min(from + eighth, amount)), centre});
    }
}

Rect FitInside(const Rect& area, Vector2 shape) {
    // The smaller ratio wins: a 50 by 50 shape in a 200 by 100 area doubles to 100 by 100, with 50
    // left free on each side. Neither part of `shape` may be 0.
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return {area.x + (area.width - size.x) / 2.f, area.y + (area.height - size.y) / 2.f, size.x, size.y};
}

}  // namespace

void UiMesh::AddRect(const Rect& area, const Rect& uv, Color color) {
    const auto corner = [&](float x, float y) {
        return UiVertex{
            {area.x + area.width * x, area.y + area.height * y}, {uv.x + uv.width * x, uv.y + uv.height * y}, color};
    };
    quads.push_back({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Image::SetFillAmount(float value) {
    // Written so that a NaN fails the comparison and becomes 0.
    fillAmount = value > 0.f ? std::min(value, 1.f) : 0.f;
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

Image::Inputs Image::InputsFor(const Rect& rect) const {
    // Zeroed first, so that words left unused without a sprite or texture compare equal.
    Inputs inputs{};
    std::size_t next = 0;
    const auto add = [&](auto... values) { ((inputs[next++] = std::bit_cast<std::uint32_t>(values)), ...); };
    const auto addPointer = [&](const void* pointer) {
        const auto bits = reinterpret_cast<std::uintptr_t>(pointer);
        add(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(std::uint64_t{bits} >> 32));
    };
    const auto addRect = [&](const Rect& value) { add(value.x, value.y, value.width, value.height); };
    addPointer(sprite.get());
    if (sprite) {
        const Texture* texture = sprite->texture.get();
        addPointer(texture);
        // The sprite's contents are taken along with its address, so that a change made to the
        // same sprite object is noticed.
        addRect(sprite->rect);
        add(sprite->border.x, sprite->border.y, sprite->border.z, sprite->border.w);
        if (texture) add(texture->Width(), texture->Height(), static_cast<int>(texture->GetSampling().filter));
    }
    // The image's own settings stand in the last words whether or not there is a sprite before them.
    next = inputs.size() - 7;
    // One word of flags, two of amounts and four of the rectangle fill the last seven; a new
    // setting needs that count raised. The fill begins at bit 3, above the three switches.
    add(int{sliced} | int{preserveAspect} << 1 | int{hideWithoutSprite} << 2 | static_cast<int>(fill) << 3);
    add(borderScale, fillAmount);
    addRect(rect);
    return inputs;
}

void Image::OnPopulateMesh(UiMesh& mesh) {
    const Inputs inputs = InputsFor(mesh.rect);
    if (drawn && inputs == drawnFrom) {
        // Appends, as the mesh may already hold quads; for the same reason only those after
        // `before` are stored below.
        mesh.quads.insert(mesh.quads.end(), drawnQuads.begin(), drawnQuads.end());
        return;
    }
    const std::size_t before = mesh.quads.size();
    Populate(mesh);
    drawnFrom = inputs;
    drawn = true;
    drawnQuads.assign(mesh.quads.begin() + static_cast<std::ptrdiff_t>(before), mesh.quads.end());
}

void Image::Populate(UiMesh& mesh) const {
    if ((!sprite && hideWithoutSprite) || mesh.rect.width <= 0.f || mesh.rect.height <= 0.f) return;
    // Without a sprite the size is 1 by 1, which keeps the border divisions below from dividing by
    // zero.
    const Vector2 spriteSize = sprite ? Vector2(sprite->rect.width, sprite->rect.height) : Vector2(1.f);
    const Rect uv = sprite ? sprite->Uv() : Rect{0.f, 0.f, 1.f, 1.f};
    const Rect area = sprite && preserveAspect ? FitInside(mesh.rect, spriteSize) : mesh.rect;
    // A partial pie ignores the borders. At a full amount the round fills go on to the sliced path
    // like the others.
    if (fillAmount < 1.f && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
        AddPie(mesh, area, uv, fillAmount, fill == Fill::Clockwise ? 1.f : -1.f);
        return;
    }

    const Vector4 border = sprite && sliced ? sprite->border : Vector4(0.f);
    const Vector2 sides(border.x, border.z), ends(border.y, border.w);
    // Borders that do not fit shrink alike in both directions, so that round corners stay round.
    const float scale = std::min(
        {borderScale, area.width / std::max(sides.x + sides.y, 1e-3f), area.height / std::max(ends.x + ends.y, 1e-3f)});
    // Borders of 20 and 20 in a width of 30 get a scale of 0.75 and are drawn 15 wide, leaving the
    // middle empty. Their uvs still span the whole borders.
    Slices columns = Slice(area.x, area.width, uv.x, uv.width, sides / spriteSize.x, sides * scale);
    Slices rows = Slice(area.y, area.height, uv.y, uv.height, ends / spriteSize.y, ends * scale);
    if (fillAmount < 1.f) {
        Slices& cut = fill == Fill::FromLeft || fill == Fill::FromRight ? columns : rows;
        // Filling from the left or bottom keeps the start of the range, the other two its end:
        // 0.25 from the right keeps 0.75 to 1.
        const float from = fill == Fill::FromLeft || fill == Fill::FromBottom ? 0.f : 1.f - fillAmount;
        cut.Keep(from, from + fillAmount);
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<float, 4>& xs, const std::array<float, 4>& ys) {
                return Rect{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
            };
            const Rect part = cell(columns.position, rows.position);
            // Without borders eight of the nine cells are empty and one quad remains; with a fill
            // of 0 none does.
            if (part.width > 0.f && part.height > 0.f) mesh.AddRect(part, cell(columns.uv, rows.uv));
        }
    }
}

}  // namespace Engine
