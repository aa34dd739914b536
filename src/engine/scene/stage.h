#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {

/// Owns all scene objects and calls their hooks. Internal to the engine: games use `Scene` and `SceneObject`.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Throws when no app is running.
    static Stage& Get();

    std::vector<Transform*> roots;

    SceneObject& Add(std::unique_ptr<SceneObject> object);

    /// Holds back the hooks of all that `builder` makes until it, and any builder that called it, has returned.
    void Build(const std::function<void()>& builder);

    /// Runs the creation, enable and disable hooks that these components are due.
    void Refresh(std::vector<Component*> components);

    /// Signs a behaviour up for its start hook and its per-frame hooks.
    void Enlist(Behaviour& behaviour);

    void RunStarts();
    void RunPhysicsStep() { Run(Behaviour::physicsStepHook, &Behaviour::OnPhysicsStep); }
    void RunUpdate() { Run(Behaviour::updateHook, &Behaviour::OnUpdate); }
    void RunLateUpdate() { Run(Behaviour::lateUpdateHook, &Behaviour::OnLateUpdate); }

    /// Calls `hook` for every behaviour on an active object.
    void Broadcast(const std::function<void(Behaviour&)>& hook);

    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component);
    void DestroyNow(const std::vector<SceneObject*>& tops);
    void DestroyScene(bool keptObjectsToo);

    /// Carries out the destroys that are due and frees all that has been destroyed. No hook may be running.
    void Sweep();

private:
    struct HookList {
        std::vector<Ref<Behaviour>> members;  ///< In hook order.
        std::vector<Ref<Behaviour>> joining;
    };

    struct Doomed {
        Ref<SceneObject> object;
        double time;
    };

    void Run(Behaviour::FrameHook kind, void (Behaviour::*hook)());
    void DestroyNow(Component& component);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Entity>> graveyard;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Behaviour>> unstarted;
    std::array<HookList, Behaviour::frameHookCount> hookLists;
    std::vector<Component*> heldBack;
    int buildDepth = 0;
};

}  // namespace Engine
