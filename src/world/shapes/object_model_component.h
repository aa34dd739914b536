#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "world/game_behaviour.h"

namespace Vornhold {

/// Sits on the model of an object block and lists its meshes, which are UV-mapped onto the block atlas.
class CObjectModelComponent : public CGameBehaviour {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshFilter;  ///< In the order of the block type's UV offsets.
    std::vector<Engine::Vector3> posOffset;                     ///< Per mesh, added to its vertices.

    /// A model that appears in the scene moves its own copies of the meshes by their offsets.
    void OnCreate() override;

    int NumOfMeshes() const { return static_cast<int>(meshFilter.size()); }
    /// Null, with a warning, for an index without a mesh.
    const Engine::Mesh* GetSharedMesh(int index) const;
    /// The same, but this instance's own copy.
    Engine::Mesh* GetMesh(int index);
    /// Shifts the texture coordinates of this instance's copy.
    void SetMeshUV(int index, Engine::Vector2 offset);
    /// Zero for an index without an offset.
    Engine::Vector3 GetPosOffset(int index) const;

private:
    Engine::MeshRenderer* Holder(int index) const;
};

/// The model of a door. Whether a door stands open is known to the world.
class CObjectModelDoor : public CObjectModelComponent {
public:
    Engine::Vector3 pivot{0.f};  ///< The hinge, in model space.
    bool isOpen = false;         ///< The pose that the model was made in.
};

}  // namespace Vornhold
