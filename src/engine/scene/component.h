#pragma once

#include <string>

#include "engine/core/ref.h"

namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object. Made by `SceneObject::AddComponent`, which owns it.
///
/// The engine calls the hooks; an error in one is logged and ends that hook only.
class Component : public Entity {
public:
    SceneObject* const object;
    Transform* const transform;

    /// Hooks of the same kind run from low to high order, and by age within one order. Set it while building.
    int order = 0;

    Component();

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);

    /// True from the enable hook to the disable hook.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes this component from its object at the end of the frame.
    void Destroy();

    /// Once, when its object is first active and has been built whole; also when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Only after `OnCreate` has run. References to the dying objects still work here.
    virtual void OnDestroy() {}

    /// Its object, or a parent, has moved, turned, scaled or been re-parented. Only after `WatchTransform`. It must
    /// leave the hierarchy and who watches it as they are: the watchers of a move are listed before the first is told.
    virtual void OnTransformChanged() {}

    /// Its object, or a parent, has a new parent or sibling index. Only after `WatchTransform`.
    virtual void OnParentChanged() {}

    /// Its object has been put on another layer.
    virtual void OnLayerChanged() {}

    /// Calls `hook`; an error is logged with this component's type and object.
    template <class Hook>
    void RunHook(Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& error) {
            ReportError(error);
        }
    }

protected:
    /// Asks for `OnTransformChanged` and `OnParentChanged`, enabled or not. May be called from the constructor.
    void WatchTransform();

private:
    friend class SceneObject;
    friend class Stage;
    friend class Transform;

    /// For an object's first component, which is its own transform.
    explicit Component(Transform* self);

    /// Brings the creation, enable and disable hooks up to date with the component's and its object's flags.
    void Refresh();
    void Finish();
    void ReportError(const std::exception& error) const;

    // For `Behaviour`, so that its subclasses need not call the base hooks.
    virtual void BeginRunning() {}
    virtual void ObjectDeactivated() {}

    bool enabled = true;
    bool created = false;
    bool running = false;
    bool finished = false;
};

}  // namespace Engine
