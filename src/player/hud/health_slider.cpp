/*
 * Fills the bar from a damage handler and remembers the numbers shown, so repeated calls of
 * ShowSlider cost little. Hiding sets them to -1, which makes the next target show again.
 */
#include "player/hud/health_slider.h"

#include <fmt/format.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "world/damage/damage_handlers.h"

namespace Vornhold {

void CHealthSlider::ShowSlider(const Target& handler) {
    if (handler->Health() == health && handler->MaxHealth() == maxHealth) return;
    object->SetActive(true);
    // Must precede UpdateSlider, which ignores any other handler.
    lastTarget = handler;
    UpdateSlider(handler);
}

void CHealthSlider::UpdateSlider(const Target& handler) {
    if (!handler || handler != lastTarget) return;
    health = handler->Health();
    maxHealth = handler->MaxHealth();
    text->SetText(fmt::format("{} / {}", health, maxHealth));
    // 7 of 20 gives 35; the lower bound of 1 prevents a division by zero.
    slider->SetValue(static_cast<float>(health * 100) / static_cast<float>(std::max(maxHealth, 1)));
}

void CHealthSlider::HideSlider() {
    object->SetActive(false);
    health = maxHealth = nothing;
}

}  // namespace Vornhold
