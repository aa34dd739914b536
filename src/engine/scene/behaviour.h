#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A component with game logic: it gets the per-frame hooks while it is active and enabled, and can run routines.
/// Only the hooks that a class overrides cost any time.
class Behaviour : public Component {
public:
    /// Once, before its first physics step or update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}

    /// The app has gone to the background, or come back. Also when disabled, on an active object.
    virtual void OnAppPause(bool /*paused*/) {}

    /// The app is about to end; all objects are destroyed afterwards. Also when disabled, on an active object.
    virtual void OnAppQuit() {}

    /// Runs `routine` to its first wait. It dies when the object is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after `delay` seconds, and then every `interval` seconds if that is above 0. Unlike a routine it
    /// goes on while the object is inactive.
    RoutineHandle Invoke(float delay, std::function<void()> call, float interval = 0);

private:
    friend class SceneObject;
    friend class Stage;

    enum FrameHook { physicsStepHook, updateHook, lateUpdateHook, frameHookCount };

    /// A hook that `T` overrides has `T` or a base of it in its type, or is out of reach from here.
    template <class T>
    void NoteHooksOf() {
        using Own = void (Behaviour::*)();
        overrides[physicsStepHook] = !requires {
            requires std::same_as<decltype(&T::OnPhysicsStep), Own>;
        };
        overrides[updateHook] = !requires {
            requires std::same_as<decltype(&T::OnUpdate), Own>;
        };
        overrides[lateUpdateHook] = !requires {
            requires std::same_as<decltype(&T::OnLateUpdate), Own>;
        };
    }

    void BeginRunning() final;
    void ObjectDeactivated() final { StopAllRoutines(); }

    std::vector<RoutineHandle> routines, invokes;
    std::bitset<frameHookCount> overrides, listed;
    bool started = false;
};

}  // namespace Engine
