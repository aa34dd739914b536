#pragma once

#include "world/game_behaviour.h"

namespace Vornhold {

/// Lets the HUD's icons of health, armor and food swell and shrink, to draw the eye to a change.
class CInfoPlayerManager : public CGameBehaviour {
public:
    Engine::Ref<Engine::SceneObject> healthIcon, armorIcon, foodIcon;
    float scaleFactor = 1.25f;
    float pulseTime = 3;  ///< Seconds for each way.

    void PulseHealth() { Pulse(*healthIcon); }
    void PulseArmor() { Pulse(*armorIcon); }
    void PulseFood() { Pulse(*foodIcon); }

private:
    void Pulse(Engine::SceneObject& icon) const;
};

}  // namespace Vornhold
