/*
 * Fits the widgets to the main game, with its click sound in the hooks, and sorts menus from
 * popups by their dynamic type when they are enlisted.
 */
#include "scenes/shell/shell_widgets.h"

#include "scenes/common/menus.h"
#include "shell/audio/sound_assets.h"

namespace Scenes {

Widgets::Hooks MainGameHooks() {
    return GameHooks<Vornhold::CUISound>();
}

void Enlist(KorvoEngine::CMenuManager& manager, KorvoEngine::CMenuBase& menu) {
    menu.overrideController = MenuAnimation();
    if (auto* popup = dynamic_cast<KorvoEngine::CMenuPopup*>(&menu))
        manager.popups.push_back(popup);
    else
        manager.menus.push_back(menu);
}

}  // namespace Scenes
