#include "app/launch.h"

#include "app/desktop_host.h"
#include "engine/scene/scene.h"
#include "tables/config_debug.h"

namespace Launcher {
namespace {

std::vector<Engine::SceneRecipe> AllScenes() {
    return {};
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
    for (Engine::SceneRecipe& scene : AllScenes()) Engine::Scene::Register(std::move(scene));
}

void OpenFirstScene(const Options& options) {
    if (options.scene.empty())
        Engine::Scene::Load(0);
    else
        Engine::Scene::Load(options.scene);
}

}  // namespace Launcher
