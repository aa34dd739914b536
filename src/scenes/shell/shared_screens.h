#pragma once

#include "scenes/shell/shell_widgets.h"

namespace Vornhold {
class CUILoadingScreen;
}

/// The screens that the main menu and the game have in common.
namespace Scenes {

/// The options, the list of worlds with its dialog, and the rate popup.
void AddSharedMenus(const Widgets::Node& layer, Vornhold::CMenuManagerVH& manager);

/// It starts hidden.
Vornhold::CUILoadingScreen& AddLoadingScreen(const Widgets::Node& layer);

}  // namespace Scenes
