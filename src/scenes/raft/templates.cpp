/*
 * Fills empty objects with what the raft game spawns: boxes, the plane, flares, weather, ore,
 * chests and creatures. Each public function returns a name paired with a builder, and models and
 * components are added when that builder runs on a root object. Some templates carry others inside
 * them: the plane holds the air box and the shark holds its carcass. The creatures share one
 * animator set-up and one health bar, both tied to the Fighter of their AI component.
 */
#include "scenes/raft/templates.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "raft/effects/ui_effects.h"
#include "raft/effects/world_effects.h"
#include "raft/loot/air_drop.h"
#include "raft/loot/box_items.h"
#include "raft/player/flare_gun.h"
#include "raft/world/creatures.h"
#include "raft/world/treasure.h"
#include "scenes/raft/buildables.h"
#include "scenes/raft/kit.h"
#include "scenes/raft/scenery.h"

namespace Scenes::RaftGame::Templates {

using namespace Engine;
using namespace Widgets;

namespace {

Bounds Cube(float side) {
    return Bounds::FromCenter(Axis::zero, Vector3(side));
}

/// A sound that comes from its object, at full volume within `nearby` metres.
AudioSource& AddPlacedSound(SceneObject& object, std::string_view path, float nearby, bool loop = false) {
    // A blend of 1 makes the sound fully positional, which is what gives minDistance its effect.
    AudioSource& source = AddSound(object, path, loop);
    source.spatialBlend = 1;
    source.minDistance = nearby;
    return source;
}

void BuildDriftingBox(SceneObject& root) {
    root.tag = "Box";
    ModelAt("Props/Box").BuildOn(root);
    AddTrigger(root, Cube(1.4f));  // Twice its size: aiming a hook with a thumb is hard enough.
    root.AddComponent<Raft::BoxItems>().height = .08f;
}

void BuildAirBox(SceneObject& root) {
    root.tag = "BoxAir";
    ModelAt("Props/AirBox").BuildOn(root);
    root.AddComponent<Raft::BoxItems>().isAir = true;
    auto& box = root.AddComponent<Raft::BoxAir>();
    box.col = AddSolid(root, Bounds::FromCenter({0, .15f, 0}, {1.2f, 1, 1.2f}));
    // FindDeep can find the parachute since the model was built on the root above. The result is
    // used at once, so the air box model must keep a node named "Parachute".
    box.parachute = root.transform->FindDeep("Parachute")->object;
    box.rb = root.AddComponent<Rigidbody>();
    // The fall settles where drag times speed equals gravity: 9.81 / 2.2 is about 4.46. Halving
    // the drag would double the speed.
    box.rb->drag = 2.2f;  // It sinks at about 4.5 m/s.
    box.rb->freezeRotation = box.rb->interpolate = true;
}

void BuildPlane(SceneObject& root) {
    root.AddChild("DropPoint", {0, -2, 0});
    const Model& model = ModelAt("Props/Plane");
    PlayClip(model.AddTo(root), model, "Fly");
    AddSphereTrigger(root, 11);  // A flare only has to come near enough for the pilot to see it.
    auto& plane = root.AddComponent<Raft::AirPlane>();
    plane.speed = 11;
    // This stores the template alone; no box exists until something spawns one from it.
    plane.box = AirBox();
    plane.source = AddPlacedSound(root, "Raft/Plane", 35, true);
}

void BuildFlare(SceneObject& root) {
    root.tag = "FlareBullet";
    AddSphereTrigger(root, .3f);
    auto& body = root.AddComponent<Rigidbody>();
    body.mass = .5f;  // It leaves at 80 m/s and climbs to about 90 m.
    // Without drag the same shot would climb 80² / (2 × 9.81), about 326 m. Speed and drag
    // together give the 90 m, so changing either one moves the peak.
    body.drag = .55f;
    body.freezeRotation = body.interpolate = true;

    auto& flare = root.AddComponent<Raft::FlareBullet>();
    flare.flarelight = root.AddComponent<Light>();
    flare.flarelight->color = {1, .3f, .2f};
    flare.flarelight->range = 30;
    flare.flaresound = AddPlacedSound(root, "Raft/FlareBurning", 12, true);
    // The clip is read back from the source, so the source has to be added first.
    flare.flareBurningSound = flare.flaresound->clip;
    flare.smoke = RaftScenery::AddFlareSmoke(root);
}

// The fighter gets two handles: the whole canvas, and the red bar inside it that shows the health.
// The canvas is a child of the root, `height` above its origin, so it travels with the creature.
void AddHealthBar(SceneObject& root, Raft::Fighter& fighter, float height) {
    const Node canvas = MakeWorldCanvas(root, "HealthBar", {160, 26}, 1);
    canvas.object->transform->SetLocalPosition({0, height, 0});
    fighter.healthImg = canvas;
    fighter.health = canvas.Bar("Bar", Fill(), Palette::red);
}

/// A controller that starts in `rest` and returns there after each bite.
std::shared_ptr<AnimatorController> BiterController(const Model& model, const std::string& rest) {
    auto controller = std::make_shared<AnimatorController>();
    // The rest state has to be added first, because BuildAnimal picks it up as `states.front()` to
    // extend it.
    controller->AddState(rest, model.Clip(rest));
    controller->AddState("Attack", model.Clip("Attack")).To(rest).AfterExitTime();
    // Unlike Attack, Death gets no transition back to rest. Both are entered from whatever state
    // is playing, by a trigger with the state's own name.
    controller->AddState("Death", model.Clip("Death"));
    controller->AnyStateTo("Attack").OnTrigger("Attack");
    controller->AnyStateTo("Death").OnTrigger("Death");
    return controller;
}

// What is left of a shark: the model with its death clip and a slight bob. It has no tag, collider
// or Fighter, so it is a plain prop and not a second shark.
void BuildCarcass(SceneObject& root) {
    const Model& model = ModelAt("Creatures/Shark");
    PlayClip(model.AddTo(root), model, "Death");
    root.AddComponent<Raft::UpAndDown>().height = .01f;
}

void BuildShark(SceneObject& root) {
    root.tag = "Enemy";
    const Model& model = ModelAt("Creatures/Shark");
    // In three parts: a blow cannot hit the collider that it starts in, and the jaws come that close to the eyes.
    for (const float z : {-1.f, 0.f, 1.f}) AddTrigger(root, Bounds::FromCenter({0, 0, z}, {1.3f, 1.3f, 1}));
    auto& shark = root.AddComponent<Raft::SharkAI>();
    shark.speed = 3.2f;  // A swimmer is faster.
    shark.dieSharkTemplate = {"DeadShark", BuildCarcass};
    shark.fighter.maxHealth = 100;
    // The animator goes on the object that AddTo returns, beside the model's parts, while the AI,
    // the tag and the triggers stay on the root.
    shark.fighter.anim = model.AddTo(root).AddComponent<Animator>();
    shark.fighter.anim->SetController(BiterController(model, "Swim"));
    AddHealthBar(root, shark.fighter, 1.3f);
}

// Shared by the boar and the crab. The model is looked up by the root's name, so a template named
// "Boar" needs "Creatures/Boar", and renaming a template means renaming its model too.
void BuildAnimal(SceneObject& root, float health, float speed) {
    root.tag = "Animal";
    const Model& model = ModelAt("Creatures/" + root.name);
    // Given by its lowest and highest corners: the box stands on the root's origin, from 0 to 1.1
    // m up.
    AddTrigger(root, {{-.7f, 0, -.7f}, {.7f, 1.1f, .7f}});
    auto& agent = root.AddComponent<NavAgent>();
    agent.speed = speed;
    agent.stoppingDistance = 2;

    const auto controller = BiterController(model, "Idle");
    // Transitions name their target, so this one can lead to "Walk" before that state is added.
    // Idle and Run are joined through Walk alone: with both flags set the animal goes Idle, Walk,
    // Run, and with both cleared it comes back the same way.
    controller->states.front().To("Walk").WhenBool("isWalk");
    AnimatorState& walk = controller->AddState("Walk", model.Clip("Walk"));
    walk.To("Run").WhenBool("isWalkAttack");
    walk.To("Idle").WhenBool("isWalk", false);
    controller->AddState("Run", model.Clip("Run")).To("Walk").WhenBool("isWalkAttack", false);

    auto& animal = root.AddComponent<Raft::EnemyAI>();
    animal.fighter.maxHealth = health;
    animal.fighter.anim = model.AddTo(root).AddComponent<Animator>();
    animal.fighter.anim->SetController(controller);
    AddHealthBar(root, animal.fighter, 1.35f);
}

}  // namespace

Template DriftingBox() {
    return {"Box", BuildDriftingBox};
}

Template AirBox() {
    return {"AirBox", BuildAirBox};
}

Template Splash() {
    return {"Splash", [](SceneObject& root) {
                RaftScenery::AddSplash(root);
                AddPlacedSound(root, "Raft/Splash", 3).playOnEnable = true;
            }};
}

Template Plane() {
    return {"Plane", BuildPlane};
}

Template Flare() {
    return {"Flare", BuildFlare};
}

Template MuzzleFlash() {
    return {"MuzzleFlash", [](SceneObject& root) {
                RaftScenery::AddMuzzleFlash(root);
                // The removal is scheduled as the flash is built, so whoever spawns it need not
                // clean up after a second.
                root.Destroy(1);
            }};
}

Template Lightning(int variant) {
    return {"Lightning", [variant](SceneObject& root) {
                RaftScenery::AddLightning(root, variant);
                // The thunder outlasts the flash.
                SceneObject& thunder = SceneObject::Create("Thunder");
                // Not a placed sound: unlike the splash, the thunder is given no position to fade
                // from.
                AudioSource& source = AddSound(thunder, "Raft/Thunder");
                source.playOnEnable = true;
                source.volume = .6f;
                // Variants 0, 1 and 2 play at .85, 1 and 1.15, so one clip serves for three claps.
                source.pitch = .85f + .15f * static_cast<float>(variant);
                // Pitch changes the playing time, so the length is divided by it: a 6 s clip lasts
                // about 7.1 s at .85 and 5.2 s at 1.15. The plain length would cut the lowest clap
                // short.
                thunder.Destroy(source.clip->Length() / source.pitch);
            }};
}

Template Bubble() {
    return {"Bubble", [](SceneObject& root) {
                Node(root).Itself().Picture("", "Raft/UI/Bubble", BottomLeft(0, 0, 52, 52)).Add<Raft::Bubble>();
            }};
}

Template Ore(Raft::ItemType yield) {
    // `yield` is captured by value because the builder runs after Ore has returned. It sets both
    // what is mined and which model is shown, so an item type used here needs a model under
    // "Ores/" with the name ToString gives it.
    return {"Ore", [yield](SceneObject& root) {
                MakeMinable(root, yield);
                ModelAt(fmt::format("Ores/{}", ToString(yield))).BuildOn(root);
                AddSolid(root, Cube(1));
            }};
}

Template Seaweed() {
    return {"Seaweed", [](SceneObject& root) {
                root.tag = "Seaweed";
                const Model& model = ModelAt("Props/Seaweed");
                PlayClip(model.AddTo(root), model, "Idle");
                AddTrigger(root, {{-.5f, 0, -.5f}, {.5f, 1.6f, .5f}});
            }};
}

Template LootChest() {
    return {"LootChest", [](SceneObject& root) {
                root.tag = "Chest";
                const Model& model = ModelAt("Props/LootChest");
                model.BuildOn(root);
                // Taken from the model's own bounds, so a resized chest keeps a fitting collider.
                AddSolid(root, model.GetBounds());
            }};
}

Template TreasureChest() {
    return {"TreasureChest", [](SceneObject& root) {
                const Model& model = ModelAt("Props/TreasureChest");
                // The solid part belongs to the model's object, and the wider trigger to the root,
                // where the Chest component is.
                AddSolid(model.AddTo(root), model.GetBounds());
                AddSphereTrigger(root, 1.8f);
                root.AddComponent<Raft::Chest>();
            }};
}

Template TreasureKey() {
    return {"Key", [](SceneObject& root) {
                const Model& model = ModelAt("Props/Key");
                PlayClip(model.AddTo(root), model, "Idle");
                AddTrigger(root, {{-.7f, 0, -.7f}, {.7f, 1.6f, .7f}});
                root.AddComponent<Raft::Key>();
                root.AddComponent<Raft::ChestKey>();
            }};
}

Template Shark() {
    return {"Shark", BuildShark};
}

Template Boar() {
    // Health, then speed.
    return {"Boar", [](SceneObject& root) { BuildAnimal(root, 60, 3); }};
}

Template Crab() {
    return {"Crab", [](SceneObject& root) { BuildAnimal(root, 40, 2.2f); }};
}

}  // namespace Scenes::RaftGame::Templates
