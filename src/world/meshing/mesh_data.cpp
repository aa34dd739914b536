#include "world/meshing/mesh_data.h"

namespace Vornhold {
namespace {

using Engine::Vector2;
using Engine::Vector3;

void AppendFan(std::span<const Vector3> corners, std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    const int first = static_cast<int>(vertices.size());
    const int end = first + static_cast<int>(corners.size());
    for (const Vector3& corner : corners) vertices.push_back(corner);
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
    for (const Vector2 uv : uvs) lists.uv.push_back(uv + offset);
    AddLightUVs(light, uvs.size(), isTransparent);
}

void CMeshData::AddLightUVs(float light, std::size_t count, bool isTransparent) {
    SRenderLists& lists = Lists(isTransparent);
    for (std::size_t i = 0; i < count; ++i) lists.uvLight.emplace_back(light, lightVector.y);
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
