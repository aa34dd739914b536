#pragma once

#include "shell/menus/menu_managers.h"
#include "shell/menus/ui_hud.h"
#include "shell/root/game_controller.h"

namespace Vornhold {

/// Shows or hides a HUD object that goes with the held item. A lock is no obstacle, because the item is also chosen
/// while the world loads. Behind the cross menu or the chest screen, the change waits until that closes.
inline void ShowWithHeldItem(const Engine::SceneObject& hudObject, bool visible) {
    CUIHud& hud = *Game().hudMenu;
    const bool locked = hud.IsLocked(&hudObject);
    if (locked) hud.UnlockVisibility(&hudObject);
    hud.SetHudObject(&hudObject, visible, Game().NonPauseMenuManager->IsInNotPausedMenu());
    if (locked) hud.LockVisibility(&hudObject);
}

}  // namespace Vornhold
