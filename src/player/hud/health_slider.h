#pragma once

#include <memory>

#include "world/game_behaviour.h"

namespace Engine {
class Slider;
}

namespace Vornhold {

class CDamageHandlerBase;

/// The health bar of the block or creature that the player aims at. Its object is active while it shows one.
class CHealthSlider : public CGameBehaviour {
public:
    using Target = std::shared_ptr<CDamageHandlerBase>;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Slider> slider;  ///< From 0 to 100.

    /// Takes the target, unless the bar shows the same numbers already.
    void ShowSlider(const Target& handler);
    /// Only for the target that was taken last.
    void UpdateSlider(const Target& handler);
    void HideSlider();

private:
    static constexpr int nothing = -1;

    int health = nothing;
    int maxHealth = nothing;
    Target lastTarget;
};

}  // namespace Vornhold
