#pragma once

#include "scenes/widgets/widgets.h"
#include "shell/menus/menu_managers.h"

/// What every screen of the main game is built with.
namespace Scenes {

/// Translated labels and click sounds.
Widgets::Hooks MainGameHooks();

/// Gives a menu or popup its opening and closing animation, and puts it under the manager.
void Enlist(KorvoEngine::CMenuManager& manager, KorvoEngine::CMenuBase& menu);

/// Makes `screen` the menu or popup with that id.
template <class Menu, class Id>
Menu& AddMenu(const Widgets::Node& screen, Vornhold::CTypedMenuManager<Id>& manager, Id id) {
    auto& menu = screen.Add<Menu>();
    if constexpr (!std::derived_from<Menu, KorvoEngine::CMenuPopup>)
        menu.id = id;
    else
        menu.Id = id;
    Enlist(manager, menu);
    return menu;
}

}  // namespace Scenes
