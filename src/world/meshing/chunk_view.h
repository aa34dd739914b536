#pragma once

#include "engine/render/renderer.h"
#include "world/game_behaviour.h"

namespace Vornhold {

class CMeshData;

/// Shows block geometry as one opaque and one blended mesh: what a chunk and the held block have in common.
class CChunkView : public CGameBehaviour {
public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::MeshRenderer> meshRendererTransparent;

    /// Builds the meshes anew.
    virtual void UpdateMesh() = 0;

    /// Moves the light map on both materials, which all chunks share.
    void SetMaterialOffset(Engine::Vector2 offset);

protected:
    void SetMesh(const CMeshData& meshData, bool setLightUVs);
    void ClearMesh();
};

}  // namespace Vornhold
