#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Texture;

struct UiVertex {
    Vector2 position{0.f, 0.f};  ///< In the graphic's own space.
    Vector2 uv{0.f, 0.f};
    Color color;
};

/// The quads of one graphic. Their colours are multiplied by the graphic's when they are drawn.
struct UiMesh {
    /// Lower left, upper left, upper right, lower right. A triangle repeats a corner.
    using Quad = std::array<UiVertex, 4>;

    std::vector<Quad> quads;
    Rect rect;                    ///< The graphic's rectangle, given to it.
    float pixelsPerUnit = 1.f;    ///< About how many screen pixels a unit covers, given to it.
    bool useGraphicColor = true;  ///< False draws the quads' colours as they are.
    bool alignToPixels = false;   ///< Moves the origin to the nearest screen pixel.

    void AddQuad(const Quad& quad) { quads.push_back(quad); }
    void AddRect(const Rect& area, const Rect& uv, Color color = Color::white);
};

/// Anything that a canvas draws. Derive from it for a graphic of your own.
class Graphic : public UiComponent {
public:
    bool raycastTarget = true;  ///< Touches inside the rectangle stop here, however transparent the graphic is.

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Adds the quads to an empty mesh. Called in every frame in which the graphic is seen.
    virtual void OnPopulateMesh(UiMesh& mesh) = 0;
    /// What the quads are drawn with; plain white when null.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// The quads as the UI system last placed them on the canvas, and what from: a graphic that stands still is given
    /// the same quads again. For the UI system's own use.
    struct Placed {
        std::vector<UiMesh::Quad> from;
        std::array<std::uint32_t, 20> matrixAndTint{};  ///< Their bits.
        std::vector<std::array<DrawVertex, 4>> quads;
        Vector2 min{0.f}, max{0.f};
    };
    Placed placed;

private:
    Color color;
};

/// Draws nothing and catches touches.
class TouchArea : public Graphic {
public:
    void OnPopulateMesh(UiMesh&) override {}
};

}  // namespace Engine
