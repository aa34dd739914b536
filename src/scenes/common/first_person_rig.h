#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "framework/fx/camera_shaker.h"
#include "framework/input/first_person_controller.h"

namespace Scenes {

/// A body whose object stands at the middle of its capsule, a "Head" that shakes, and in it the main camera.
struct FirstPersonRig {
    static constexpr float height = 1.8f;      ///< Metres.
    static constexpr float eyeHeight = 1.62f;  ///< Metres above the feet.

    Engine::CharacterController& capsule;
    KorvoEngine::CCameraShaker& shaker;
    Engine::Camera& camera;  ///< Its object also carries the ears.
};

/// Builds the rig on the controller's object, and tunes the controller for a world of one-metre blocks: it fits
/// through a gap one wide and two high, and jumps onto one block but not two.
FirstPersonRig BuildFirstPersonRig(KorvoEngine::Mobile::CFirstPersonController& controller);

/// The footsteps on a surface: "Normal", "Wet", "Sand", "Snow" or "Wood".
KorvoEngine::Mobile::CFirstPersonController::Clips FootstepSounds(std::string_view surface);

}  // namespace Scenes
