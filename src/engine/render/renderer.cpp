#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/render/render_queue.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    if (!GetMaterial()) SetMaterial(Material::Lit());
    if (materials.front().use_count() > 1) materials.front() = materials.front()->Clone();
    return *materials.front();
}

void Renderer::OnEnable() {
    layer = object->Layer();
    RenderScene::Current().Add(*this);
}

void Renderer::OnLayerChanged() {
    layer = object->Layer();
}

void Renderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

MeshRenderer& MeshRenderer::Set(std::shared_ptr<Mesh> newMesh, std::shared_ptr<Material> material) {
    mesh = std::move(newMesh);
    SetMaterial(std::move(material));
    return *this;
}

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    if (mesh.use_count() > 1) mesh = mesh->Clone();
    return *mesh;
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    if (!mesh) return std::nullopt;
    if (boundsShape != mesh->ShapeVersion() || boundsPose != transform->Version()) {
        boundsShape = mesh->ShapeVersion();
        boundsPose = transform->Version();
        boundsEmpty = mesh->Vertices().empty();
        if (!boundsEmpty) worldBounds = mesh->GetBounds().Transformed(transform->LocalToWorld());
    }
    if (boundsEmpty) return std::nullopt;
    return worldBounds;
}

void MeshRenderer::Submit(RenderQueue& queue) {
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
        const int subMesh = std::min(i, mesh->SubMeshCount() - 1);
        if (materials[i] && !mesh->Triangles(subMesh).empty()) {
            queue.Add(*mesh, subMesh, *materials[i], transform->LocalToWorld());
        }
    }
}

}  // namespace Engine
