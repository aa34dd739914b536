/*
 * Keeps renderers registered with the current `RenderScene` while they are enabled, copies shared
 * materials and meshes before handing them out for changes, and turns a mesh renderer into entries
 * of a `RenderQueue`. For a mesh, `CurrentBounds` calls `UpdateBounds` when the shape or the pose
 * has changed, and `Submit` then queues the sub-meshes. `Submit` uses `mesh` unchecked, so the
 * bounds have to be asked first: there are none without a mesh.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/render/render_queue.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Lanes = float __attribute__((vector_size(16)));

Lanes Load(const Vector4& v) {
    return Lanes{v.x, v.y, v.z, v.w};
}

/// As `Bounds::Transformed`, with the same sums in the same order, four at a time: the box of every moving renderer is
/// worked out again in every frame.
Bounds Moved(const Bounds& bounds, const Matrix4& matrix) {
    const auto abs = [](Lanes v) { return v >= 0.f ? v : -v; };
    const Vector3 center = bounds.Center(), size = bounds.Size();
    const Lanes x = Load(matrix[0]), y = Load(matrix[1]), z = Load(matrix[2]);
    // The centre as a point, whose w of 1 leaves the last column as it is.
    const Lanes place = (x * center.x + y * center.y) + (z * center.z + Load(matrix[3]));
    // Absolute values let each axis only widen the box, whichever way it points: a box of size 2
    // turned by 45 degrees gets a half-width of (0.707 * 2 + 0.707 * 2) * 0.5 = 1.414.
    const Lanes half = ((abs(x) * size.x + abs(y) * size.y) + abs(z) * size.z) * .5f;
    const Lanes low = place - half, high = place + half;
    return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
}

}  // namespace

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    if (!GetMaterial()) SetMaterial(Material::Lit());
    // The list's own hold counts as one, so 2 or more means that another holder would see the
    // change.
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

void MeshRenderer::UpdateBounds() const {
    boundsShape = mesh->ShapeVersion();
    boundsPose = transform->Version();
    boundsEmpty = mesh->Vertices().empty();
    if (!boundsEmpty) worldBounds = Moved(mesh->GetBounds(), transform->LocalToWorld());
}

void MeshRenderer::Submit(RenderQueue& queue) {
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
        // With 2 sub-meshes and 3 materials, i runs 0, 1, 2 and the sub-mesh 0, 1, 1. Sub-meshes
        // beyond the last material are not drawn.
        const int subMesh = std::min(i, mesh->SubMeshCount() - 1);
        if (materials[i] && !mesh->Triangles(subMesh).empty()) {
            queue.Add(*mesh, subMesh, *materials[i], transform->LocalToWorld());
        }
    }
}

}  // namespace Engine
