/*
 * Collects triangles into one vertex list and one index list, split into batches wherever the
 * state changes. Each adding method calls `Extend` first, then appends its indices and its
 * vertices. `DrawListRenderer` hands the finished list to the render queue with its object's
 * transform.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"

namespace Engine {

void DrawList::Clear() {
    // This also drops the list's own reference to the texture; clearing the batches drops theirs.
    state = {};
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Extend(std::size_t count) {
    // Must run before the new indices are appended, because a new batch starts at the present end
    // of the list. Only the last batch is compared: states A, B, A make three batches, which keeps
    // the drawing order.
    if (batches.empty() || batches.back().state != state) batches.push_back({state, static_cast<int>(indices.size())});
    batches.back().indexCount += static_cast<int>(count);
}

// The UI adds hundreds of quads a frame: the state is compared and the lists grown once for all of them.
void DrawList::AddQuads(std::span<const std::array<DrawVertex, 4>> quads) {
    static constexpr std::array<std::uint32_t, 6> corners = {0, 1, 2, 0, 2, 3};
    static_assert(sizeof(std::array<DrawVertex, 4>) == 4 * sizeof(DrawVertex), "quads lie corner by corner");
    if (quads.empty()) return;
    Extend(corners.size() * quads.size());
    // Indices count from the start of the whole list. After 4 vertices, the next quad gets 4, 5,
    // 6, 4, 6, 7.
    auto first = static_cast<std::uint32_t>(vertices.size());
    std::size_t at = indices.size();
    indices.resize(at + corners.size() * quads.size());
    for (std::size_t quad = 0; quad < quads.size(); ++quad, first += 4) {
        for (std::uint32_t corner : corners) indices[at++] = first + corner;
    }
    // The corners of all the quads at once.
    const auto* corner = reinterpret_cast<const DrawVertex*>(quads.data());
    vertices.insert(vertices.end(), corner, corner + 4 * quads.size());
}

void DrawList::AddRect(Rect rect, Rect uv, Color color) {
    const auto corner = [&](float right, float up) {
        return DrawVertex{{rect.x + rect.width * right, rect.y + rect.height * up, 0.f},
                          {uv.x + uv.width * right, uv.y + uv.height * up},
                          color};
    };
    // Clockwise from the lower left. With y up, `up` = 1 takes the top edge of both the rectangle
    // and the uv area.
    AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::AddTriangles(std::span<const DrawVertex> newVertices, std::span<const int> newIndices) {
    // Without indices nothing is added, not even the vertices.
    if (newIndices.empty()) return;
    Extend(newIndices.size());
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::size_t at = indices.size();
    indices.resize(at + newIndices.size());
    for (std::size_t i = 0; i < newIndices.size(); ++i)
        indices[at + i] = first + static_cast<std::uint32_t>(newIndices[i]);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

std::optional<Bounds> DrawListRenderer::WorldBounds() const {
    if (list.Empty()) return std::nullopt;
    // Starts from a real vertex, so that the local origin is not included unless the vertices
    // reach it.
    Bounds bounds{list.Vertices().front().position, list.Vertices().front().position};
    for (const DrawVertex& vertex : list.Vertices()) bounds.Encapsulate(vertex.position);
    return bounds.Transformed(transform->LocalToWorld());
}

void DrawListRenderer::Submit(RenderQueue& queue) {
    queue.Add(list, GetMaterial().get(), transform->LocalToWorld());
}

}  // namespace Engine
