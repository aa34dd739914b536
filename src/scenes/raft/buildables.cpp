#include "scenes/raft/buildables.h"

#include <fmt/format.h>

#include "engine/animation/model.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "raft/effects/world_effects.h"
#include "raft/items/item_use.h"
#include "raft/world/tree_system.h"
#include "scenes/raft/kit.h"
#include "scenes/raft/scenery.h"

namespace Scenes::RaftGame {

using namespace Engine;
using Raft::BuildUse;
using Raft::ItemType;
using enum Raft::ItemType;
namespace Layer = Raft::Layer;

namespace {

// Metres.
constexpr float half = tileSize / 2;
constexpr float wallTop = 2.85f, wallFace = .1f, doorSide = .65f, doorTop = 2.35f;

constexpr Bounds wallBox{{-half, deckTop, -wallFace}, {half, wallTop, wallFace}};
constexpr Bounds doorBox{{-doorSide, deckTop, -.06f}, {doorSide, doorTop, .06f}};
constexpr Bounds trunkBox{{-.12f, deckTop, -.12f}, {.12f, 1, .12f}};
constexpr Bounds potBox{{-.29f, 0, -.29f}, {.29f, .2f, .29f}};  // Its rim; it grows with the tree.

/// The names that missions and door turning compare. All other objects are named like their item.
constexpr std::pair<ItemType, std::string_view> knownNames[] = {
    {FLOOR, "Floor"},
    {WALL, "Wall"},
    {WALL_STONE, "wall_stone"},
    {WALL_METAL, "wall_metal"},
    {WALL_DIAMOND, "wall_diamond"},
    {PLANT, "Tree"},
    {DOOR, "Door"},
    {DOOR_WALL, "Door_Wall"},
    {WALL_DOOR_STONE, "Door_wall_stone"},
    {WALL_DOOR_METAL, "Door_wall_m"},
    {WALL_DOOR_DIAMOND, "Door_wall_d"},
};

/// These are used instead of mined.
constexpr std::pair<ItemType, std::string_view> stationTags[] = {
    {WORKBENCH, "Workbench"}, {FURNACE, "Furnace"}, {CAULDRON, "Cauldron"}, {BED, "Bed"}};

std::string NameOf(ItemType type) {
    for (const auto& [named, name] : knownNames)
        if (named == type) return std::string(name);
    return std::string(ToString(type));
}

const Model& ModelOf(ItemType type) {
    return ModelAt(fmt::format("Pieces/{}", ToString(type)));
}

bool HasDoorway(ItemType type) {
    return type == DOOR_WALL || type == WALL_DOOR_STONE || type == WALL_DOOR_METAL || type == WALL_DOOR_DIAMOND;
}

Bounds SolidBox(const BuildUse& use) {
    switch (use.snapLayer) {
        case Layer::floorSnap: return {{-half, -.25f, -half}, {half, deckTop, half}};
        case Layer::roofSnap: return {{-half, wallTop - tileSize, -half}, {half, deckTop, half}};
        case Layer::wallSnap: return wallBox;
        case Layer::doorSnap: return doorBox;
        default: return use.type == PLANT ? trunkBox : ModelOf(use.type).GetBounds();
    }
}

/// Smaller than the object, so that it stays clear of the neighbours that the object touches and of the deck.
Bounds GhostBox(const BuildUse& use) {
    const Bounds solid = SolidBox(use);
    const Vector3 margin = glm::min(Vector3(.15f), solid.Size() * .3f);
    return {solid.min + margin, solid.max - margin};
}

/// A place for another object. `aimBox` is what the player aims at to choose it.
void AddSnapPoint(SceneObject& owner, int layer, Vector3 position, const Bounds& aimBox, bool turned = false) {
    SceneObject& point = owner.AddChild("Snap", position);
    point.SetLayer(layer);
    AddTrigger(point, aimBox);
    if (!turned) return;
    point.tag = "North";
    point.transform->SetLocalEulerAngles({0, 90, 0});
}

constexpr Bounds tileAim{{-half, 0, -half}, {half, .05f, half}};

/// A floor or a roof takes another of its kind, and a wall, on each side.
void AddTileSnapPoints(SceneObject& tile, int layer) {
    for (const Vector3 side : {Axis::forward, Axis::back, Axis::right, Axis::left}) {
        AddSnapPoint(tile, layer, side * tileSize, tileAim);
        AddSnapPoint(tile, Layer::wallSnap, side * half, wallBox, side.x != 0);
    }
}

void BuildWall(SceneObject& wall, ItemType type) {
    if (HasDoorway(type)) {
        AddSnapPoint(wall, Layer::doorSnap, Axis::zero, wallBox);
        AddSolid(wall, {wallBox.min, {-doorSide, wallTop, wallFace}});
        AddSolid(wall, {{doorSide, deckTop, -wallFace}, wallBox.max});
        AddSolid(wall, {{-doorSide, doorTop, -wallFace}, {doorSide, wallTop, wallFace}});
    } else {
        AddSolid(wall, wallBox);
    }
    for (const float side : {-half, half}) AddSnapPoint(wall, Layer::roofSnap, {0, tileSize, side}, tileAim);
}

Template Banana() {
    return {"Banana", [](SceneObject& root) {
                root.tag = "Banana";
                ModelAt("Props/Banana").BuildOn(root);
                AddSphereTrigger(root, .4f);
            }};
}

void BuildTree(SceneObject& tree) {
    AddSolid(tree, potBox);  // What is built beside the tree must keep out of its pot too.
    const SceneObject& look = ModelOf(PLANT).AddTo(tree);
    for (int i = 0; i < 4; ++i)
        tree.AddChild("BananaPoint",
                      look.transform->FindDeep(fmt::format("Fruit{}", i))->Position() - tree.transform->Position());
    tree.AddComponent<Raft::TreeSystem>().bananaTemplate = Banana();
}

/// A halo about a camp fire's flames, turned to the player wherever they stand.
void AddGlow(SceneObject& hearth) {
    SceneObject& glow = hearth.AddChild("Glow", {0, .45f, 0});
    glow.transform->SetLocalScale(Vector3(1.8f));  // Metres.
    const auto material = Material::Unlit(Texture::SoftDisc(), {1, .5f, .15f, .3f}, BlendMode::Additive);
    material->twoSided = true;
    glow.AddComponent<MeshRenderer>().Set(Primitives::Quad(), material);
    glow.AddComponent<Raft::LightLook>();
}

/// A camp fire lights the raft. The stations' small fires are only details.
void LightFire(SceneObject& hearth, ItemType type) {
    ParticleSystem& flame = RaftScenery::AddFlame(hearth);
    if (type != BONFIRE) {
        hearth.transform->SetLocalScale(Vector3(.55f));
        return hearth.SetLayerRecursively(Layer::detail);
    }
    auto& flicker = hearth.AddComponent<Raft::TorchFlicker>();
    flicker.MainFlame = flame;
    flicker.TorchLight = hearth.AddChild("Light", {0, .9f, 0}).AddComponent<Light>();
    flicker.TorchLight->range = 8;
    flicker.IntensityLight = 1.2f;
    AddGlow(hearth);
}

void BuildObject(SceneObject& root, const BuildUse& use) {
    MakeMinable(root, use.type);
    for (const auto& [station, tag] : stationTags)
        if (station == use.type) root.tag = tag;

    if (use.snapLayer == Layer::wallSnap)
        BuildWall(root, use.type);
    else
        AddSolid(root, SolidBox(use));
    if (use.snapLayer == Layer::floorSnap || use.snapLayer == Layer::roofSnap) AddTileSnapPoints(root, use.snapLayer);

    if (use.type == PLANT) return BuildTree(root);
    ModelOf(use.type).BuildOn(root);
    if (const Transform* hearth = root.transform->FindDeep("Flame")) LightFire(*hearth->object, use.type);
}

void BuildGhost(SceneObject& root, const BuildUse& use) {
    root.SetLayer(Layer::unseen);
    AddTrigger(root, GhostBox(use));
    auto& preview = root.AddComponent<Raft::PreviewObject>();
    preview.green = Material::Unlit(nullptr, {.45f, 1, .5f, .55f}, BlendMode::Alpha);
    preview.red = Material::Unlit(nullptr, {1, .25f, .2f, .55f}, BlendMode::Alpha);
    preview.green->blendWritesDepth = preview.red->blendWritesDepth = true;
    preview.green->order = preview.red->order = 1;  // After the sea, which must show through.

    // The object's light and shade without its hues, which would muddy the signal colours.
    const auto mesh = ModelOf(use.type).MergedMesh()->Clone();
    std::vector<Color> shades = mesh->Colors();
    for (size_t i = 0; i < shades.size(); ++i) {
        const float light = Dot(mesh->Normals()[i], {.12f, .22f, .06f});
        const float shade = .45f + .2f * (shades[i].r + shades[i].g + shades[i].b) + light;
        shades[i] = {shade, shade, shade};
    }
    mesh->SetColors(shades);

    // A little larger, so that it shows over an object that stands in its place.
    SceneObject& look = root.AddChild("Look");
    look.transform->SetLocalScale(Vector3(1.02f));
    look.AddComponent<MeshRenderer>().Set(mesh, preview.red);
}

}  // namespace

void MakeMinable(SceneObject& object, ItemType yield) {
    object.tag = "Block";
    object.SetLayer(Layer::surface);
    object.AddComponent<Raft::Item>().itemType = yield;
}

std::vector<Raft::BuildObjects> Buildables() {
    std::vector<Raft::BuildObjects> objects(Raft::BuildUses().size());
    for (const BuildUse& use : Raft::BuildUses()) {
        const std::string name = NameOf(use.type);
        objects.at(use.object) = {.objectTemplate = {name, [use](SceneObject& root) { BuildObject(root, use); }},
                                  .name = name,
                                  .preview = {name + "Ghost", [use](SceneObject& root) { BuildGhost(root, use); }}};
    }
    return objects;
}

}  // namespace Scenes::RaftGame
