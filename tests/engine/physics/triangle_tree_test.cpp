/*
 * Holds `TriangleTree` and `TriangleMesh` to exact results on a shared table of meshes. The first
 * test builds Bullet's own mesh shape from the same triangles and bounds, then compares the nodes,
 * the order in which box searches find triangles, and the hits of rays. The second test runs each
 * box search twice on one mesh, with and without a `Near` that lives on between searches, and
 * expects the same triangles in the same order. It ends by turning the mesh and changing its
 * triangles while that `Near` is still filled from before.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/detail/triangle_mesh.h"
#include "engine/physics/detail/triangle_tree.h"
#include "support/block_terrain.h"
#include "support/noise.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Engine::Collide;

/// A mesh in the hands of Bullet's own mesh shape, which builds the tree that `TriangleTree` must equal.
struct BulletMesh {
    // Bullet keeps pointers to the vertices and indices, so they are copied into members first.
    // Those members are declared before `triangles` and `shape`, and so outlive them. A copy of
    // this struct would still point into the first one.
    BulletMesh(const TriangleList& list, const Extent& bounds) : vertices(list.vertices), indices(list.indices) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = sizeof(Vector3);
        // Bullet's scalars are doubles here, but the vertices are floats, so the type has to be
        // named or Bullet would read them with the wrong width.
        part.m_vertexType = PHY_FLOAT;
        triangles.addIndexedMesh(part);
        // The shape takes its bounds and builds its tree while it is constructed, so the bounds
        // must be set before `emplace`. They fix the grid to which the corners in the nodes are
        // rounded.
        triangles.setPremadeAabb(bounds.min, bounds.max);
        shape.emplace(&triangles, true);
    }

    std::optional<Impact> Raycast(const btVector3& from, const Path& path) {
        const btVector3 end = from + path.direction * path.length;
        NearestFrontFace nearest(from, end);
        shape->performRaycast(&nearest, from, end);
        return nearest.Hit(from, path);
    }

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

TriangleList Turned(TriangleList list) {
    // The turn takes faces off the axes, and the shift makes floats coarse: near 1003.7
    // neighbouring values are about 0.00006 apart.
    const Quaternion turn = Euler(17, 31, 5);
    for (Vector3& vertex : list.vertices) vertex = turn * vertex + Vector3(1003.7f, -2.1f, 407.3f);
    return list;
}

TriangleList Soup() {
    TriangleList list;
    for (int i = 0; i < 300; ++i) {
        list.vertices.emplace_back(Noise(i, 0, 0) * 12, Noise(i, 1, 0) * 3, Noise(i, 2, 0) * 9);
        list.indices.push_back(i);
        // Every tenth triangle has no area, and every seventh is a sliver along one axis.
        list.indices.push_back(i % 10 == 0 ? i : (i * 7 + 3) % 300);
        // For i = 1 the corners are 1, 10 and 18. At multiples of 70 both conditions hold, and the
        // triangle shrinks to a single point.
        list.indices.push_back(i % 7 == 0 ? i : (i * 13 + 5) % 300);
    }
    return list;
}

const struct {
    const char* name;
    std::function<TriangleList()> make;
} meshes[] = {
    {"one triangle",
     [] {
         return TriangleList{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}};
     }},
    {"a box",
     [] {
         TriangleList list;
         list.AddBox({{-0.5f, 0.f, -0.5f}, {0.5f, 2.f, 0.5f}});
         return list;
     }},
    {"hills",
     [] {
         return MeshBlocks({0, 0, 0}, [](glm::ivec3 cell) {
             return cell.y < 4 + static_cast<int>(3 * std::sin(cell.x * 0.7f) * std::cos(cell.z * 0.5f));
         });
     }},
    {"caves",
     [] {
         return MeshBlocks({-40, 20, 70}, [](glm::ivec3 c) { return Noise(c.x, c.y, c.z) < 0.55f; });
     }},
    {"turned caves",
     [] {
         return Turned(MeshBlocks({0, 0, 0}, [](glm::ivec3 c) { return Noise(c.x, c.y, c.z) < 0.4f; }));
     }},
    {"triangle soup", Soup},
};

TEST(TriangleTree, IsBulletsTreeNodeForNodeAndSearchesAndRaysMeetTheSameTriangles) {
    for (const auto& [name, make] : meshes) {
        SCOPED_TRACE(name);
        const TriangleList list = make();
        TriangleMesh mesh;
        mesh.Set(list.vertices, list.indices);
        const Extent bounds = mesh.Bounds();
        BulletMesh bullet(list, bounds);

        TriangleTree tree(list.vertices, list.indices, bounds.min, bounds.max);
        const int triangles = static_cast<int>(list.indices.size() / 3);
        // With one triangle to a leaf and two children to each inner node, 12 triangles make 12 +
        // 11 = 23 nodes. The loop below indexes both arrays by this count.
        ASSERT_EQ(tree.NodeCount(), 2 * triangles - 1);
        QuantizedNodeArray& ours = tree.getQuantizedNodeArray();
        QuantizedNodeArray& theirs = bullet.shape->getOptimizedBvh()->getQuantizedNodeArray();
        for (int node = 0; node < tree.NodeCount(); ++node) {
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_EQ(ours[node].m_quantizedAabbMin[axis], theirs[node].m_quantizedAabbMin[axis]) << node;
                ASSERT_EQ(ours[node].m_quantizedAabbMax[axis], theirs[node].m_quantizedAabbMax[axis]) << node;
            }
            // In a leaf this field holds the triangle, and in an inner node the negated number of
            // nodes to skip to get past its subtree. Comparing it therefore compares the shape of
            // the trees as well.
            ASSERT_EQ(ours[node].m_escapeIndexOrTriangleIndex, theirs[node].m_escapeIndexOrTriangleIndex) << node;
        }

        // Searches visit the same leaves in the same order, as Bullet's search of its own tree does.
        struct Leaves : btNodeOverlapCallback {
            // The first argument is the mesh part, which is left out because `BulletMesh` adds
            // just one.
            void processNode(int, int triangle) override { visited.push_back(triangle); }
            std::vector<int> visited;
        };
        const btVector3 center = (bounds.min + bounds.max) / 2, reach = bounds.max - center;
        for (int i = 0; i < 100; ++i) {
            // `reach` is half the size of the mesh. Noise 0 puts the middle at 1.2 times that
            // below the centre and noise 1 as far above, so some boxes lie partly or wholly
            // outside.
            const btVector3 middle =
                center + reach * btVector3(Noise(i, 4, 1), Noise(i, 4, 2), Noise(i, 4, 3)) * 2.4 - reach * 1.2;
            const btVector3 half = reach * btVector3(Noise(i, 4, 4), Noise(i, 4, 5), Noise(i, 4, 6)) * 0.3;
            Leaves expected;
            bullet.shape->getOptimizedBvh()->reportAabbOverlappingNodex(&expected, middle - half, middle + half);
            std::vector<int> found;
            tree.ForEachIn(middle - half, middle + half, [&](int triangle) { found.push_back(triangle); });
            ASSERT_EQ(found, expected.visited) << i;

            // And so do searches among the leaves found for a larger box around it.
            const btVector3 more = reach * btVector3(Noise(i, 4, 7), Noise(i, 4, 8), Noise(i, 4, 9)) * 0.2;
            std::vector<btQuantizedBvhNode> around;
            tree.Collect(middle - half - more, middle + half + more, around);
            found.clear();
            // The larger box brings in leaves that the smaller one does not touch, so `ForEachOf`
            // has to test them again and keep their order.
            tree.ForEachOf(around, middle - half, middle + half, [&](int triangle) { found.push_back(triangle); });
            ASSERT_EQ(found, expected.visited) << i;
        }

        // Rays along the cell borders, where neighbouring triangles tie, and rays at the corners from all around.
        const btVector3 low = bounds.min - btVector3(1, 1, 1), size = bounds.max - bounds.min + btVector3(2, 2, 2);
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            // Starts are spread over the bounds widened by 1 on each side. The single triangle is
            // flat at y 0, so without this its rays would all start in its own plane.
            btVector3 from = low + size * btVector3(Noise(i, 5, 1), Noise(i, 5, 2), Noise(i, 5, 3));
            // The noise has to stay below 1, as 1 would index one past the last vertex.
            const Vector3 target = list.vertices[static_cast<size_t>(Noise(i, 6, 0) * list.vertices.size())];
            btVector3 direction = ToBullet(target) - from + btVector3(Noise(i, 6, 1), 0, Noise(i, 6, 2)) * 0.1;
            if (i % 2 == 0) {
                from = btVector3(std::round(from.x()), std::round(from.y()), std::round(from.z()));
                direction = btVector3(0, 0, 0);
                // i = 0 points along +x, i = 2 along -y and i = 4 along +z. Six even numbers in a
                // row, 0 to 10, give all six directions.
                direction[i / 2 % 3] = i % 4 == 0 ? 1 : -1;
            }
            // The length is the diagonal of the box of starts, so a ray aimed at a corner is not
            // cut short of it.
            const Path path{direction.normalized(), size.length()};
            const std::optional<Impact> expected = bullet.Raycast(from, path), found = mesh.Raycast(from, path);
            ASSERT_EQ(found.has_value(), expected.has_value()) << i;
            if (!found) continue;
            ++hits;
            // Distances and normals must be equal, not merely near: where two triangles tie, a
            // different choice could show only in the normal.
            EXPECT_EQ(found->distance, expected->distance) << i;
            EXPECT_EQ(found->normal, expected->normal) << i;
        }
        // Rays that miss in both pass without comparing anything, so a minimum of real hits is
        // required.
        EXPECT_GT(hits, 30);
    }
}

TEST(TriangleMesh, SearchesNearAColliderGiveWhatSearchesOfTheWholeTreeGive) {
    // Lays the three corners and the normal out as twelve doubles, so that whole lists of
    // triangles can be compared with ==, order included.
    const auto bits = [](const Triangle& triangle) {
        std::vector<double> all;
        for (const btVector3& point : {triangle.corners[0], triangle.corners[1], triangle.corners[2], triangle.normal})
            all.insert(all.end(), {point.x(), point.y(), point.z()});
        return all;
    };
    for (const auto& [name, make] : meshes) {
        SCOPED_TRACE(name);
        const TriangleList list = make();
        TriangleMesh mesh;
        mesh.Set(list.vertices, list.indices);
        // The mesh is placed before its bounds are asked for, because the boxes below are laid out
        // around where it then stands.
        mesh.Place(btMatrix3x3(ToBullet(Euler(0, 90, 0))), btVector3(-310.25, 7, 1204.5));
        const Extent bounds = mesh.Bounds();
        const btVector3 center = (bounds.min + bounds.max) / 2, reach = bounds.max - center;
        TriangleMesh::Near near;
        std::size_t visits = 0, most = 0;
        // The search without `near` gives the expected list. `near` is declared outside, so each
        // call meets what earlier calls left in it.
        const auto compare = [&](const Extent& box) {
            std::vector<std::vector<double>> expected, found;
            mesh.ForEachIn(box, [&](const Triangle& triangle) { expected.push_back(bits(triangle)); });
            mesh.ForEachIn(
                box, [&](const Triangle& triangle) { found.push_back(bits(triangle)); }, &near);
            visits += found.size();
            most = std::max(most, found.size());
            return found == expected;
        };
        // A box that wanders, so that what was found near it is used again for a while and then found anew; now and
        // then a large one, which meets many triangles at once.
        Extent box{Zero, Zero};
        for (int i = 0; i < 200; ++i) {
            // i / 8 holds the place for eight steps, while the small shift changes at each: boxes
            // 0 to 7 lie close together, and box 8 jumps elsewhere.
            const btVector3 middle =
                center + reach * btVector3(Noise(i / 8, 7, 1), Noise(i / 8, 7, 2), Noise(i / 8, 7, 3)) * 2.2 -
                reach * 1.1 + btVector3(Noise(i, 7, 4), Noise(i, 7, 5), Noise(i, 7, 6)) * 0.2;
            // At every 25th step the half size grows from (0.4, 0.8, 0.4) to (2, 4, 2).
            const btVector3 half = btVector3(0.4, 0.8, 0.4) * (i % 25 == 0 ? 5 : 1);
            // The last box stays set after the loop, so the searches after `Place` and `Set` ask
            // about the very place that `near` was last used for.
            box = {middle - half, middle + half};
            ASSERT_TRUE(compare(box)) << i;
        }
        EXPECT_GT(visits, 20u);
        // A mesh that is turned or given new triangles has a new tree, and what was found in the old one is not used.
        mesh.Place(btMatrix3x3(ToBullet(Euler(0, 180, 0))), btVector3(-310.25, 7, 1204.5));
        EXPECT_TRUE(compare(box));
        // Reversing the whole list turns 0 1 2 3 4 5 into 5 4 3 2 1 0. The triangles change their
        // numbers as well as the side they face, so a remembered number would name another
        // triangle.
        const std::vector<int> flipped(list.indices.rbegin(), list.indices.rend());
        mesh.Set(list.vertices, flipped);
        EXPECT_TRUE(compare(box));
        // More than 100 indices means at least 34 triangles. A single triangle could not meet the
        // count below.
        if (list.indices.size() > 100) {
            EXPECT_GT(most, 16u);  // More than are fetched together.
        }
    }
}

}  // namespace
}  // namespace Testing
