/*
 * Merges triangles and models into single meshes, and places models that stand or move on their
 * own. A Batch is filled through AddTriangle and AddModel and then read: HeightAt, Show and
 * MakeSolid work on what it holds at the moment of the call. Its vertices, normals and colours run
 * in parallel, and its triangles are indices into them, three to a face.
 */
#include "scenes/raft/scenery/kit.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"

namespace Scenes::RaftScenery {

using namespace Engine;

// Gives each corner a vertex of its own, so that the face has one flat normal. A face without
// area, as where the innermost ring of an island shrinks to a point, has no normal and is left
// out.
void Batch::AddTriangle(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& tones) {
    const Vector3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    if (normal == Axis::zero) return;
    for (int i = 0; i < 3; ++i) {
        triangles.push_back(int(vertices.size()));
        vertices.push_back(corners[i]);
        normals.push_back(normal);
        colors.push_back(tones[i]);
    }
}

void Batch::AddModel(std::string_view name, Vector3 position, float yaw, float scale, Color tint) {
    const Mesh& mesh = *Resources::Load<Model>(fmt::format("Raft/Nature/{}", name))->MergedMesh();
    const Quaternion turn = Euler(0.f, yaw, 0.f);
    // Indices go in before the vertices, while vertices.size() is still this model's offset: with
    // 6 vertices held, its index 2 becomes 8.
    for (const int index : mesh.Triangles()) triangles.push_back(int(vertices.size()) + index);
    for (const Vector3 vertex : mesh.Vertices()) vertices.push_back(position + turn * vertex * scale);
    for (const Vector3 normal : mesh.Normals()) normals.push_back(turn * normal);
    for (const Color color : mesh.Colors()) colors.push_back(color * tint);
}

std::optional<float> Batch::HeightAt(Vector2 place) const {
    const auto side = [&](Vector3 from, Vector3 to) {
        return (to.z - from.z) * (place.x - from.x) - (to.x - from.x) * (place.y - from.z);
    };
    std::optional<float> highest;
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
        // Twice the area opposite each corner, seen from above; place.y is a z. Weights of .5, .25
        // and .25 on heights 2, 4 and 6 give 3.5.
        const Vector3 weights(side(b, c), side(c, a), side(a, b));
        const float area = weights.x + weights.y + weights.z;
        // Skips faces that are upright or look down. The tolerance keeps a place on a shared edge
        // from falling between two faces.
        if (area <= 0.f || std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;
        const float height = Dot(weights, Vector3(a.y, b.y, c.y)) / area;
        highest = std::max(height, highest.value_or(height));
    }
    return highest;
}

MeshRenderer& Batch::Show(SceneObject& object, std::shared_ptr<Material> material) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return object.AddComponent<MeshRenderer>().Set(std::move(mesh), material ? std::move(material) : Material::Lit());
}

void Batch::MakeSolid(SceneObject& object) const {
    object.AddComponent<MeshCollider>().SetTriangles(vertices, triangles);
}

void ShowFromSide(const Batch& batch, SceneObject& parent, WaterSide::Kind kind) {
    const bool shallows = kind == WaterSide::Kind::Shallows;
    SceneObject& object = parent.AddChild(shallows ? "Shallows" : "Depths");
    batch.Show(object, shallows ? Material::Unlit() : Material::Lit());
    // Goes on the same object as the renderer, because Atmosphere looks for the renderer there.
    object.AddComponent<WaterSide>().kind = kind;
}

SceneObject& Place(SceneObject& parent, std::string_view path, Vector3 position, float yaw, std::string_view clip) {
    const auto model = Resources::Load<Model>(fmt::format("Raft/{}", path));
    SceneObject& object = model->AddTo(parent, position);
    object.transform->SetLocalEulerAngles({0.f, yaw, 0.f});
    if (!clip.empty()) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(std::string(clip), model->Clip(clip));
        object.AddComponent<Animator>().SetController(controller);
    }
    return object;
}

SceneObject& AddCarousel(SceneObject& parent, Vector3 centre, float speed, float startYaw) {
    SceneObject& object = parent.AddChild("Carousel", centre);
    object.transform->SetLocalEulerAngles({0.f, startYaw, 0.f});
    object.AddComponent<Carousel>().speed = speed;
    return object;
}

}  // namespace Scenes::RaftScenery
