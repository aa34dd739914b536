/*
 * Builds quads, planes, cubes, spheres and capsules out of grids of corners. A shape describes its
 * surface to a `GridBuilder`, either as flat faces through `AddFlat` or as a function of column
 * and row through `Add`, and `Build` hands the result to a new mesh. Several grids can go into one
 * builder, because indices count on from the corners already there.
 */
#include <cmath>

#include "engine/render/mesh.h"

namespace Engine::Primitives {
namespace {

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

class GridBuilder {
public:
    /// `at(column, row)` gives the corners. From the front, columns run to the right and rows upward.
    template <class Function>
    GridBuilder& Add(int columns, int rows, Function at) {
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const int here = static_cast<int>(vertices.size());
                // The next row begins `columns + 1` corners later. In a first grid of 2 columns,
                // corner 0 gives the triangles 0, 3, 4 and 0, 4, 1, clockwise from the front.
                const int above = here + columns + 1;
                const SurfacePoint point = at(column, row);
                vertices.push_back(point.position);
                normals.push_back(point.normal);
                uvs.push_back(Vector2(column, row) / Vector2(columns, rows));
                if (row < rows && column < columns) {
                    triangles.insert(triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
                }
            }
        }
        return *this;
    }

    GridBuilder& AddFlat(Vector3 middle, Vector3 right, Vector3 up, int cells = 1) {
        const Vector3 cross = glm::cross(up, right);
        // A face without area, such as a plane of width 0, has no direction, and normalising it
        // would give NaN.
        const Vector3 normal = glm::dot(cross, cross) > 0.f ? glm::normalize(cross) : Vector3(0.f, 1.f, 0.f);
        return Add(cells, cells, [&](int column, int row) {
            const Vector2 along = Vector2(column, row) / static_cast<float>(cells) - 0.5f;
            return SurfacePoint{middle + right * along.x + up * along.y, normal};
        });
    }

    std::shared_ptr<Mesh> Build() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUvs(uvs);
        mesh->SetTriangles(triangles);
        return mesh;
    }

private:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
};

}  // namespace

std::shared_ptr<Mesh> Quad() {
    return GridBuilder().AddFlat(Vector3(0.f), {1, 0, 0}, {0, 1, 0}).Build();
}

std::shared_ptr<Mesh> Plane(Vector2 size, int cells) {
    return GridBuilder().AddFlat(Vector3(0.f), {size.x, 0, 0}, {0, 0, size.y}, cells).Build();
}

std::shared_ptr<Mesh> Cube(Vector3 size) {
    const Vector3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    GridBuilder builder;
    for (float side : {1.f, -1.f}) {
        // `side` also turns one axis of each face, which keeps `up` x `right` pointing outwards on
        // both sides.
        builder.AddFlat(x * side * 0.5f, z * side, y);
        builder.AddFlat(y * side * 0.5f, x, z * side);
        builder.AddFlat(z * side * 0.5f, -x * side, y);
    }
    return builder.Build();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments) {
    return Capsule(radius, 2.f * radius, segments);
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
    const int capRows = std::max(segments / 4, 1);
    const float halfShaft = std::max(height / 2.f - radius, 0.f);
    const int shaftRows = halfShaft > 0.f ? 1 : 0;
    const auto at = [&](int column, int row) {
        // With a shaft there are two rings at latitude 0, and the row between them is the shaft.
        // For 16 segments, radius 1 and height 4, row 4 is the ring at y = -1, row 5 the one at y
        // = 1 and row 9 the top.
        const bool upper = row > capRows;
        const float latitude = pi / 2.f * static_cast<float>(row - capRows - (upper ? shaftRows : 0)) / capRows;
        const float longitude = 2.f * pi * static_cast<float>(column) / segments;
        const Vector3 normal(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                             std::cos(latitude) * std::sin(longitude));
        return SurfacePoint{normal * radius + Vector3(0.f, upper ? halfShaft : -halfShaft, 0.f), normal};
    };
    return GridBuilder().Add(segments, 2 * capRows + shaftRows, at).Build();
}

}  // namespace Engine::Primitives
