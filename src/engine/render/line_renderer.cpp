/*
 * Builds a strip of quads along a row of points, turned towards the viewer's position, and hands
 * it to the render queue at each submission.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/render_queue.h"

namespace Engine {

std::optional<Bounds> LineRenderer::WorldBounds() const {
    if (points.size() < 2) return std::nullopt;
    Bounds bounds{points.front(), points.front()};
    for (const Vector3& point : points) bounds.Encapsulate(point);
    return Bounds{bounds.min - width, bounds.max + width};
}

void LineRenderer::Submit(RenderQueue& queue) {
    const Material* material = GetMaterial().get();
    const Color shade = color * queue.BeginList(ribbon, material);
    // Counts on two points or more, the same limit that `WorldBounds` sets.
    const std::size_t last = points.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        // Runs from the point before to the point after, so adjoining quads share an edge without
        // a gap. At either end only one segment counts.
        const Vector3 along = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        const Vector3 across = Normalized(glm::cross(along, points[i] - queue.GetView().position));
        return DrawVertex{points[i] + across * (width * (side - 0.5f)), {static_cast<float>(i) / last, side}, shade};
    };
    for (std::size_t i = 0; i < last; ++i) ribbon.AddQuad({edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
    queue.Add(ribbon, material);
}

}  // namespace Engine
