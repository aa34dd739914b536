#include "scenes/world/level_generator_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "world/chunks/world.h"
#include "worldgen/level_generator.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float kWallHeight = 4000.f;  ///< Metres, half of them below the ground: nobody flies over.
constexpr float kUnitSize = 10.f;      ///< Metres along the edge of an unscaled guide or ground plate.

BoxCollider& AddWall(SceneObject& parent, const char* name) {
    auto& wall = parent.AddChild(name).AddComponent<BoxCollider>();
    // One metre thick, it ends flush with the last block.
    wall.SetSize({1.f, kWallHeight, 1.f});
    return wall;
}

void AddGuide(SceneObject& parent, const char* name, Vector3 size, Color color) {
    const auto material = Material::Unlit(nullptr, color, BlendMode::Alpha);
    material->fog = false;
    parent.AddChild(name).AddComponent<MeshRenderer>().Set(Primitives::Cube(size), material);
}

SceneObject& AddEditorHelpers(SceneObject& parent) {
    SceneObject& helpers = parent.AddChild("EditorHelpers");
    AddGuide(helpers, "Origin", {0.12f, 24.f, 0.12f}, {1.f, 0.9f, 0.2f, 0.8f});
    AddGuide(helpers, "AxisX", Vector3(kUnitSize), {1.f, 0.25f, 0.2f, 0.2f});
    AddGuide(helpers, "AxisZ", Vector3(kUnitSize), {0.2f, 0.45f, 1.f, 0.2f});
    helpers.SetActive(false);
    return helpers;
}

/// Lies under the lowest layer, so that digging through an editor map does not end in a fall.
SceneObject& AddGroundPlate(SceneObject& parent) {
    SceneObject& plate = parent.AddChild("GroundCollider", {0.f, -0.51f, 0.f});
    auto& collider = plate.AddComponent<BoxCollider>();
    collider.SetSize({kUnitSize, 1.f, kUnitSize});
    collider.SetCenter({0.f, -0.5f, 0.f});
    plate.AddComponent<MeshRenderer>().Set(Primitives::Plane(Vector2(kUnitSize)),
                                           Material::Lit(nullptr, {0.3f, 0.32f, 0.36f, 1.f}));
    return plate;
}

}  // namespace

Vornhold::CLevelGenerator& BuildLevelGenerator(Vornhold::CWorld& world) {
    SceneObject& object = SceneObject::Create("LevelGenerator");
    auto& generator = object.AddComponent<Vornhold::CLevelGenerator>();
    generator.world = &world;
    generator.editorHelpers = &AddEditorHelpers(object);
    generator.groundCollider = &AddGroundPlate(object);
    generator.northCollider = &AddWall(object, "NorthBorder");
    generator.southCollider = &AddWall(object, "SouthBorder");
    generator.eastCollider = &AddWall(object, "EastBorder");
    generator.westCollider = &AddWall(object, "WestBorder");
    // Until a loaded world brings limits of its own, the walls must not stand where the player starts.
    generator.ComputeBorders();
    return generator;
}

}  // namespace Scenes
