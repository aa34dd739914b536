/*
 * Creates scene objects, owns their components and passes changes of activity and layer on to
 * them. Each object makes its transform first, as component 0, and `Adopt` appends the others and
 * has the stage refresh them. `active` caches whether the object and all its parents are switched
 * on; `SpreadActivity` updates it down the hierarchy and collects the components whose hooks are
 * then due.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace Engine {

SceneObject::SceneObject(Key, std::string name) : name(std::move(name)), transform(MakeTransform()) {}

// Components are removed one at a time from the back, since `std::vector` does not promise an
// order when it destroys its elements.
SceneObject::~SceneObject() {
    // Later components may lean on earlier ones, and all of them on the transform.
    while (!components.empty()) components.pop_back();
}

Transform* SceneObject::MakeTransform() {
    // The `Component` constructor takes its object from here and throws if it is null, so this
    // must come before `make_unique`.
    constructing = this;
    return static_cast<Transform*>(components.emplace_back(std::make_unique<Transform>()).get());
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    if (parent && !parent->IsAlive()) Detail::ThrowDeadReference();
    SceneObject& made = Stage::Get().Add(std::make_unique<SceneObject>(Key{}, std::move(name)));
    made.transform->parent = parent;
    made.transform->Siblings().push_back(made.transform);
    if (parent) {
        // A child made under an inactive parent starts out inactive, so it needs no deactivation
        // afterwards.
        made.layer = parent->object->layer;
        made.active = parent->object->active;
    }
    return made;
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 localPosition) {
    SceneObject& child = Create(std::move(childName), transform);
    child.transform->SetLocalPosition(localPosition);
    return child;
}

void SceneObject::Destroy(float delay) {
    Stage::Get().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    Stage::Get().DestroyNow({this});
}

void SceneObject::SetActive(bool activate) {
    activeSelf = activate;
    RefreshActivity();
}

void SceneObject::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) == newLayer) return;
    // Goes by index because a hook may add a component, which can reallocate the vector and would
    // invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(int newLayer) {
    SetLayer(newLayer);
    for (Transform* child : transform->Children()) child->object->SetLayerRecursively(newLayer);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component* const added = components.emplace_back(std::move(component)).get();
    Stage::Get().Refresh({added});
}

// Flags are updated throughout the subtree before the stage refreshes anything, so no hook sees it
// half switched.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (!affected.empty()) Stage::Get().Refresh(std::move(affected));
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->Parent();
    const bool now = activeSelf && (!parent || parent->object->active);
    // When nothing changes here, nothing changes below either, and the walk ends. Switching on a
    // child of an inactive parent, for example, sets `activeSelf` but leaves `active` false and
    // calls no hook.
    if (std::exchange(active, now) == now) return;
    // Starts at 1 to leave out the transform.
    for (size_t i = 1; i < components.size(); ++i) affected.push_back(components[i].get());
    for (Transform* child : transform->Children()) child->object->SpreadActivity(affected);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, ShortTypeName(type)));
}

}  // namespace Engine
