// The player's body, view and hand.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "player/fps_controller.h"
#include "player/hand/fast_build.h"
#include "player/hand/hand_item_controller.h"
#include "player/hud/filter_controller.h"
#include "player/input_controller.h"
#include "player/player_collision_controller.h"
#include "player/view_components.h"
#include "scenes/common/first_person_rig.h"
#include "scenes/player/player_parts.h"
#include "scenes/shell/root_template.h"
#include "scenes/world/world_builder.h"
#include "shell/root/game_controller.h"
#include "tables/layers.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;

void Tune(CVHFpsController& controller) {
    controller.m_WalkSpeed = 4.3f;
    controller.m_StickToGroundForce = 6;  // Enough to follow a slope down, without a jolt at a ledge.
    controller.freezeTime = .5f;
    // Steady digging follows soon on the single blow that a resting finger deals after half a second.
    controller.touchController.holdDelay = .75f;

    controller.normalFootstepSounds = FootstepSounds("Normal");
    controller.wetFootstepSounds = FootstepSounds("Wet");
    controller.sandFootstepSounds = FootstepSounds("Sand");
    controller.snowFootstepSounds = FootstepSounds("Snow");
}

/// An enemy that comes within an arm's length turns to the player.
CapsuleCollider& AddPersonalSpace(SceneObject& body) {
    SceneObject& space = body.AddChild("PersonalSpace");
    auto& trigger = space.AddComponent<CapsuleCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(.5f);
    trigger.SetHeight(FirstPersonRig::height);
    space.AddComponent<CPlayerCollisionController>();
    return trigger;
}

/// Puts the head on a neck, which sinks to the ground and rolls over at death while the weapon drops out of sight.
Animator& AddNeck(SceneObject& body, Transform& head) {
    const Vector3 upright = head.LocalPosition();
    constexpr Vector3 lying{0, -.55f, 0};
    SceneObject& neck = body.AddChild("Neck", upright);
    head.SetParent(neck.transform);

    AnimationClip death{.length = 1.1f};
    death.Position("", {{0, upright}, {.6f, lying}, {.8f, lying + Axis::up * .08f}, {1.1f, lying}})
        .Rotation("", {{0, Axis::zero}, {.7f, {-8, 0, 68}}, {1.1f, {-8, 0, 60}}})
        .Position("Weapons", {{0, Axis::zero}, {.5f, Axis::down}});

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Alive", AnimationClip{}).To("Dead").WhenBool("dead").Fade(0);
    controller->AddState("Dead", death).To("Alive").WhenBool("dead", false).Fade(0);
    auto& animator = neck.AddComponent<Animator>();
    animator.SetController(controller);
    // At eye height, looking where the body heads, whose heading it turns onto a creature that is nearly ahead.
    neck.AddComponent<CAutoaim>();
    return animator;
}

CHandPicker& AddHand(SceneObject& eyes, const CSpriteCache& spriteCache) {
    auto& hand = eyes.AddComponent<CHandPicker>();
    hand.order = 1;  // After the controller, which reads this frame's touches.
    hand.cameraTransform = eyes.transform;
    hand.outlineBox = BuildOutlineCube();
    hand.handChunk = BuildHeldBlockView(eyes, spriteCache);
    BuildHitEffects(hand);
    BuildHeldWeapons(hand);
    return hand;
}

void AddFastBuild(SceneObject& body) {
    COutlineCube& outline = BuildOutlineCube();
    outline.object->AddChild("Miniblock", Axis::forward)
        .AddComponent<MeshRenderer>()
        .Set(Primitives::Cube(Vector3(.25f)), Material::Unlit(nullptr, Widgets::Palette::gold));
    body.AddComponent<CFastBuild>().editorOutlineBox = outline;
}

}  // namespace

void BuildPlayer(const GameScene& scene) {
    CGameController& game = scene.game;
    SceneObject& body = *game.playerTransform->object;

    auto& controller = body.AddComponent<CVHFpsController>();
    const FirstPersonRig rig = BuildFirstPersonRig(controller);
    rig.camera.fieldOfView = CFilterController::normalFieldOfView;
    Tune(controller);
    body.Require<AudioSource>().group = EffectsMixerGroup();
    body.AddComponent<Rigidbody>().freezeRotation = true;
    body.AddComponent<CInputController>();
    CapsuleCollider& personalSpace = AddPersonalSpace(body);
    AddFastBuild(body);

    auto& player = body.AddComponent<CPlayerManager>();
    player.personalSpace = personalSpace;
    CHandPicker& hand = AddHand(*rig.camera.object, *game.spriteCache);
    player.fpsController = controller;
    player.handPicker = hand;
    player.handChunk = hand.handChunk;
    player.cameraShaker = rig.shaker;
    player.animator = AddNeck(body, *rig.shaker.transform);
    player.liveRoutines = body.AddChild("LiveRoutines").AddComponent<CLiveRoutines>();
    controller.player = player;
    controller.handPicker = hand;
    hand.handChunk->heldDirections = [&player] { return player.BuildDirections(); };

    game.playerManager = player;
    game.firstPersonController = controller;
    game.handPicker = hand;
    game.handItemController = hand.handWeapon;
    rig.camera.layerCullDistances[Layer::NPC] = 50;  // Metres, at which a creature is a dozen pixels high.
    game.playeraCamera3D = rig.camera;
    BuildPlayerHud(scene);
}

}  // namespace Scenes
