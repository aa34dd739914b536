#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/renderer.h"

namespace Engine {

struct DrawVertex {
    Vector3 position{0.f};
    Vector2 uv{0.f};
    Color color;
};

/// Unlit, textured, coloured triangles that are drawn in the order they were added, seen from both sides. Neighbours
/// with the same texture, clip and blend mode cost one draw call. Draw it with `Graphics::DrawOnScreen` (pixels, y
/// up) or through a `DrawListRenderer`.
class DrawList {
public:
    struct State {
        std::shared_ptr<Texture> texture;  ///< None is plain white.
        std::optional<Rect> clip;          ///< Screen pixels. Only on the screen.
        BlendMode blend = BlendMode::Alpha;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Empties the list, keeping its memory, and resets the state.
    void Clear();

    /// The state applies to what is added next.
    void SetTexture(const std::shared_ptr<Texture>& texture) { state.texture = texture; }
    void SetClip(std::optional<Rect> clip) { state.clip = clip; }
    void SetBlend(BlendMode blend) { state.blend = blend; }

    /// Corners in order around the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners) { AddQuads({&corners, 1}); }
    /// Many quads at once, as `AddQuad` adds them one after the other.
    void AddQuads(std::span<const std::array<DrawVertex, 4>> quads);
    void AddRect(Rect rect, Rect uv, Color color);
    /// `newIndices` count from the first of `newVertices`.
    void AddTriangles(std::span<const DrawVertex> newVertices, std::span<const int> newIndices);

    bool Empty() const { return indices.empty(); }
    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// The batch of the present state, which takes in `count` more indices.
    void Extend(std::size_t count);

    State state;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Shows a draw list in the world, in its object's local space, among the blended surfaces: world-space canvases.
/// It needs no material; if it has one, that gives `color`, `fog`, `overlay` and `order`.
class DrawListRenderer : public Renderer {
public:
    DrawList list;

    std::optional<Bounds> WorldBounds() const override;
    void Submit(RenderQueue& queue) override;
};

}  // namespace Engine
