/*
 * Switches between the scenes "Menu" and "Game", setting the load flag before the change where a
 * method decides it.
 */
#include "raft/menu/menu_manager.h"

#include "publisher/bridge/constant.h"
#include "raft/progress/save_load.h"

namespace Raft {

using namespace Engine;

void MenuManager::NewGame() {
    Constant::Instance()->changeState(2);
    Scene::Load("Game");
}

void MenuManager::LoadGame() {
    *SaveLoad::isLoad = true;
    Scene::Load("Game");
}

void MenuManager::RestartGame() {
    *SaveLoad::isLoad = false;
    Scene::Load("Game");
}

void MenuManager::MenuGo() {
    *SaveLoad::isLoad = false;
    Scene::Load("Menu");
}

void MenuManager::changestate5() {
    Constant::Instance()->changeState(5);
}

void MoveCamMenu::OnUpdate() {
    const float phase = Time::Now() * speed;
    // Starts from the stored position each frame, so rounding errors do not add up and the circle
    // stays in place.
    transform->SetPosition(pos + (transform->Right() * std::sin(phase) + transform->Up() * std::cos(phase)) * size);
}

}  // namespace Raft
