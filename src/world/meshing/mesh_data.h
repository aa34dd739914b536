#pragma once

#include <algorithm>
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

/// A list of one kind of value of a mesh, which grows at its end a face at a time: room for a face is made with one
/// check, and its values are then written without one each. It never gives back its room.
template <class T>
class CMeshList {
public:
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const T* data() const { return values.data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }
    const T& operator[](std::size_t i) const { return values[i]; }

    void reserve(std::size_t room) { values.reserve(room); }
    void clear() { count = 0; }
    /// The next `more` places at the end, to be written.
    T* Grow(std::size_t more) {
        if (count + more > values.size()) MakeRoom(more);
        T* at = values.data() + count;
        count += more;
        return at;
    }
    void push_back(const T& value) { *Grow(1) = value; }
    void Append(std::span<const T> more) { std::ranges::copy(more, Grow(more.size())); }

private:
    void MakeRoom(std::size_t more) {
        // In steps, so that no more memory is taken in than the largest mesh has used, as with a plain vector.
        constexpr std::size_t kStep = 1024;
        values.resize(std::max(count + more, std::min(values.size() + kStep, values.capacity())));
    }

    std::vector<T> values;  ///< All of them are room; the first `count` are used.
    std::size_t count = 0;
};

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
        CMeshList<Engine::Vector3> vertices;
        CMeshList<int> triangles;
        CMeshList<Engine::Vector2> uv;
        CMeshList<Engine::Vector2> uvLight;  ///< (light, 0.5): where the vertex reads the light map.
    };

    SRenderLists opaque;
    SRenderLists transparent;
    CMeshList<Engine::Vector3> colVertices;
    CMeshList<int> colTriangles;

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
        Engine::Vector2* uv = lists.uv.Grow(N);
        Engine::Vector2* uvLight = lists.uvLight.Grow(N);
        for (std::size_t i = 0; i < N; ++i) {
            uv[i] = uvs[i] + Engine::Vector2(0.f);
            uvLight[i] = {light, lightVector.y};
        }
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
    static void AppendFixedFan(const std::array<Engine::Vector3, N>& corners, CMeshList<Engine::Vector3>& vertices,
                               CMeshList<int>& triangles) {
        const int first = static_cast<int>(vertices.size());
        Engine::Vector3* vertex = vertices.Grow(N);
        for (std::size_t i = 0; i < N; ++i) vertex[i] = corners[i];
        int* corner = triangles.Grow(3 * (N - 2));
        for (int last = 2; last < static_cast<int>(N); ++last) {
            *corner++ = first;
            *corner++ = first + last - 1;
            *corner++ = first + last;
        }
    }
};

}  // namespace Vornhold
