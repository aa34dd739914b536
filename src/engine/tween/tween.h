#pragma once

#include <functional>
#include <memory>

#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class Ease { Linear, InOutQuad, InCirc, OutElastic };

/// Where a curve stands at `t`; 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

/// A value that changes over time, and the handle on it. It first moves at this frame's or the next frame's animation
/// step, and takes its start value then. It goes on while its object is inactive, and ends with that object.
///
///     Tween::Scale(*object, Axis::one, 1).SetEase(Ease::OutElastic).OnComplete([this] { Hide(); });
class Tween {
public:
    Tween() = default;

    /// Calls `apply` every frame with the eased progress, which some curves take a little outside [0, 1].
    static Tween Progress(SceneObject& owner, float seconds, std::function<void(float)> apply);

    /// Takes what `get` gives to `to` through `set`. For numbers, vectors and colours.
    template <class T, class Get, class Set>
    static Tween To(SceneObject& owner, T to, float seconds, Get get, Set set) {
        return Progress(owner, seconds, [=, from = to, begun = false](float t) mutable {
            if (!std::exchange(begun, true)) from = get();
            set(from * (1 - t) + to * t);
        });
    }

    static Tween Move(SceneObject& object, Vector3 to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vector3 to, float seconds);

    /// Moves along one local axis (0 is x, 1 y, 2 z) and leaves the others alone.
    static Tween MoveLocalAxis(SceneObject& object, int axis, float to, float seconds);
    static Tween Scale(SceneObject& object, Vector3 to, float seconds);

    /// Turns each Euler angle the short way round.
    static Tween RotateLocal(SceneObject& object, Vector3 angles, float seconds);

    /// Ends every tween of the object where it stands, without its completion.
    static void CancelAll(const SceneObject& owner);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;

    Tween OnComplete(std::function<void()> call) const;

    bool IsRunning() const;
    void Cancel() const;

    static std::unique_ptr<System> MakeSystem();

    struct State;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state;
};

}  // namespace Engine
