#pragma once

#include "scenes/widgets/widgets.h"

namespace Vornhold {
class CGameController;
}

namespace Scenes {

/// The scene "MainGame" while it is being built. Each builder adds its share and sets its references on the controller.
///
/// The HUD is laid out for a canvas 1280 wide and at least 550 high:
///
///     vitals, "+50"        compass           clock, pause
///     pickup toasts       target bar         reward offers
///                          tooltip
///                         crosshair          rotate buttons
///     stick           bottom bar, backpack             jump
struct GameScene {
    Vornhold::CGameController& game;

    // Full-screen layers of the one canvas, from back to front.
    Widgets::Node effects;  ///< Tints and flashes over the picture.
    Widgets::Node hud;      ///< Every child is registered with `CUIHud`, which shows and hides it as a whole.
    Widgets::Node panels;   ///< Carries the non-pausing menu manager; the cross menu and the chest screen.
    Widgets::Node notices;  ///< What stays in sight whatever the HUD does: toasts, tooltips, the night banner.
    Widgets::Node menus;    ///< Carries the pausing menu manager; its menus and popups.

    /// Touches that begin on the node neither turn the view nor use the hand. The player must have been built.
    void KeepFromPlayer(const Widgets::Node& node) const;
};

/// Gives the object of `game.playerTransform` its controller, camera and hand, and adds their share of the HUD.
void BuildPlayer(const GameScene& scene);

/// The bottom bar, the cross menu with its tabs, the chest screen and the pickup toasts.
void BuildInventory(const GameScene& scene);

/// The creature population.
void BuildCreatures(const GameScene& scene);

/// The offers, the reward popups and the reward points.
void BuildRewards(const GameScene& scene);

/// Builds the whole scene: the controller, the layers and the block world first, then the four above in that order.
void BuildMainGame();

}  // namespace Scenes
