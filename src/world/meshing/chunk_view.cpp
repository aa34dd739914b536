#include "world/meshing/chunk_view.h"

#include "world/meshing/mesh_data.h"

namespace Vornhold {
namespace {

void Load(Engine::MeshRenderer& renderer, const CMeshData::SRenderLists& lists, bool setLightUVs) {
    // Most chunks have nothing blended and many show nothing at all; switched off, they cost a camera no time.
    renderer.SetEnabled(!lists.vertices.empty());
    if (lists.vertices.empty()) {
        renderer.mesh.reset();
        return;
    }

    if (!renderer.mesh) renderer.mesh = std::make_shared<Engine::Mesh>();
    Engine::Mesh& mesh = *renderer.mesh;
    // A chunk is meshed again where it stands with about as many faces, and lets go of its mesh in the pool.
    mesh.ClearKeepingRoom();
    mesh.SetVertices(lists.vertices);
    mesh.SetTriangles(lists.triangles);
    mesh.SetUvs(lists.uv);
    if (setLightUVs) mesh.SetLightUvs(lists.uvLight);
    mesh.RecalculateNormals();
}

}  // namespace

void CChunkView::SetMaterialOffset(Engine::Vector2 offset) {
    for (const auto& renderer : {meshRenderer, meshRendererTransparent}) {
        renderer->GetMaterial()->SetTextureOffset("_LightMap", offset);
    }
}

void CChunkView::SetMesh(const CMeshData& meshData, bool setLightUVs) {
    Load(*meshRenderer, meshData.opaque, setLightUVs);
    Load(*meshRendererTransparent, meshData.transparent, setLightUVs);
}

void CChunkView::ClearMesh() {
    Load(*meshRenderer, {}, false);
    Load(*meshRendererTransparent, {}, false);
}

}  // namespace Vornhold
