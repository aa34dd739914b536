#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// A named node of the scene that holds components. The scene owns it; hold it by `Ref`.
///
/// The `GetComponent` family takes a component class or any interface that components implement, and gives null when
/// there is none. The searches through children and parents start with the object itself.
class SceneObject final : public Entity {
    struct Key {};

public:
    std::string name;
    std::string tag = "Untagged";

    SceneObject(Key, std::string name);
    ~SceneObject() override;

    /// Makes an empty, active object. A child starts at its parent's origin and on its parent's layer.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject& AddChild(std::string childName, Vector3 localPosition = Axis::zero);

    /// Destroys it with its children at the end of the frame, or `delay` seconds later.
    void Destroy(float delay = 0);

    /// Destroys it with its children inside this call.
    void DestroyNow();

    /// Lets it, when it is a root, survive scene loads.
    void KeepAcrossScenes() { kept = true; }

    bool IsActiveSelf() const { return activeSelf; }

    /// Whether it and all of its parents are active.
    bool IsActive() const { return active; }
    void SetActive(bool activate);

    /// From 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerRecursively(int newLayer);

    /// Outside a scene's or template's builder, the creation and enable hooks run inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        constructing = this;
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        if constexpr (requires { component.template NoteHooksOf<T>(); }) component.template NoteHooksOf<T>();
        Adopt(std::move(made));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = GetComponent<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* match = GetComponent<T>();
        return match ? *match : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !transform->Parent() ? match : transform->Parent()->object->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* match = GetComponent<T>()) return match;
        for (const Transform* child : transform->Children())
            if (includeInactive || child->object->activeSelf)
                if (T* match = child->object->GetComponentInChildren<T>(includeInactive)) return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectDeep(found, includeInactive);
        return found;
    }

    /// In the order in which they were added; the transform is the first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls `hook(listener)` as a hook of each created component that implements `Listener`.
    template <class Listener, class Hook>
    void Send(Hook&& hook) {
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.created)
                component.RunHook([&] { hook(*listener); });
        }
    }

private:
    friend class Component;
    friend class Stage;
    friend class Transform;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }

    template <class T>
    void CollectDeep(std::vector<T*>& found, bool includeInactive) const {
        Collect(found);
        for (const Transform* child : transform->Children())
            if (includeInactive || child->object->activeSelf) child->object->CollectDeep(found, includeInactive);
    }

    Transform* MakeTransform();
    void Adopt(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// Tells a component's constructor its object, so that no subclass has to pass it on.
    static inline SceneObject* constructing = nullptr;

    std::vector<std::unique_ptr<Component>> components;
    size_t stageIndex = 0;
    int layer = 0;
    bool activeSelf = true;
    bool active = true;
    bool kept = false;
    bool dying = false;

public:
    Transform* const transform;
};

}  // namespace Engine
