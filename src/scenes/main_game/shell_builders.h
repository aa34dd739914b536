#pragma once

#include "scenes/main_game/game_scene.h"

namespace Scenes {

/// Pause, death, rename, start help, help pack, and the menus shared with the main menu.
void BuildGameMenus(const GameScene& scene);

/// The sun, the sky, the weather, and the clock with its HUD text and night banner.
void BuildDayCycle(const GameScene& scene);

}  // namespace Scenes
