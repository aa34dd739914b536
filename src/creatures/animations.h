#pragma once

#include "engine/animation/animator_controller.h"

namespace Vornhold {

/// The animator parameters of the creatures and of what the player holds. `Climbing` is a bool; the rest are triggers.
struct Animations {
    static constexpr const char* ShootS = "Shoot";

    static constexpr Engine::AnimatorId Idle{"Idle"};
    static constexpr Engine::AnimatorId Walk{"Walk"};
    static constexpr Engine::AnimatorId Attack{"Attack"};
    static constexpr Engine::AnimatorId Run{"Run"};
    static constexpr Engine::AnimatorId Eat{"Eat"};
    static constexpr Engine::AnimatorId Swing{"Swing"};
    static constexpr Engine::AnimatorId Dig{"Dig"};
    static constexpr Engine::AnimatorId Shoot{ShootS};
    static constexpr Engine::AnimatorId StartShoot{"StartShoot"};
    static constexpr Engine::AnimatorId Throw{"Throw"};
    static constexpr Engine::AnimatorId Climb{"Climb"};
    static constexpr Engine::AnimatorId Climbing{"Climbing"};
};

}  // namespace Vornhold
