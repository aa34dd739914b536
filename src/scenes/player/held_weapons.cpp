// The tools and weapons in the player's hand, the arrows, and what flies off a hit.

#include "creatures/animations.h"
#include "engine/animation/model.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "player/combat/blood_particle_manager.h"
#include "player/combat/object_arrow.h"
#include "player/combat/weapon.h"
#include "player/hand/hand_item_controller.h"
#include "scenes/player/player_parts.h"
#include "world/meshing/in_hand_chunk.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;

/// In the order of `CHandItemController::EModel`.
constexpr std::array modelNames{"Axe", "Bow", "Hammer", "Knife", "PickAxe", "Shovel", "Spear", "Sword"};
// The position in this list is the material's index everywhere below: in the tile table and in the
// weapons of each kind.
constexpr std::array materialNames{"Stone", "Iron", "Gold", "Diamond"};
// Gold, at index 2, takes tile {2, 0}: the column is the index, and the row stays 0.
constexpr PerMaterial<Vector2> materialTiles{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};

std::shared_ptr<Model> LoadModel(const std::string& name) {
    return Resources::Load<Model>("Models/Player/" + name);
}

/// Standing and walking give way to each other. A use starts from anywhere, even from its own end.
std::shared_ptr<AnimatorController> MakeController(const Model& model) {
    constexpr float gaitFade = .2f, useFade = .04f;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", model.Clip("Idle")).To("Run").OnTrigger(Animations::Run).Fade(gaitFade);
    controller->AddState("Run", model.Clip("Run")).To("Idle").OnTrigger(Animations::Idle).Fade(gaitFade);

    const std::pair<const char*, AnimatorId> uses[] = {{"Swing", Animations::Swing},
                                                       {"Attack", Animations::Attack},
                                                       {"Dig", Animations::Dig},
                                                       {Animations::ShootS, Animations::StartShoot}};
    // A state is named after its clip, so the same string finds the clip and starts the state.
    for (const auto& [state, trigger] : uses) {
        // A model lists its uses by the clips it has. Without this check a state would be asked
        // for with a clip that is missing, and the trigger would lead to it.
        if (!model.HasClip(state)) continue;
        controller->AddState(state, model.Clip(state)).To("Idle").AfterExitTime();
        controller->AnyStateTo(state).OnTrigger(trigger).Fade(useFade).Restart();
    }
    return controller;
}

/// An inactive instance that is drawn in front of the world.
SceneObject& AddOverlayModel(SceneObject& holder, const std::string& name, const Model& model) {
    constexpr float brightness = 1.2f;  // The side that the player sees is mostly in shade.
    SceneObject& object = holder.AddChild(name);
    model.BuildOn(object);
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        for (std::shared_ptr<Material>& material : renderer->materials) {
            // The changes go to a copy, so that other holders of the same material keep their fog,
            // depth and brightness. The loop variable is a reference because the renderer's own
            // entry has to be replaced.
            material = material->Clone();
            material->overlay = true;
            material->fog = false;
            material->color = {brightness, brightness, brightness};
        }
    }
    object.SetActive(false);
    return object;
}

// Each instance gets its own controller and animator. The carrying arm skips this step and uses
// the overlay model alone.
SceneObject& AddHeldModel(SceneObject& holder, const std::string& name, const Model& model) {
    SceneObject& object = AddOverlayModel(holder, name, model);
    object.AddComponent<Animator>().SetController(MakeController(model));
    return object;
}

// The result of the search is dereferenced at once, so the model must contain a node of this name,
// with a renderer on it.
MeshRenderer& PartOf(const SceneObject& model, std::string_view node) {
    return model.transform->FindDeep(node)->object->Require<MeshRenderer>();
}

// Makes one instance of the same model for each material. They differ in the tile that their
// "Tool" part is given, and the slot in the kind's weapons is the material's index.
void AddTool(CWeaponController& kind, const Model& model, CHandPicker& hand) {
    kind.transform->SetLocalPosition({.17f, -.11f, .1f});  // Clear of the middle of the view, where the player aims.
    for (size_t material = 0; material < materialNames.size(); ++material) {
        SceneObject& object = AddHeldModel(*kind.object, materialNames[material], model);
        auto& weapon = object.AddComponent<CWeapon>();
        weapon.handPicker = hand;
        weapon.meshFilter = PartOf(object, "Tool");
        weapon.offsetUV = materialTiles[material];
        kind.weapons[material] = object;
    }
}

// Unlike a tool, the bow has a single instance for all materials. It receives the whole table of
// tiles, once for the bow and once for the arrow, instead of one tile.
void AddBow(CWeaponController& kind, const Model& model, CHandPicker& hand) {
    SceneObject& object = AddHeldModel(*kind.object, "Model", model);
    auto& bow = object.AddComponent<CWeapon2>();
    bow.handPicker = hand;
    bow.meshRenderer = PartOf(object, "Tool");
    bow.meshFilter2 = PartOf(object, "Arrow");
    bow.offsetUV = bow.offsetUV2 = materialTiles;
    // Every material's slot names the same object, so a lookup by material works as it does for
    // tools, but switching one slot off switches off all of them.
    kind.weapons.fill(object);
    // Reads the hand's weapon controller, which must therefore be set before the first kind is
    // built.
    hand.handWeapon->weaponArrow = bow.meshFilter2->object;
}

void BuildArrow(SceneObject& root) {
    constexpr float scale = 1.4f;  // Larger than on the bow, to be followed in flight.
    root.SetLayer(Layers::Number("Projectile"));
    SceneObject& model = LoadModel("Arrow")->AddTo(root);
    // The scale is on the model's child object alone, so the collider on the root keeps the size
    // given below.
    model.transform->SetLocalScale(Vector3(scale));

    auto& arrow = root.AddComponent<CObjectArrow>();
    arrow.meshFilter = model.Require<MeshRenderer>();
    auto& box = root.AddComponent<BoxCollider>();
    box.SetSize(Vector3(.06f));
    // The shift is half of the box's size of .06, which puts its front face at the root's origin
    // and its back face .06 behind it.
    box.SetCenter(Axis::back * .03f);
    arrow.col = box;
    arrow.body = root.AddComponent<Rigidbody>();
    // Contacts cannot make the arrow tumble, and interpolation smooths its flight between physics
    // steps.
    arrow.body->freezeRotation = true;
    arrow.body->interpolate = true;
}

/// A single burst of squares that fall, and are gone by the end of its duration.
ParticleSystem& AddBurst(SceneObject& object, int count) {
    auto& burst = object.AddComponent<ParticleSystem>();
    // Nothing plays by itself: whoever owns the burst has to start it for each hit.
    burst.loop = burst.playOnEnable = false;
    burst.rate = 0;
    burst.burst = count;
    burst.duration = .7f;
    burst.lifetime = {.35f, burst.duration};
    burst.acceleration = Physics::Gravity;
    burst.rotation = {0, 360};
    burst.spin = {-240, 240};
    burst.endSize = .4f;
    burst.SetMaterial(Material::Lit());
    return burst;
}

Template BloodTemplate(EParticleType type, int drops, float speed) {
    // Captures by value, because the template keeps this function and runs it after the parameters
    // are gone.
    const auto build = [=](SceneObject& root) {
        auto& id = root.AddComponent<CBloodParticlePoolId>();
        id.poolId = type;
        id.poolSize = 3;
        ParticleSystem& splash = AddBurst(root, drops);
        splash.radius = .1f;
        // The slowest drops have a third of the top speed: a speed of 4 gives 1.33 to 4, and 2.6
        // gives about .87 to 2.6.
        splash.speed = {speed / 3, speed};
        splash.size = {.05f, .11f};
        splash.color = Color::Hex(0xE0241C);
        splash.otherColor = Color::Hex(0x8E0F12);
    };
    return {"Blood", build};
}

}  // namespace

// Needs the hand's block view and blood manager to be set already, since both are used below.
// BuildHitEffects must therefore run first.
void BuildHeldWeapons(CHandPicker& hand) {
    SceneObject& holder = hand.object->AddChild("Weapons");
    auto& items = holder.AddComponent<CHandItemController>();
    // Set before the loop, because AddBow reaches the controller through the hand.
    hand.handWeapon = items;

    for (size_t i = 0; i < modelNames.size(); ++i) {
        // The index serves as the enum value, so "Bow" must stay at the position of
        // CHandItemController::Bow. That one entry goes to AddBow and the others go to AddTool.
        auto& kind = holder.AddChild(modelNames[i]).AddComponent<CWeaponController>();
        (i == CHandItemController::Bow ? AddBow : AddTool)(kind, *LoadModel(modelNames[i]), hand);
        // Switches off the parent of the instances, which are inactive themselves. To be seen, a
        // weapon needs both its kind and its own object active.
        kind.object->SetActive(false);
        items.weaponsControllers[i] = kind;
    }

    hand.handChunk->armObject = AddOverlayModel(*hand.handChunk->object, "Arm", *LoadModel("Carrier"));

    // An object apart from the hand, so that it does not move and turn with the camera.
    items.container = SceneObject::Create("Arrows").transform;
    items.arrowTemplate = {"Arrow", BuildArrow};
    items.arrowForce = 30;
    items.bloodParticleManager = hand.bloodParticleManager;
    // Tilted up, so that a shot falls back onto the crosshair about eight metres away.
    items.arrowPos = hand.object->AddChild("ArrowPos", {.04f, -.05f, .2f}).transform;
    // The small turn to the left makes up for the start .04 to the right of the eye: .04 /
    // tan(.3°) is about 7.6, so the path crosses the middle of the view near the same eight
    // metres.
    items.arrowPos->SetLocalEulerAngles({-2.8f, -.3f, 0});
}

void BuildHitEffects(CHandPicker& hand) {
    ParticleSystem& debris = AddBurst(SceneObject::Create("Debris"), 26);
    debris.radius = .7f;
    debris.speed = {1.2f, 3.2f};
    debris.size = {.09f, .2f};
    // Transparent texels are dropped, so a texture with holes gives pieces with holes instead of
    // full squares.
    debris.GetMaterial()->alphaTest = true;
    hand.blockParticleEmitter = debris;

    auto& blood = SceneObject::Create("Blood").AddComponent<CBloodParticleManager>();
    blood.poolManager.poolHolder = blood.transform;
    // Both templates carry the same object name. What tells them apart is the poolId that each one
    // writes on its instances.
    blood.poolManager.templates = {BloodTemplate(EParticleType::Blood, 36, 4),
                                   BloodTemplate(EParticleType::BloodSmall, 14, 2.6f)};
    hand.bloodParticleManager = blood;
}

}  // namespace Scenes
