#include "creatures/npc_manager.h"
#include "scenes/creatures/creature_templates.h"
#include "scenes/main_game/game_scene.h"
#include "shell/root/game_controller.h"

namespace Scenes {

void BuildCreatures(const GameScene& scene) {
    using enum Vornhold::EBlockType;

    Engine::SceneObject& object = Engine::SceneObject::Create("Creatures");
    auto& manager = object.AddComponent<Vornhold::CNpcManager>();
    manager.spawningTimer = 90.f;  // Any faster, and animals fill the limit and leave no room for the waves.
    manager.spawningBlocks = {Grass, Ground, Sand, SnowGround};
    manager.poolManager.templates = CreatureTemplates();
    manager.poolManager.poolHolder = object.transform;
    scene.game.npcManager = manager;
}

}  // namespace Scenes
