#include "engine/physics/detail/triangle_mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Collide {

namespace {

TriangleTree Build(const TriangleMesh& mesh, const btMatrix3x3& linear, const btVector3& origin,
                   std::vector<Vector3>& vertices, std::vector<int>& indices) {
    vertices.reserve(mesh.Vertices().size());
    for (Vector3 vertex : mesh.Vertices()) vertices.push_back(ToEngine(linear * ToBullet(vertex)));
    if (linear.determinant() < 0) std::ranges::reverse(indices);  // A mirror image is wound the other way.
    const Extent box = mesh.Bounds();
    return TriangleTree(vertices, indices, box.min - origin, box.max - origin);
}

}  // namespace

TriangleMesh::Tree::Tree(const TriangleMesh& mesh)
    : indices(mesh.indices), bvh(Build(mesh, mesh.linear, mesh.origin, vertices, indices)) {}

TriangleMesh::TriangleMesh() = default;
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::Set(std::span<const Vector3> newVertices, std::span<const int> newIndices) {
    const auto outside = [&](int index) { return static_cast<size_t>(index) >= newVertices.size(); };
    if (newIndices.size() % 3 != 0 || std::ranges::any_of(newIndices, outside)) {
        throw std::invalid_argument("a mesh collider's indices do not describe triangles of its vertices");
    }
    tree.reset();
    if (newVertices.empty() && newIndices.empty()) {
        // Let go of the storage too: an owner that is put aside, as a pooled chunk is, would keep it for nothing.
        vertices = std::vector<Vector3>();
        indices = std::vector<int>();
    } else {
        vertices.assign(newVertices.begin(), newVertices.end());
        indices.assign(newIndices.begin(), newIndices.end());
    }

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

const TriangleMesh::Tree& TriangleMesh::Searchable() const {
    if (!tree) tree = std::make_unique<Tree>(*this);
    return *tree;
}

std::optional<Impact> TriangleMesh::Raycast(const btVector3& from, const Path& path) const {
    // Hands the ray each triangle of a leaf that it passes, as a mesh shape of Bullet's would.
    struct Leaves : btNodeOverlapCallback {
        Leaves(NearestFrontFace& ray, const TriangleMesh& triangles) : nearest(ray), mesh(triangles) {}
        void processNode(int part, int triangle) override {
            const Tree& found = *mesh.tree;
            const int* corner = found.indices.data() + 3 * static_cast<std::ptrdiff_t>(triangle);
            btVector3 corners[3];
            for (int i = 0; i < 3; ++i) corners[i] = ToBullet(found.vertices[corner[i]]);
            nearest.processTriangle(corners, part, triangle);
        }
        NearestFrontFace& nearest;
        const TriangleMesh& mesh;
    };

    if (indices.empty() || path.length <= 0) return std::nullopt;
    const btVector3 start = from - origin, end = start + path.direction * path.length;
    NearestFrontFace nearest(start, end);
    Leaves leaves(nearest, *this);
    Searchable().bvh.reportRayOverlappingNodex(&leaves, start, end);
    return nearest.Hit(from, path);
}

}  // namespace Engine::Collide
