#pragma once

#include "engine/math/color.h"
#include "world/game_behaviour.h"

namespace Vornhold {

/// Tints the picture blue and widens the view while the player's head is under water.
class CFilterController : public CGameBehaviour {
public:
    static constexpr float normalFieldOfView = 85;  ///< Degrees.
    static constexpr float waterFieldOfView = 90;
    static constexpr Engine::Color waterFilter{0, 0, 1, .2f};
    static constexpr Engine::Color normalFilter{1, 1, 1, 0};

    Engine::Ref<Engine::Image> filter;  ///< Covers the screen.
    Engine::Ref<Engine::Camera> cam;
    bool active = true;

    /// Clears the picture, for a respawn.
    void Reset();

    void OnUpdate() override;

private:
    bool isFilterActive = false;
};

}  // namespace Vornhold
