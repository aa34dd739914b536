/*
 * Turns the parsed options into registered scenes and a starting point. Install must run first,
 * since OpenFirstScene loads what it registered. The start is a world, a named scene or the first
 * scene, in that order of precedence.
 */
#include "app/launch.h"

#include "app/desktop_host.h"
#include "engine/scene/scene.h"
#include "publisher/shell/localization_manager.h"
#include "scenes/main_game/game_scene.h"
#include "scenes/publisher/shell_scenes.h"
#include "scenes/raft/raft_scenes.h"
#include "scenes/shell/main_menu_scene.h"
#include "scenes/shell/root_template.h"
#include "shell/root/vornhold.h"
#include "tables/config_debug.h"

namespace Launcher {
namespace {

// The place in this list is the scene's index, so the first entry is the one that Load(0) opens.
// Each call builds a fresh list, which lets Install move the recipes out.
std::vector<Engine::SceneRecipe> AllScenes() {
    return {
        {"health", Scenes::BuildNotice},
        {"Select", Scenes::BuildGameSelect},
        {"MainMenu", Scenes::BuildMainMenu},
        {"MainGame", Scenes::BuildMainGame},
        {"Menu", Scenes::RaftGame::BuildMenuScene},
        {"Game", Scenes::RaftGame::BuildGameScene},
    };
}

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Engine::SceneRecipe& scene : AllScenes()) names.push_back(scene.name);
    return names;
}

void Install(const Options& options) {
    if (!options.debugSettings.empty()) Vornhold::CConfigDebug::Instance().OverrideFromFile(options.debugSettings);
    InstallPublisher(options.channel);
    Scenes::RegisterRootTemplate();
    Scenes::RegisterButtonPulse();
    for (Engine::SceneRecipe& scene : AllScenes()) Engine::Scene::Register(std::move(scene));
}

void OpenFirstScene(const Options& options) {
    using Vornhold::CVornhold;
    // The notice does this too, but the options may lead past it.
    LocalizationManager::StoreChannelLanguage();
    // Asking for the main game scene without a world falls back on the root's own worldName. The
    // game is loaded or created before its scene is asked for.
    if (!options.world.empty() || options.scene == CVornhold::mainGameSceneName) {
        CVornhold& root = *CVornhold::Instance();
        root.LoadOrCreateGame(options.world.empty() ? root.worldName : options.world);
        root.LoadGameScene();
    } else if (!options.scene.empty()) {
        Engine::Scene::Load(options.scene);
    } else {
        Engine::Scene::Load(0);
    }
}

}  // namespace Launcher
