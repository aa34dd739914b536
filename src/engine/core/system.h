#pragma once

namespace Engine {

/// One of the engine's subsystems, as the frame loop sees it. The `App` makes them after the window and before any
/// scene object, calls them in the order of its list, and destroys them after all objects and `RunLocal` values.
class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// This frame's input is known; no game hook has run yet.
    virtual void BeginFrame() {}

    /// After the behaviours' physics hooks: simulates one step and reports contacts.
    virtual void StepPhysics() {}

    /// After the frame's last physics step, before the updates.
    virtual void BeforeUpdate() {}

    /// After the updates and routines, before the late updates.
    virtual void Animate() {}

    /// After the late updates, also in frames that are not drawn.
    virtual void EndFrame() {}

    /// Draws the frame. Tests and the background skip it, so nothing that the game can observe may depend on it.
    virtual void Draw() {}

    /// Between the old scene's end and the new one's builder.
    virtual void OnSceneChange() {}
};

}  // namespace Engine
