#include "scenes/world/block_templates.h"

#include <string>

#include "engine/animation/model.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "world/shapes/object_model_component.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;

constexpr const char* kModelNames[] = {
    "Bed",      "Door",     "Flag", "Spikes", "Table",  "Torch", "Fence01a", "Fence01b", "Fence01c", "Fence01d",
    "Fence01e", "Fence01f", "Axe",  "Bow",    "Hammer", "Knife", "PickAxe",  "Shovel",   "Spear",    "Sword",
};

/// The leaf lies along the cell's -z edge; turned about this point it lies along the +x edge.
constexpr Vector3 kDoorHinge{0.4375f, 0.f, -0.4375f};

CObjectModelComponent& AddModelComponent(SceneObject& root, const std::string& name) {
    if (name != "Door") return root.AddComponent<CObjectModelComponent>();
    auto& door = root.AddComponent<CObjectModelDoor>();
    door.pivot = kDoorHinge;
    return door;
}

/// It has no colliders: a placed object collides as a part of its chunk, and a held one must not collide at all.
void BuildObjectModel(SceneObject& root, const std::string& name, const std::shared_ptr<Material>& material) {
    CObjectModelComponent& component = AddModelComponent(root, name);
    const auto model = Resources::Load<Model>("Models/Blocks/" + name);
    if (!model) return;

    for (const Model::Node& node : model->nodes) {
        if (!node.mesh) continue;
        component.meshFilter.emplace_back(
            root.AddChild(node.name).AddComponent<MeshRenderer>().Set(node.mesh, material));
        component.posOffset.push_back(node.position);
    }
}

}  // namespace

void RegisterBlockTemplates(const std::shared_ptr<Material>& material) {
    for (const std::string name : kModelNames) {
        const auto build = [name, material](SceneObject& root) { BuildObjectModel(root, name, material); };
        Resources::Register("Prefabs/" + name, Template{name, build});
    }
}

}  // namespace Scenes
