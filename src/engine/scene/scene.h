#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A recipe for an object. `build` gets the new, empty root and adds its components and children.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Makes a copy, named like the template plus "(Clone)". It is built and placed whole; then its creation and enable
/// hooks run, inside this call. Throws for an empty template.
SceneObject& Instantiate(const Template& recipe, Transform* parent = nullptr);
SceneObject& Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

/// Makes a copy whose root is inactive, so that none of its hooks has run yet.
SceneObject& InstantiateInactive(const Template& recipe, Transform* parent = nullptr);

/// Runs `builder` as a scene or template is built: no hook of what it makes runs before it has returned.
void BuildWhole(const std::function<void()>& builder);

/// A scene that can be loaded by name. `build` makes its objects with `SceneObject::Create`.
struct SceneRecipe {
    std::string name;
    std::function<void()> build;
};

/// The loaded scene. Its searches see active objects only, in the order of the hierarchy, and walk the whole scene.
namespace Scene {

/// Adds a scene to the app's list, or replaces the one of the same name. Its place in the list is its index.
void Register(SceneRecipe recipe);

/// Replaces the scene at the end of this frame. An unknown one is an error in the log.
void Load(std::string_view name);
void Load(int index);

/// Empty, and -1, before the first load.
const std::string& Name();
int Index();

std::span<Transform* const> Roots();

/// By name, or by a path of names such as "Canvas/Panel".
SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <class T>
T* Find() {
    for (const Transform* root : Roots())
        if (root->object->IsActive())
            if (T* match = root->object->GetComponentInChildren<T>()) return match;
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (const Transform* root : Roots())
        if (includeInactive || root->object->IsActive())
            for (T* match : root->object->GetComponentsInChildren<T>(includeInactive)) found.push_back(match);
    return found;
}

/// For the frame loop: if a load has been asked for, destroys the old scene, calls `between`, builds the new one and
/// runs its hooks up to the start hooks.
void FinishLoad(const std::function<void()>& between);

}  // namespace Scene

}  // namespace Engine
