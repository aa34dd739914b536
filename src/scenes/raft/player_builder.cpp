/*
 * Equips the player's object with a body, a camera, animated hands, item templates, the hook and
 * the attack. The steps share the Game object and the hands' animator, whose model is searched by
 * node name for weapons and attachment points. BuildItems and BuildHook fill the attack's weapon
 * slots, and BuildAttack then switches all of them off, so it has to run last. A renamed node in
 * the hands model breaks these lookups.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "raft/menu/settings.h"
#include "raft/player/flare_gun.h"
#include "scenes/raft/buildables.h"
#include "scenes/raft/game_parts.h"
#include "scenes/raft/templates.h"

namespace Scenes::RaftGame {

using namespace Engine;

namespace {

// Metres. The rules judge swimming by the height of the player's origin, which lies low in the body: so a swimmer's
// eyes go under just when the air runs out, and a jump from the water clears the deck.
constexpr float feetBelowOrigin = .55f, eyesAboveOrigin = 1.13f, bodyHeight = 1.9f;

// As many slots as there are item kinds; the backpack panel takes its number of tiles from this.
constexpr int backpackSlots = Raft::itemTypeCount;

/// Plays one of the attack's clips when its state of the hands begins.
struct SoundCue : StateBehaviour {
    int clip;

    explicit SoundCue(int clip) : clip(clip) {}
    void OnStateEnter(Animator& hands) override {
        // The attack is looked up when the state begins, not when the cue is made: BuildHands runs
        // before BuildAttack has set the clips, so the cue can hold no more than a number.
        hands.object->GetComponentInParent<Raft::PlayerAttack>()->PlaySound(clip);
    }
};

void BuildBody(Game& game) {
    game.player.tag = "Player";
    game.player.SetLayer(Raft::Layer::player);
    // Puts the soles .02 above the deck, so the capsule does not start inside the floor.
    game.player.transform->SetPosition({1.5f, deckTop + feetBelowOrigin + .02f, -2.5f});
    auto& body = game.player.AddComponent<CharacterController>();
    body.SetRadius(.35f);
    body.SetHeight(bodyHeight);
    // The centre lies at .95 - .55 = .4, so the capsule reaches from .55 below the origin to 1.35
    // above it. The eyes at 1.13 stay .22 below its top.
    body.SetCenter({0, bodyHeight / 2 - feetBelowOrigin, 0});
    body.stepOffset = .4f;

    game.player.AddComponent<AudioSource>();
    for (int i = 1; i <= 4; ++i) game.controller.m_FootstepSounds.push_back(Sound(fmt::format("Steps/Wood{}", i)));
    game.controller.m_JumpSound = Sound("Player/Jump");
    game.controller.m_LandSound = Sound("Player/Land");
}

void BuildCamera(Game& game) {
    game.head.tag = "MainCamera";
    game.head.transform->SetLocalPosition({0, eyesAboveOrigin, 0});
    game.head.transform->SetLocalEulerAngles({8, 0, 0});
    auto& camera = game.head.AddComponent<Camera>();
    game.head.AddComponent<AudioListener>();
    game.head.AddComponent<Bloom>().SetEnabled(false);
    game.head.AddComponent<Raft::CullDist>();
    game.clock.mainCamera = game.sleep.mainCamera = camera;
    game.building.cam = game.hook.cam = game.head.transform;
}

Animator& BuildHands(Game& game) {
    const Model& model = ModelAt("Hands");
    SceneObject& hands = model.AddTo(game.head);
    for (Renderer* renderer : hands.GetComponentsInChildren<Renderer>()) {
        for (auto& material : renderer->materials) {
            // The model's materials may be shared, so each renderer gets its own copy before the
            // overlay flag is set. Otherwise other users of the same material would change too.
            material = material->Clone();
            material->overlay = true;
        }
    }

    auto controller = std::make_shared<AnimatorController>();
    // Attack and Throw both lead back to Idle when their clip ends; if isWalk is still set, Idle
    // passes on to Walk. States are linked by name, some before they are added, so the spelling
    // must match.
    controller->AddState("Idle", model.Clip("Idle")).To("Walk").WhenBool("isWalk").Fade(.2f);
    controller->AddState("Walk", model.Clip("Walk")).To("Idle").WhenBool("isWalk", false).Fade(.2f);
    controller->AddState("Attack", model.Clip("Attack")).To("Idle").AfterExitTime();
    controller->AddState("Throw", model.Clip("Throw")).AddBehaviour(SoundCue(0)).To("Idle").AfterExitTime();
    // Either action can break in from any state. Restart lets a second trigger begin the same clip
    // again while it is still running.
    for (const char* action : {"Attack", "Throw"})
        controller->AnyStateTo(action).OnTrigger(action).Fade(.05f).Restart();
    auto& animator = hands.AddComponent<Animator>();
    animator.SetController(controller);
    return animator;
}

/// The templates of all item kinds, and the models of those that are taken in hand.
void BuildItems(Game& game, const Transform& hands) {
    Raft::Backpack& backpack = game.backpack.backpack;
    // Items and counts are parallel lists, so both must have the same length.
    backpack.items.resize(backpackSlots);
    backpack.count.resize(backpackSlots);
    for (const Raft::ItemType type : Raft::announcedKinds)
        game.backpack.spriteItems.push_back(Widgets::SpriteOf(IconOf(type)));

    SceneObject& shelf = SceneObject::Create("ItemTemplates");
    // Switched off before the first template is added, so that the templates serve as patterns and
    // never act as items in the world.
    shelf.SetActive(false);
    // Appending in the order of the enum makes an item's type its index in itemsOriginal. This
    // needs enum values that run from 0 without gaps.
    for (int kind = 0; kind < Raft::itemTypeCount; ++kind) {
        auto& item = shelf.AddComponent<Raft::Item>();
        item.itemType = static_cast<Raft::ItemType>(kind);
        item.sprite = Widgets::SpriteOf(IconOf(item.itemType));
        backpack.itemsOriginal.emplace_back(item);

        const Raft::EquipUse* equip = Raft::EquipUseOf(item.itemType);
        if (!equip) continue;
        item.isWeapon = true;
        item.numWeapon = equip->slot;
        // The hands model must have a node named like the item type, as the result is used without
        // a check.
        game.attack.weapons[equip->slot] = hands.FindDeep(ToString(item.itemType))->object;
        // Pictures are shifted by one because entry 0 is the bare hand: the weapon in slot 2 has
        // its picture at 3.
        game.attack.spriteWeapons[equip->slot + 1] = item.sprite;
    }
}

void BuildHook(Game& game, Animator& hands) {
    SceneObject& grapple = SceneObject::Create("Hook");
    ModelAt("Props/Hook").BuildOn(grapple);
    game.attack.weapons[Raft::WeaponSlot::hook] = grapple;
    game.attack.spriteWeapons[Raft::WeaponSlot::hook + 1] = Widgets::SpriteOf("Raft/Icons/HOOK");

    SceneObject& rope = SceneObject::Create("Rope");
    // Off before the reel sound is added, so building the rope stays silent. The sound then starts
    // each time the rope is switched on.
    rope.SetActive(false);
    auto& line = rope.AddComponent<LineRenderer>();
    line.color = Color::Hex(0xE2C48C);
    line.width = .018f;
    AddSound(rope, "Raft/Reel").playOnEnable = true;
    // The hands have a HOOK node of their own. It is hidden because the separate grapple object
    // fills the hook's slot.
    hands.transform->FindDeep("HOOK")->object->SetActive(false);

    Raft::HookSystem& hook = game.hook;
    hook.hook = grapple.transform;
    hook.handPoint = hands.transform->FindDeep("HandPoint");
    hook.startPoint = rope.AddChild("Start").transform;
    hook.endPoint = rope.AddChild("End").transform;
    hook.line = rope.AddComponent<Raft::LineScript>();
    hook.pAttack = game.attack;
    hook.handAnim = hands;
}

void BuildAttack(Game& game, Animator& hands) {
    Raft::PlayerAttack& attack = game.attack;
    attack.animHand = hands;
    attack.fpsCtrl = game.controller;
    attack.spriteWeapons[0] = Widgets::SpriteOf("Raft/Icons/HAND");
    // Swings and hits have a source to themselves; the cast shares the second one with the flare
    // gun.
    attack.hitSource = game.head.AddComponent<AudioSource>();
    attack.hitClip = {Sound("Raft/Swing"), Sound("Raft/Hit")};
    attack.sourceAudio = game.head.AddComponent<AudioSource>();
    attack.clips = {Sound("Raft/Cast")};

    auto& gun = game.head.AddComponent<Raft::FlareGun>();
    gun.flareBullet = Templates::Flare();
    gun.muzzleParticles = Templates::MuzzleFlash();
    gun.barrelEnd = hands.transform->FindDeep("BarrelEnd");
    gun.source = attack.sourceAudio;
    gun.flareShotSound = Sound("Raft/FlareShot");

    // Every slot must be filled by now, since each pointer is followed. Afterwards no weapon is
    // visible and the player starts with bare hands.
    for (SceneObject* weapon : attack.weapons) weapon->SetActive(false);
}

}  // namespace

void BuildPlayer(Game& game) {
    BuildBody(game);
    BuildCamera(game);
    Animator& hands = BuildHands(game);
    BuildItems(game, *hands.transform);
    BuildHook(game, hands);
    BuildAttack(game, hands);
}

}  // namespace Scenes::RaftGame
