#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace Engine {

namespace Gpu {
struct MeshObject;
}

/// Triangles, clockwise when seen from the front, in one or more sub-meshes. The data stays readable, and goes to the
/// graphics device when the mesh is next drawn after a change. Every list but the vertices and triangles is optional.
/// Light and fog are worked out per vertex: split large surfaces into faces of a few metres.
class Mesh {
public:
    Mesh();
    ~Mesh();

    /// An independent copy.
    std::shared_ptr<Mesh> Clone() const;

    void Clear();
    /// Empties every list as `Clear` does, but keeps their memory and the number of sub-meshes, for a mesh that is
    /// filled again at once with about as much: then the lists are not given up and allocated anew.
    void ClearKeepingRoom();
    void SetVertices(std::span<const Vector3> values);
    void SetNormals(std::span<const Vector3> values);
    void SetUvs(std::span<const Vector2> values);
    /// The second set: where each vertex looks up the material's light map.
    void SetLightUvs(std::span<const Vector2> values);
    void SetColors(std::span<const Color> values);
    /// Three vertex indices a triangle. Adds sub-meshes as needed.
    void SetTriangles(std::span<const int> indices, int subMesh = 0);
    /// Gives each vertex the mean normal of the triangles that use it.
    void RecalculateNormals();
    /// Adds an offset to every coordinate of the first UV set: picks another tile of an atlas.
    void ShiftUvs(Vector2 offset);

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    const std::vector<Vector2>& LightUvs() const { return lightUvs; }
    const std::vector<Color>& Colors() const { return colors; }
    /// Empty for a sub-mesh that does not exist.
    const std::vector<int>& Triangles(int subMesh = 0) const {
        return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes[subMesh] : noTriangles;
    }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    /// The box around the vertices; always up to date.
    const Bounds& GetBounds() const { return bounds; }
    /// Changes whenever the vertices do, and is never the same for two meshes: what the bounds were worked out from.
    std::uint64_t ShapeVersion() const { return shapeVersion; }

    /// The up-to-date copy on the graphics device. For the renderer.
    Gpu::MeshObject& OnDevice() const;

private:
    static inline const std::vector<int> noTriangles;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector2> lightUvs;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes;
    Bounds bounds;
    std::uint64_t shapeVersion;
    mutable std::unique_ptr<Gpu::MeshObject> device;
    mutable bool changed = true;
};

/// Simple solids, centred on the origin, with normals and UVs. Each call makes a new mesh.
namespace Primitives {

/// 1 by 1 in the xy plane, seen from -z.
std::shared_ptr<Mesh> Quad();
/// In the xz plane, seen from above, split into `cells` by `cells` squares. The texture covers it once.
std::shared_ptr<Mesh> Plane(Vector2 size, int cells = 10);
/// Every side shows the whole texture.
std::shared_ptr<Mesh> Cube(Vector3 size = Vector3(1.f));
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
/// Upright; `height` includes both caps.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 16);

}  // namespace Primitives

}  // namespace Engine
