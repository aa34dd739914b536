/*
 * Ties the opening and closing of menus to the state of the game. Two of the managers subscribe to
 * menu events after Init, one to pause the whole game and the other only movement. The frame
 * updates handle the back key and the timed help pack.
 */
#include "shell/menus/menu_managers.h"

#include "engine/input/input.h"
#include "publisher/bridge/constant.h"
#include "shell/root/game_controller.h"
#include "shell/root/reclaim_memory.h"

namespace Vornhold {

using namespace Engine;

void CMainMenuManager::OnCreate() {
    // What the game scene held has just been freed.
    ReclaimMemory();
    Init();
}

void CMainMenuManager::OnUpdate() {
    // The base screen ignores the back key, since nothing would be left beneath it.
    if (Input::WasPressed(Key::Back) && GetActualMenu() && GetActualMenuId() != baseMenuId) CloseCurrentMenu();
}

void CInGameMenuManager::OnCreate() {
    Init();
    for (auto* opened : {&OnFirstMenuOpend, &OnFirstPopupsOpen}) opened->Add([] { Game().SetPause(true); });
    // A popup can outlast the last menu and the reverse, so neither event lifts the pause
    // directly.
    for (auto* closed : {&OnAllMenusClosed, &OnAllPopupsClosed}) closed->Add([] { Game().ResumeIfIdle(); });
}

void CInGameMenuManager::OnStart() {
    packReward = Constant::Instance()->getReward();
    packPopup = GetPopup(static_cast<int>(EGameMenuId::Popup_HelpPack));
    PackTiming = Time::Now();
}

void CInGameMenuManager::OnUpdate() {
    if (!packReward || Game().paused() || Game().NonPauseMenuManager->IsInCrossMenu()) return;
    // With PackTiming 20 and an interval of 90, the popup waits until the time has passed 110.
    if (Time::Now() <= PackTiming + static_cast<float>(packInterval) || CurrentPopup() == packPopup) return;
    OpenPopup(EGameMenuId::Popup_HelpPack);
    Constant::Instance()->changeState(15);
}

void CNonPauseMenuManagerVH::OnCreate() {
    Init();
    OnFirstMenuOpend.Add([] { Game().SetPauseMovement(true); });
    OnAllMenusClosed.Add([] { Game().SetPauseMovement(false); });
}

}  // namespace Vornhold
