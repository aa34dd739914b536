#pragma once

#include "raft/common.h"

namespace Raft {

/// What the buttons of both scenes do to get from one to the other.
class MenuManager : public Behaviour {
public:
    Ref<SceneObject> loadText;

    void NewGame();
    void LoadGame();
    void RestartGame();
    void MenuGo();
    void changestate5();
    void ShowLoad() { loadText->SetActive(true); }
};

/// Lets the menu's camera drift in a circle.
class MoveCamMenu : public Behaviour {
public:
    float size = 1;     ///< The circle's radius in metres.
    float speed = .5f;  ///< Radians a second.

    void OnStart() override { pos = transform->Position(); }
    void OnUpdate() override;

private:
    Vector3 pos{};
};

}  // namespace Raft
