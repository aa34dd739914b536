/*
 * Builds the playable scene in one pass: services and the controller on a root object, then the
 * player object and the block world, then one canvas with its layers and the builders that fill
 * them. The controller is the meeting point: each step stores its results there as references, and
 * later steps read them back, so the order of the calls matters. The world comes before the canvas
 * because the player's builder takes the sprite cache from it. The HUD's children are collected
 * last, when the builders have added theirs.
 */
#include "scenes/main_game/game_scene.h"

#include "framework/core/countdowns.h"
#include "player/fps_controller.h"
#include "scenes/common/hud.h"
#include "scenes/main_game/shell_builders.h"
#include "scenes/shell/root_template.h"
#include "scenes/shell/shared_screens.h"
#include "scenes/world/level_generator_builder.h"
#include "scenes/world/world_builder.h"
#include "shell/menus/ui_hud.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/autosave_controller.h"
#include "shell/root/game_controller.h"
#include "worldgen/level_generator.h"

namespace Scenes {
namespace {

using namespace Vornhold;
using namespace Widgets;
using Engine::SceneObject;

constexpr Engine::Vector3 playerStart{0, 36, 0};

void AddBlockWorld(CGameController& game) {
    const BlockWorld blocks = BuildWorld(*game.playerTransform);
    game.world = blocks.world;
    game.chunkRecycler = blocks.chunkRecycler;
    game.spriteCache = blocks.spriteCache;
    game.levelGenerator = BuildLevelGenerator(blocks.world);
}

void AddCommercialBreak(const Node& layer) {
    const Node screen = layer.Dimmer("CommercialBreak");
    const Node body = screen.Window("Window", Translated("Break.Title"), 480, 300, false).body;
    screen.Add<CUICommercialBreak>().numberText = body.Label("Number", "3", Fill(), 96);
    screen.Hidden();
}

}  // namespace

// Dereferences the controller that BuildPlayer sets, so the day cycle and the game menus, built
// before it, cannot call this while they build.
void GameScene::KeepFromPlayer(const Widgets::Node& node) const {
    game.firstPersonController->touchController.uiObjectsToIgnore.push_back(node);
}

void BuildMainGame() {
    SceneObject& root = SceneObject::Create("GameController");
    AddSceneServices(root);
    auto& game = root.AddComponent<CGameController>();
    game.rateController = root.AddComponent<KorvoEngine::CRateController>();
    game.autosaveController = root.AddComponent<CAutosaveController>();
    game.autosaveController->autoSaveTimer = 30;

    SceneObject& player = SceneObject::Create("Player");
    player.tag = "Player";
    player.transform->SetPosition(playerStart);
    game.playerTransform = player.transform;
    AddBlockWorld(game);

    const Node canvas = MakeCanvas("Canvas", MainGameHooks());
    // Braced initializers run from left to right, so the groups are created in the order in which
    // they lie over each other, "Effects" at the back.
    const GameScene scene{game,
                          canvas.Group("Effects"),
                          canvas.Group("Hud"),
                          canvas.Group("Panels"),
                          canvas.Group("Notices"),
                          canvas.Group("Menus")};
    game.hudMenu = scene.hud.Add<CUIHud>();
    game.hudMenu->bannerBackground =
        scene.notices.Solid("Banner", Engine::Color::black, TopBand(0, 0).WithPivot(.5f, 1)).Hidden();
    game.NonPauseMenuManager = scene.panels.Add<CNonPauseMenuManagerVH>();
    game.menuManager = scene.menus.Add<CInGameMenuManager>();
    game.tooltipController = MakeTooltipStrip(canvas, Top(0, 132, 200, 48));
    AddCommercialBreak(canvas);
    game.loadingScreen = AddLoadingScreen(canvas);
    scene.hud.RoundButton("PauseButton", Icon::pause, TopRight(14, 12, 72, 72), Tone::Glass)
        .OnClick(*game.hudMenu, &CUIHud::ButtonPausaMenuAction);

    BuildDayCycle(scene);
    BuildGameMenus(scene);
    BuildPlayer(scene);
    BuildInventory(scene);
    BuildCreatures(scene);
    BuildRewards(scene);

    // Takes direct children only, and only those present now. A node added to the HUD layer later
    // would not be shown and hidden with the rest.
    for (const Engine::Transform* child : scene.hud.object->transform->Children())
        game.hudMenu->hudObjects.push_back(child->object);
}

}  // namespace Scenes
