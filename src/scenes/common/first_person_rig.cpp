/*
 * Turns an object with a first-person controller into a complete player body. It first tunes
 * movement and look, then adds the capsule, a head that can shake and, inside it, the camera with
 * the listener. The sizes and speeds depend on each other and on one-metre blocks, so a change to
 * one calls for a check of the rest. Footsteps can be loaded separately for other surfaces.
 */
#include "scenes/common/first_person_rig.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/layers.h"
#include "engine/resources/resources.h"

namespace Scenes {

using namespace Engine;
using KorvoEngine::Mobile::CFirstPersonController;

namespace {

void TuneMovement(CFirstPersonController& controller) {
    controller.m_WalkSpeed = 4.5f;
    controller.m_RunSpeed = 7;
    controller.m_RunstepLenghten = 0.7f;
    // If gravity is 9.81 m/s², doubled below, a jump rises 7² / (2 * 19.62) = 1.25 m: enough for
    // one block, too little for two.
    controller.m_JumpSpeed = 7;
    controller.m_GravityMultiplier = 2;
    controller.m_StickToGroundForce = 4;
    controller.m_StepInterval = 4;

    controller.m_UseHeadBob = true;
    controller.m_HeadBob.curve.smooth = true;
    controller.m_HeadBob.horizontalRange = 0.025f;
    controller.m_HeadBob.verticalRange = 0.04f;
    controller.m_HeadBob.verticalToHorizontalRatio = 2;
    controller.m_JumpBob.duration = 0.1f;
    controller.m_JumpBob.amount = 0.08f;

    controller.m_FootstepSounds = FootstepSounds("Normal");
    controller.m_JumpSound = Resources::Load<AudioClip>("Sounds/Player/Jump");
    controller.m_LandSound = Resources::Load<AudioClip>("Sounds/Player/Land");
}

void TuneLook(CFirstPersonController& controller) {
    controller.m_MouseLook.XSensitivity = 40;
    controller.m_MouseLook.YSensitivity = 30;
    controller.m_MouseLook.lockCursor = false;
    controller.touchController.minimumTouchMovement = 8;
    // With a flat curve a drag turns the view equally far at any frame rate.
    controller.touchController.progressiveMovement = true;
    controller.touchController.touchSensitivityCurve = Curve::Constant(0.08f);
}

}  // namespace

FirstPersonRig BuildFirstPersonRig(CFirstPersonController& controller) {
    TuneMovement(controller);
    TuneLook(controller);

    SceneObject& body = *controller.object;
    body.SetLayer(Layers::Number("Player"));
    body.AddComponent<AudioSource>();
    auto& capsule = body.AddComponent<CharacterController>();
    // The body is 0.7 m wide, which leaves 0.15 m on either side in a gap of one block.
    capsule.SetRadius(0.35f);
    // The object stands at the capsule's middle, so the feet are 0.9 m below it and the head goes
    // 1.62 - 0.9 = 0.72 m above.
    capsule.SetHeight(FirstPersonRig::height);
    // Half a block can be walked up, while a whole one needs a jump.
    capsule.stepOffset = 0.5f;

    // The shaker and the head bob each set a local position, so they get an object each.
    SceneObject& head = body.AddChild("Head", Axis::up * (FirstPersonRig::eyeHeight - FirstPersonRig::height / 2));
    SceneObject& eyes = head.AddChild("Main Camera");
    eyes.tag = "MainCamera";
    eyes.AddComponent<AudioListener>();
    auto& camera = eyes.AddComponent<Camera>();
    camera.fieldOfView = 65;
    // The camera is on the capsule's axis, 0.35 m from a wall the body leans on. A near plane this
    // close keeps that wall from being cut open.
    camera.nearClip = 0.05f;
    // The rig holds references to components that belong to the objects, so it must not be used
    // after they are destroyed.
    return {capsule, head.AddComponent<KorvoEngine::CCameraShaker>(), camera};
}

CFirstPersonController::Clips FootstepSounds(std::string_view surface) {
    CFirstPersonController::Clips clips;
    // "Sand" loads "Sounds/Steps/Sand1" to "Sounds/Steps/Sand4", so a new surface needs four clips
    // numbered from 1.
    for (int variant = 1; variant <= 4; ++variant) {
        clips.push_back(Resources::Load<AudioClip>(fmt::format("Sounds/Steps/{}{}", surface, variant)));
    }
    return clips;
}

}  // namespace Scenes
