#pragma once

#include "raft/common.h"

namespace Raft {

/// On the camera: offers the button for what the player looks at, and carries out what those buttons do. A button that
/// is pressed after its object has gone, or has left the view, does nothing.
class RaycastItems : public Behaviour {
public:
    Ref<SceneObject> doorButton, closeButton, chestButton, seaweedBtn, cauldronBtn, openWork, openFur, eatButton;
    bool canOpen = true;  ///< No door is moving.

    /// Opens a closed door and closes an open one.
    void OpenDoor();
    void TakeChest();
    void TakeWeed();
    void Eat();
    void OpenCraft(Ref<SceneObject> panel);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { canOpen = true; }

private:
    SceneObject* InView() const;
    SceneObject* ButtonFor(const SceneObject& seen) const;
    void ShowOnly(const SceneObject* button);
    /// Destroys `thing` for one point of experience, if it is still there and has the tag.
    bool Consume(SceneObject* thing, std::string_view tag);
    Routine SwingDoor(Ref<Transform> leaf);

    Ref<Camera> mainCamera;
    Ref<SceneObject> hitChest;  ///< What was in view at the last look.
};

}  // namespace Raft
