#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/geometry.h"

namespace Engine {

class Mesh;
struct Material;

/// A hierarchy of meshes with its clips (docs/models.md): `Resources::Load<Model>("Models/Creatures/Sheep")`.
/// All instances share its meshes and materials.
class Model {
public:
    struct Node {
        std::string name;
        int parent = -1;  ///< An earlier node; -1 for the first, which is the model's own object.
        Vector3 position{};
        Quaternion rotation = noRotation;
        std::shared_ptr<Mesh> mesh;                        ///< Null for a node that only groups or marks a place.
        std::vector<std::shared_ptr<Material>> materials;  ///< One for each sub-mesh.
    };

    std::string name;
    std::vector<Node> nodes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    static std::shared_ptr<Model> LoadResource(const std::string& path);
    /// From the text of a baked model. Throws when it is damaged.
    static std::shared_ptr<Model> FromJson(std::string_view text);

    /// Makes `object` an instance: it draws the solids that belong to no node, and gets the nodes as further children.
    /// An `Animator` for the clips goes on it or on any object above it.
    void BuildOn(SceneObject& object) const;
    /// Makes an instance as a new child of `parent`, named like the model.
    SceneObject& AddTo(SceneObject& parent, Vector3 localPosition = Axis::zero) const;

    /// Throws when there is no such clip.
    std::shared_ptr<const AnimationClip> Clip(std::string_view clipName) const;
    bool HasClip(std::string_view clipName) const;

    /// All nodes at rest as one sub-mesh in the model's space: for colliders, navigation, ghosts and batching.
    const std::shared_ptr<Mesh>& MergedMesh() const;
    Bounds GetBounds() const;

private:
    mutable std::shared_ptr<Mesh> merged;
};

}  // namespace Engine
