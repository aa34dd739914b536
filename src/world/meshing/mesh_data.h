#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Vornhold {

/// The corners of a face, clockwise as seen from the side that shows it, and their texture coordinates.
using Triangle = std::array<Engine::Vector3, 3>;
using Quad = std::array<Engine::Vector3, 4>;
using TriangleUVs = std::array<Engine::Vector2, 3>;
using QuadUVs = std::array<Engine::Vector2, 4>;

/// The buffer into which blocks write their faces while a chunk is meshed. Vertices are local to the chunk.
/// It is reused for every build and never shrinks.
class CMeshData {
public:
    static constexpr int C_COLLIDER_MESH_SIZE = 24000;
    static constexpr int C_SOLID_MESH_SIZE = 24000;
    static constexpr int C_TRANSPARENT_MESH_SIZE = 1000;
    /// Its y is the row of the light map that all vertices read.
    static constexpr Engine::Vector2 lightVector{0.f, 0.5f};

    /// The lists of one render mesh; all but `triangles` have one entry per vertex.
    struct SRenderLists {
        std::vector<Engine::Vector3> vertices;
        std::vector<int> triangles;
        std::vector<Engine::Vector2> uv;
        std::vector<Engine::Vector2> uvLight;  ///< (light, 0.5): where the vertex reads the light map.
    };

    SRenderLists opaque;
    SRenderLists transparent;
    std::vector<Engine::Vector3> colVertices;
    std::vector<int> colTriangles;

    Engine::Vector3 currentChunk{0.f};        ///< World position of the chunk being meshed.
    std::vector<Engine::Vector3> nearLights;  ///< World positions of the torch lights around it.

    CMeshData();

    /// Appends a triangle (three corners) or a quad (four) with one UV per corner.
    void AddFace(std::span<const Engine::Vector3> corners, std::span<const Engine::Vector2> uvs, float light,
                 bool generateCollider, bool isTransparent);
    /// The same for a face whose corners are known when compiling, as the shapes' are: it is most of meshing.
    template <std::size_t N>
    void AddFace(const std::array<Engine::Vector3, N>& corners, const std::array<Engine::Vector2, N>& uvs, float light,
                 bool generateCollider, bool isTransparent) {
        SRenderLists& lists = Lists(isTransparent);
        AppendFixedFan(corners, lists.vertices, lists.triangles);
        for (const Engine::Vector2 uv : uvs) lists.uv.push_back(uv + Engine::Vector2(0.f));
        for (std::size_t i = 0; i < N; ++i) lists.uvLight.emplace_back(light, lightVector.y);
        if (generateCollider) AppendFixedFan(corners, colVertices, colTriangles);
    }
    /// Appends a triangle or a quad to the collider alone.
    void AddColliderFace(std::span<const Engine::Vector3> corners);
    template <std::size_t N>
    void AddColliderFace(const std::array<Engine::Vector3, N>& corners) {
        AppendFixedFan(corners, colVertices, colTriangles);
    }
    /// Appends texture coordinates, moved by `offset`, and as many light entries.
    void AddUVs(std::span<const Engine::Vector2> uvs, Engine::Vector2 offset, bool isTransparent, float light);
    void AddLightUVs(float light, std::size_t count, bool isTransparent);

    void ClearCollider();
    /// Empties every list; `currentChunk` stays.
    void Clear();

private:
    SRenderLists& Lists(bool isTransparent) { return isTransparent ? transparent : opaque; }

    /// The corners, and triangles that fan out from the first of them.
    template <std::size_t N>
    static void AppendFixedFan(const std::array<Engine::Vector3, N>& corners, std::vector<Engine::Vector3>& vertices,
                               std::vector<int>& triangles) {
        // One at a time: a range insert of a few elements costs more than the elements.
        const int first = static_cast<int>(vertices.size());
        for (const Engine::Vector3& corner : corners) vertices.push_back(corner);
        for (int last = 2; last < static_cast<int>(N); ++last) {
            triangles.push_back(first);
            triangles.push_back(first + last - 1);
            triangles.push_back(first + last);
        }
    }
};

}  // namespace Vornhold
