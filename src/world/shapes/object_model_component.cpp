/*
 * Gives access to the meshes of a model by index, all through `Holder`, which warns when there is
 * none. Reading uses the shared mesh; changes go through `GetMesh` to this instance's own copy, so
 * that other instances keep their shape and texture coordinates.
 */
#include "world/shapes/object_model_component.h"

#include "engine/core/log.h"
#include "world/utility.h"

namespace Vornhold {

void CObjectModelComponent::OnCreate() {
    for (int i = 0; i < NumOfMeshes(); ++i) {
        const Engine::Vector3 offset = GetPosOffset(i);
        // Skipping a zero offset avoids making an own copy of a mesh that does not move.
        if (offset == Engine::Axis::zero) continue;
        Engine::Mesh& mesh = *GetMesh(i);
        std::vector<Engine::Vector3> vertices = mesh.Vertices();
        for (Engine::Vector3& vertex : vertices) vertex += offset;
        mesh.SetVertices(vertices);
    }
}

const Engine::Mesh* CObjectModelComponent::GetSharedMesh(int index) const {
    const Engine::MeshRenderer* holder = Holder(index);
    return holder ? holder->mesh.get() : nullptr;
}

Engine::Mesh* CObjectModelComponent::GetMesh(int index) {
    Engine::MeshRenderer* holder = Holder(index);
    return holder ? &holder->OwnMesh() : nullptr;
}

void CObjectModelComponent::SetMeshUV(int index, Engine::Vector2 offset) {
    if (Engine::Mesh* mesh = GetMesh(index)) mesh->ShiftUvs(offset);
}

Engine::Vector3 CObjectModelComponent::GetPosOffset(int index) const {
    return CUtility::SafeGet(posOffset, index);
}

Engine::MeshRenderer* CObjectModelComponent::Holder(int index) const {
    Engine::MeshRenderer* holder = CUtility::SafeGet(meshFilter, index);
    // An empty entry in the list gives the same warning as an index out of range.
    if (!holder) Engine::Log::Warning("Index je mimo rozsah nactenych meshes!");
    return holder;
}

}  // namespace Vornhold
