#include "engine/physics/detail/triangle_mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Collide {

namespace {

/// Counts on across runs of the app, so that a tree built in place of another is never taken for it.
std::uint64_t treesBuilt = 0;

}  // namespace

/// The mesh's vertices turned and scaled, and its indices wound as they then face.
struct TriangleMesh::Tree::Turned {
    explicit Turned(const TriangleMesh& mesh) : indices(mesh.indices), box(mesh.Bounds()) {
        vertices.reserve(mesh.vertices.size());
        for (Vector3 vertex : mesh.vertices) vertices.push_back(ToEngine(mesh.linear * ToBullet(vertex)));
        if (mesh.linear.determinant() < 0) std::ranges::reverse(indices);  // A mirror image is wound the other way.
        box.min -= mesh.origin;
        box.max -= mesh.origin;
    }

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    Extent box;
};

TriangleMesh::Tree::Tree(const TriangleMesh& mesh) : Tree(Turned(mesh)) {}

TriangleMesh::Tree::Tree(const Turned& turned)
    : id(++treesBuilt), bvh(turned.vertices, turned.indices, turned.box.min, turned.box.max) {
    corners.reserve(turned.indices.size());
    for (int index : turned.indices) corners.push_back(turned.vertices[index]);
}

TriangleMesh::TriangleMesh() = default;
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::Set(std::span<const Vector3> newVertices, std::span<const int> newIndices) {
    const auto outside = [&](int index) { return static_cast<size_t>(index) >= newVertices.size(); };
    if (newIndices.size() % 3 != 0 || std::ranges::any_of(newIndices, outside)) {
        throw std::invalid_argument("a mesh collider's indices do not describe triangles of its vertices");
    }
    tree.reset();
    treeId = 0;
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
    if (!(linear == newLinear)) {
        tree.reset();
        treeId = 0;
    }
    linear = newLinear;
    origin = newOrigin;
}

Extent TriangleMesh::Bounds() const {
    return Convex{origin + linear * localBox.center, localBox.half, 0, linear}.Bounds();
}

const TriangleMesh::Tree& TriangleMesh::Searchable() const {
    if (!tree) {
        tree = std::make_unique<Tree>(*this);
        treeId = tree->id;
    }
    return *tree;
}

void TriangleMesh::Collect(const Tree& found, const Extent& box, Near& near) {
    constexpr double Slack = 0.25;  // Metres, as around a collider in the world's tree.
    near.tree = found.id;
    near.packing = found.bvh.GetPacking();
    near.box = box.Grown(Slack);
    near.found.clear();
    near.boxes.clear();
    near.faces.clear();
    found.bvh.Collect(near.box.min, near.box.max, near.found);
    for (const btQuantizedBvhNode& leaf : near.found) {
        btVector3 corners[3];
        const btVector3 cross = found.Normal(leaf.getTriangleIndex(), corners);
        if (cross.fuzzyZero()) continue;
        const btVector3 normal = cross.normalized();
        const Vector3* corner = found.corners.data() + 3 * static_cast<std::ptrdiff_t>(leaf.getTriangleIndex());
        Near::Box& leafBox = near.boxes.emplace_back();
        std::ranges::copy(leaf.m_quantizedAabbMin, leafBox.min);
        std::ranges::copy(leaf.m_quantizedAabbMax, leafBox.max);
        near.faces.push_back({{corner[0], corner[1], corner[2]}, {normal.x(), normal.y(), normal.z()}});
    }
}

std::optional<Impact> TriangleMesh::Raycast(const btVector3& from, const Path& path) const {
    // Hands the ray each triangle of a leaf that it passes, as a mesh shape of Bullet's would.
    struct Leaves : btNodeOverlapCallback {
        Leaves(NearestFrontFace& ray, const TriangleMesh& triangles) : nearest(ray), mesh(triangles) {}
        void processNode(int part, int triangle) override {
            btVector3 corners[3];
            mesh.tree->Corners(triangle, corners);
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
