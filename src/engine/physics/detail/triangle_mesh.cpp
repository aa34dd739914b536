#include "engine/physics/detail/triangle_mesh.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine::Collide {

namespace {

constexpr double Margin =
    1e-3;  ///< Each triangle's box is this much larger, so that one that only touches a query counts.
constexpr int MaxCellsPerAxis = 16;

struct Box {
    Vector3 min, max;

    bool Meets(const btVector3& low, const btVector3& high) const {
        return min.x <= high.x() && low.x() <= max.x && min.y <= high.y() && low.y() <= max.y && min.z <= high.z() &&
               low.z() <= max.z;
    }

    /// Whether the segment from `from` along `delta` (a fraction of 0 to 1 of it) passes through the box.
    bool IsCrossed(const btVector3& from, const btVector3& delta) const {
        double enter = 0, leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const double low = min[axis], high = max[axis], start = from[axis], step = delta[axis];
            if (step == 0) {
                if (start < low || start > high) return false;
                continue;
            }
            double near = (low - start) / step, far = (high - start) / step;
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            if (enter > leave) return false;
        }
        return true;
    }
};

/// The list of a query is kept for the next one, so that a query allocates nothing.
std::vector<int>& SpareList() {
    thread_local std::vector<int> spare;
    return spare;
}

std::vector<int> TakeList() {
    std::vector<int> list = std::move(SpareList());
    list.clear();
    return list;
}

}  // namespace

/// The turned and scaled triangles, relative to the mesh's origin, filed by the cells of a coarse grid that their boxes
/// reach into. It is built in one pass over the triangles, because a chunk that has just been meshed is often asked
/// at once; a query looks at the cells that it reaches and hands over the triangles in their order in the mesh.
struct TriangleMesh::Tree {
    explicit Tree(const TriangleMesh& mesh) : vertices(mesh.vertices), indices(mesh.indices) {
        // Chunks are neither turned nor scaled, and their tree reads their own lists.
        if (!(mesh.linear == btMatrix3x3::getIdentity())) {
            for (Vector3 vertex : mesh.vertices) turnedVertices.push_back(ToEngine(mesh.linear * ToBullet(vertex)));
            vertices = turnedVertices;
            if (mesh.linear.determinant() < 0) {  // A mirror image is wound the other way.
                reversedIndices.assign(mesh.indices.rbegin(), mesh.indices.rend());
                indices = reversedIndices;
            }
        }

        const int count = static_cast<int>(indices.size() / 3);
        boxes.reserve(count);
        for (int triangle = 0; triangle < count; ++triangle) {
            const Vector3 a = Corner(triangle, 0), b = Corner(triangle, 1), c = Corner(triangle, 2);
            boxes.push_back({glm::min(glm::min(a, b), c) - float(Margin), glm::max(glm::max(a, b), c) + float(Margin)});
        }
        Vector3 high = vertices.empty() ? Vector3(0.f) : vertices.front();
        low = high;
        for (const Vector3 vertex : vertices) {
            low = glm::min(low, vertex);
            high = glm::max(high, vertex);
        }
        top = high;
        const float extents[3] = {high.x - low.x, high.y - low.y, high.z - low.z};
        for (int axis = 0; axis < 3; ++axis) {
            // Cells of a metre from the lowest corner put each face of a block into a cell of its own.
            cells[axis] = std::clamp(static_cast<int>(std::ceil(extents[axis])), 1, MaxCellsPerAxis);
            perMetre[axis] = extents[axis] > MaxCellsPerAxis ? MaxCellsPerAxis / extents[axis] : 1.f;
        }

        // Counted first, then filed, so that each cell's triangles lie together and in the order of the mesh.
        firstCells.reserve(count);
        starts.assign(static_cast<std::size_t>(cells[0] * cells[1] * cells[2]) + 1, 0);
        std::vector<std::array<int, 3>> lastCells;
        lastCells.reserve(count);
        for (int triangle = 0; triangle < count; ++triangle) {
            const Vector3 a = Corner(triangle, 0), b = Corner(triangle, 1), c = Corner(triangle, 2);
            const std::array<int, 3> first = CellOf(glm::min(glm::min(a, b), c));
            firstCells.push_back(first);
            lastCells.push_back(CellOf(glm::max(glm::max(a, b), c), first));
            ForEachCell(first, lastCells.back(), [&](int cell) { ++starts[cell + 1]; });
        }
        for (std::size_t cell = 1; cell < starts.size(); ++cell) starts[cell] += starts[cell - 1];
        filed.resize(starts.back());
        std::vector<int> next(starts.begin(), starts.end() - 1);
        for (int triangle = 0; triangle < count; ++triangle) {
            ForEachCell(firstCells[triangle], lastCells[triangle], [&](int cell) { filed[next[cell]++] = triangle; });
        }
    }

    Vector3 Corner(int triangle, int corner) const { return vertices[indices[3 * triangle + corner]]; }

    /// The cell that holds a point.
    std::array<int, 3> CellOf(Vector3 point) const {
        const float at[3] = {(point.x - low.x) * perMetre[0], (point.y - low.y) * perMetre[1],
                             (point.z - low.z) * perMetre[2]};
        std::array<int, 3> cell;
        for (int axis = 0; axis < 3; ++axis) cell[axis] = at[axis] > 0.f ? std::min(int(at[axis]), cells[axis] - 1) : 0;
        return cell;
    }

    /// The last cell that a box from the cell `first` reaches, when it ends at `point`. A box that ends on the border
    /// of a cell does not reach into the next one: a query that touches it there is grown into the cell before.
    std::array<int, 3> CellOf(Vector3 point, const std::array<int, 3>& first) const {
        const float at[3] = {(point.x - low.x) * perMetre[0], (point.y - low.y) * perMetre[1],
                             (point.z - low.z) * perMetre[2]};
        std::array<int, 3> cell;
        for (int axis = 0; axis < 3; ++axis) {
            const int end = static_cast<int>(std::ceil(at[axis])) - 1;
            cell[axis] = std::clamp(end, first[axis], cells[axis] - 1);
        }
        return cell;
    }

    template <class Visit>
    void ForEachCell(const std::array<int, 3>& first, const std::array<int, 3>& last, Visit visit) const {
        for (int x = first[0]; x <= last[0]; ++x) {
            for (int y = first[1]; y <= last[1]; ++y) {
                for (int z = first[2]; z <= last[2]; ++z) visit((x * cells[1] + y) * cells[2] + z);
            }
        }
    }

    /// The triangles whose boxes meet the box from `from` to `to` and pass `keep`, in the order of the mesh.
    template <class Keep>
    void Find(const btVector3& from, const btVector3& to, Keep keep, std::vector<int>& found) const {
        if (to.x() < low.x - Margin || to.y() < low.y - Margin || to.z() < low.z - Margin ||
            from.x() > top.x + Margin || from.y() > top.y + Margin || from.z() > top.z + Margin)
            return;
        const btVector3 grown(Margin, Margin, Margin);
        const std::array<int, 3> first = CellOf(ToEngine(from - grown)), last = CellOf(ToEngine(to + grown));
        ForEachCell(first, last, [&](int cell) {
            for (int i = starts[cell]; i < starts[cell + 1]; ++i) {
                const int triangle = filed[i];
                // A triangle in several cells is taken in the first of them that the query reaches.
                const std::array<int, 3>& own = firstCells[triangle];
                const int firstMet = (std::max(own[0], first[0]) * cells[1] + std::max(own[1], first[1])) * cells[2] +
                                     std::max(own[2], first[2]);
                if (firstMet == cell && keep(boxes[triangle])) found.push_back(triangle);
            }
        });
        std::ranges::sort(found);
    }

    void Visit(const std::vector<int>& found, btTriangleCallback& callback) const {
        for (const int triangle : found) {
            btVector3 corners[3] = {ToBullet(Corner(triangle, 0)), ToBullet(Corner(triangle, 1)),
                                    ToBullet(Corner(triangle, 2))};
            callback.processTriangle(corners, 0, triangle);
        }
    }

    std::span<const Vector3> vertices;
    std::span<const int> indices;
    std::vector<Vector3> turnedVertices;
    std::vector<int> reversedIndices;
    std::vector<Box> boxes;  ///< By triangle.
    Vector3 low{0.f}, top{0.f};
    std::array<int, 3> cells{1, 1, 1};
    std::array<float, 3> perMetre{0.f, 0.f, 0.f};
    std::vector<std::array<int, 3>> firstCells;  ///< By triangle, the lowest cell that its box reaches.
    std::vector<int> starts;                     ///< By cell, where its triangles begin in `filed`.
    std::vector<int> filed;
};

TriangleMesh::TriangleMesh() = default;
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::Set(std::span<const Vector3> newVertices, std::span<const int> newIndices) {
    const auto outside = [&](int index) { return static_cast<size_t>(index) >= newVertices.size(); };
    if (newIndices.size() % 3 != 0 || std::ranges::any_of(newIndices, outside)) {
        throw std::invalid_argument("a mesh collider's indices do not describe triangles of its vertices");
    }
    tree.reset();
    vertices.assign(newVertices.begin(), newVertices.end());
    indices.assign(newIndices.begin(), newIndices.end());

    Vector3 low = vertices.empty() ? Vector3(0.f) : vertices.front(), high = low;
    for (Vector3 vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    localBox = {(ToBullet(low) + ToBullet(high)) / 2, (ToBullet(high) - ToBullet(low)) / 2};
}

void TriangleMesh::Place(const btMatrix3x3& newLinear, const btVector3& newOrigin) {
    if (!(linear == newLinear)) tree.reset();
    linear = newLinear;
    origin = newOrigin;
}

Extent TriangleMesh::Bounds() const {
    return Convex{origin + linear * localBox.center, localBox.half, 0, linear}.Bounds();
}

const TriangleMesh::Tree& TriangleMesh::Shape() const {
    if (!tree) tree = std::make_unique<Tree>(*this);
    return *tree;
}

std::vector<int> TriangleMesh::Near(const Extent& box) const {
    const btVector3 from = box.min - origin, to = box.max - origin;
    std::vector<int> found = TakeList();
    Shape().Find(
        from, to, [&](const Box& near) { return near.Meets(from, to); }, found);
    return found;
}

void TriangleMesh::GiveBack(std::vector<int>& list) {
    if (list.capacity() > SpareList().capacity()) SpareList() = std::move(list);
}

void TriangleMesh::GetCorners(int triangle, btVector3 (&corners)[3]) const {
    for (int i = 0; i < 3; ++i) corners[i] = ToBullet(tree->Corner(triangle, i));
}

std::optional<Impact> TriangleMesh::Raycast(const btVector3& from, const Path& path) const {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            return fraction;
        }
        std::optional<btVector3> normal;
    };

    if (indices.empty() || path.length <= 0) return std::nullopt;
    const btVector3 start = from - origin, end = start + path.direction * path.length;
    Nearest nearest(start, end, btTriangleRaycastCallback::kF_FilterBackfaces);
    std::vector<int> found = TakeList();
    const btVector3 delta = end - start;
    btVector3 low = start, high = start;
    low.setMin(end);
    high.setMax(end);
    Shape().Find(
        low, high, [&](const Box& near) { return near.IsCrossed(start, delta); }, found);
    Shape().Visit(found, nearest);
    GiveBack(found);
    if (!nearest.normal) return std::nullopt;
    const double distance = nearest.m_hitFraction * path.length;
    return Impact{from + path.direction * distance, *nearest.normal, distance};
}

}  // namespace Engine::Collide
