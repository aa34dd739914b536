/*
 * Collects block faces in growing lists, apart for opaque, blended and collider geometry. A face
 * is added as a fan of triangles over its corners, while its texture and light coordinates go into
 * lists that run parallel to the vertices. The buffer is meant to be cleared and filled again, and
 * the collider can be replaced without touching what is drawn.
 */
#include "world/meshing/mesh_data.h"

namespace Vornhold {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Corners must go round a convex outline in order. With 8 vertices already present, a quad gives
// the triangles 8, 9, 10 and 8, 10, 11; fewer than three corners give none.
void AppendFan(std::span<const Vector3> corners, CMeshList<Vector3>& vertices, CMeshList<int>& triangles) {
    // Taken before the append, as the indices count from the first new vertex.
    const int first = static_cast<int>(vertices.size());
    const int end = first + static_cast<int>(corners.size());
    vertices.Append(corners);
    for (int last = first + 2; last < end; ++last) {
        triangles.push_back(first);
        triangles.push_back(last - 1);
        triangles.push_back(last);
    }
}

void Reserve(CMeshData::SRenderLists& lists, int count) {
    lists.vertices.reserve(count);
    lists.triangles.reserve(count);
    lists.uv.reserve(count);
    lists.uvLight.reserve(count);
}

}  // namespace

CMeshData::CMeshData() {
    Reserve(opaque, C_SOLID_MESH_SIZE);
    Reserve(transparent, C_TRANSPARENT_MESH_SIZE);
    colVertices.reserve(C_COLLIDER_MESH_SIZE);
    colTriangles.reserve(C_COLLIDER_MESH_SIZE);
}

// `uvs` needs one entry for each corner, or later faces in the same list would get the wrong
// coordinates.
void CMeshData::AddFace(std::span<const Vector3> corners, std::span<const Vector2> uvs, float light,
                        bool generateCollider, bool isTransparent) {
    SRenderLists& lists = Lists(isTransparent);
    AppendFan(corners, lists.vertices, lists.triangles);
    AddUVs(uvs, Vector2(0.f), isTransparent, light);
    if (generateCollider) AddColliderFace(corners);
}

void CMeshData::AddColliderFace(std::span<const Vector3> corners) {
    AppendFan(corners, colVertices, colTriangles);
}

void CMeshData::AddUVs(std::span<const Vector2> uvs, Vector2 offset, bool isTransparent, float light) {
    SRenderLists& lists = Lists(isTransparent);
    Vector2* out = lists.uv.Grow(uvs.size());
    for (const Vector2 uv : uvs) *out++ = uv + offset;
    // Adds as many light entries as texture ones, which keeps the two lists in step.
    AddLightUVs(light, uvs.size(), isTransparent);
}

void CMeshData::AddLightUVs(float light, std::size_t count, bool isTransparent) {
    std::ranges::fill_n(Lists(isTransparent).uvLight.Grow(count), static_cast<std::ptrdiff_t>(count),
                        Vector2(light, lightVector.y));
}

void CMeshData::ClearCollider() {
    colVertices.clear();
    colTriangles.clear();
}

void CMeshData::Clear() {
    for (SRenderLists* lists : {&opaque, &transparent}) {
        lists->vertices.clear();
        lists->triangles.clear();
        lists->uv.clear();
        lists->uvLight.clear();
    }
    ClearCollider();
    nearLights.clear();
}

}  // namespace Vornhold
