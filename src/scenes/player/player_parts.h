#pragma once

#include "player/hand/hand_picker.h"
#include "player/player_manager.h"
#include "scenes/main_game/game_scene.h"

/// The steps of `BuildPlayer`.
namespace Scenes {

/// Gives the hand its tools and weapons, in an object "Weapons" under the camera, and the arrows.
void BuildHeldWeapons(Vornhold::CHandPicker& hand);

/// Gives the hand its debris and blood.
void BuildHitEffects(Vornhold::CHandPicker& hand);

/// The player's share of the HUD. The controller's references to the player must be set.
void BuildPlayerHud(const GameScene& scene);

}  // namespace Scenes
