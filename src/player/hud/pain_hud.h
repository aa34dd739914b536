#pragma once

#include "framework/fx/pain_hud_base.h"

namespace Vornhold {

/// The damage flash and the arrow towards the attacker, as seen from the player's camera.
class CPainHUD : public KorvoEngine::CPainHudBase {
public:
    Engine::Ref<Engine::Transform> cameraTransform;

    Engine::Transform& GetCameraTransform() const override { return *cameraTransform; }
};

}  // namespace Vornhold
