/*
 * Turns the JSON text of a baked model into nodes, meshes, materials and clips, and makes scene
 * objects from them. FromJson reads the nodes in file order, then the clips, and throws at the
 * first thing that does not fit. It makes sure that a parent stands before its children, which
 * lets BuildOn and MergedMesh walk the nodes once from front to back. Both leave out the first
 * node's position and rotation, since that node is the instance itself.
 */
#include "engine/animation/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using nlohmann::json;

Vector3 ReadVector(const json& numbers, size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>(), numbers.at(first + 2).get<float>()};
}

/// The lists of a mesh while it is put together.
struct MeshData {
    std::vector<Vector3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;

    std::shared_ptr<Mesh> ToMesh() const {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetColors(colors);
        mesh->SetUvs(uvs);
        return mesh;
    }
};

/// A model's materials by texture, glow and blending. Its nodes share them.
using Materials = std::map<std::tuple<std::string, bool, bool>, std::shared_ptr<Material>>;

std::shared_ptr<Material> MaterialOf(const json& part, Materials& materials) {
    const std::string texture = part.value("texture", "");
    const bool glow = part.value("glow", false), blend = part.value("blend", false);
    // A new key gets an empty entry, which the code below fills through this reference. A later
    // part with the same three values then finds the finished material.
    std::shared_ptr<Material>& material = materials[{texture, glow, blend}];
    if (material) return material;

    material = Material::Lit(texture.empty() ? nullptr : Resources::Load<Texture>(texture));
    material->lit = !glow;
    material->blend = blend ? BlendMode::Alpha : BlendMode::Opaque;
    material->alphaTest = !texture.empty() && !blend;
    return material;
}

// A vertex is 12 floats: position from 0, normal from 3, colour from 6, texture coordinates from
// 10. For 24 floats the loop runs with i = 0 and 12.
void ReadMesh(const json& source, Model::Node& node, Materials& materials) {
    constexpr size_t stride = 12;
    const auto v = source.at("vertices").get<std::vector<float>>();
    MeshData data;
    for (size_t i = 0; i + stride <= v.size(); i += stride) {
        data.positions.emplace_back(v[i], v[i + 1], v[i + 2]);
        data.normals.emplace_back(v[i + 3], v[i + 4], v[i + 5]);
        data.colors.push_back({v[i + 6], v[i + 7], v[i + 8], v[i + 9]});
        data.uvs.emplace_back(v[i + 10], v[i + 11]);
    }
    node.mesh = data.ToMesh();

    for (const json& part : source.at("parts")) {
        const auto indices = part.at("triangles").get<std::vector<int>>();
        // Needs the mesh built above for its vertex count, and runs before the indices are handed
        // on.
        if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= node.mesh->VertexCount(); }))
            throw std::runtime_error("a triangle of " + node.name + " lacks a vertex");
        // The material is pushed after this call, so its index equals the sub-mesh number: 0 for
        // the first part, 1 for the second.
        node.mesh->SetTriangles(indices, static_cast<int>(node.materials.size()));
        node.materials.push_back(MaterialOf(part, materials));
    }
}

AnimationClip ReadClip(const json& source) {
    AnimationClip clip{.name = source.at("name"), .length = source.at("length"), .loop = source.at("loop")};
    if (clip.length <= 0.f) throw std::runtime_error("the clip " + clip.name + " has no length");
    for (const json& track : source.at("tracks")) {
        const json& numbers = track.at("keys");
        std::vector<Keyframe<Vector3>> keys;
        // A key is four numbers, a time and a vector. Eight numbers give two keys; six throw at
        // the missing index 6. The body runs before the test, so an empty list throws instead of
        // making a track without keys.
        do {
            keys.push_back({numbers.at(keys.size() * 4), ReadVector(numbers, keys.size() * 4 + 1)});
        } while (keys.size() * 4 < numbers.size());

        const std::string channel = track.at("channel");
        // A channel that is neither position nor rotation counts as scale.
        const auto add = channel == "position"   ? &AnimationClip::Position
                         : channel == "rotation" ? &AnimationClip::Rotation
                                                 : &AnimationClip::Scale;
        (clip.*add)(track.at("node"), std::move(keys), Interpolation::Linear);
    }
    for (const json& event : source.at("events")) clip.AddEvent(event.at("time"), event.at("name"));
    return clip;
}

}  // namespace

// A file that cannot be read gives null, while damaged text throws.
std::shared_ptr<Model> Model::LoadResource(const std::string& path) {
    const auto text = Resources::ReadFile(path + ".json");
    return text ? FromJson(*text) : nullptr;
}

std::shared_ptr<Model> Model::FromJson(std::string_view text) {
    const json source = ParseJson(text);
    auto model = std::make_shared<Model>();
    Materials materials;
    for (const json& entry : source.at("nodes")) {
        Node node{entry.at("name"), entry.at("parent"), ReadVector(entry.at("position")),
                  Euler(ReadVector(entry.at("rotation")))};
        // The size of the list is this node's own index, so the first node must have a negative
        // parent and the third may only name 0 or 1.
        if (node.parent >= std::ssize(model->nodes) || (node.parent < 0 && !model->nodes.empty()))
            throw std::runtime_error("the node " + node.name + " does not follow its parent");
        if (entry.contains("vertices")) ReadMesh(entry, node, materials);
        model->nodes.push_back(std::move(node));
    }
    // Throws for a model without nodes, so a loaded one has a first node.
    model->name = model->nodes.at(0).name;
    for (const json& clip : source.at("clips")) model->clips.push_back(std::make_shared<AnimationClip>(ReadClip(clip)));
    return model;
}

void Model::BuildOn(SceneObject& object) const {
    std::vector<SceneObject*> made;
    for (const Node& node : nodes) {
        SceneObject& part = node.parent < 0 ? object : made[node.parent]->AddChild(node.name, node.position);
        // Nodes without a mesh are listed too, which keeps `made[i]` the object of node i.
        made.push_back(&part);
        if (node.parent >= 0) part.transform->SetLocalRotation(node.rotation);
        if (!node.mesh) continue;
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.mesh = node.mesh;
        renderer.materials = node.materials;
    }
}

SceneObject& Model::AddTo(SceneObject& parent, Vector3 localPosition) const {
    SceneObject& object = parent.AddChild(name, localPosition);
    BuildOn(object);
    return object;
}

// Names must match exactly; of two clips with one name, the first is found.
std::shared_ptr<const AnimationClip> Model::Clip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    if (found == clips.end()) throw std::runtime_error(fmt::format("The model {} has no clip {}", name, clipName));
    return *found;
}

bool Model::HasClip(std::string_view clipName) const {
    return std::ranges::find(clips, clipName, &AnimationClip::name) != clips.end();
}

// Built on the first call and kept, so later changes to the nodes do not show in it.
const std::shared_ptr<Mesh>& Model::MergedMesh() const {
    if (merged) return merged;

    MeshData data;
    std::vector<int> triangles;
    std::vector<Matrix4> toModel;
    for (const Node& node : nodes) {
        Matrix4 local = glm::mat4_cast(node.rotation);
        local[3] = Vector4(node.position, 1.f);
        // Each node gets a matrix, with or without a mesh, because children look theirs up by
        // index. The first stays the identity, as the instance brings its own placement.
        toModel.push_back(node.parent < 0 ? Matrix4(1.f) : toModel[node.parent] * local);
        if (!node.mesh) continue;

        const Mesh& mesh = *node.mesh;
        // Must run before this node's vertices are appended: the list's size is then the offset of
        // its indices. After a mesh of 24 vertices, index 0 of the next becomes 24.
        for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
            for (const int index : mesh.Triangles(subMesh)) triangles.push_back(index + int(data.positions.size()));
        for (const Vector3 position : mesh.Vertices())
            data.positions.push_back(TransformPoint(toModel.back(), position));
        // The matrices hold only rotation and translation, so their 3x3 part turns a normal and
        // keeps its length.
        for (const Vector3 normal : mesh.Normals()) data.normals.push_back(glm::mat3(toModel.back()) * normal);
        data.colors.insert(data.colors.end(), mesh.Colors().begin(), mesh.Colors().end());
        data.uvs.insert(data.uvs.end(), mesh.Uvs().begin(), mesh.Uvs().end());
    }
    merged = data.ToMesh();
    merged->SetTriangles(triangles);
    return merged;
}

// Covers the rest pose, not an animated one, and builds the merged mesh if it is not there yet.
Bounds Model::GetBounds() const {
    return MergedMesh()->GetBounds();
}

}  // namespace Engine
