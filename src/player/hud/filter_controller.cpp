/*
 * Looks each frame at the block one cell above the player's position and switches screen tint and
 * field of view when it becomes or stops being water.
 */
#include "player/hud/filter_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"

namespace Vornhold {

void CFilterController::Reset() {
    filter->SetSprite(nullptr);
    filter->SetAlpha(0);
    active = true;
}

void CFilterController::OnUpdate() {
    if (!active) return;
    const CBlock* head =
        Game().world->GetBlock(CPosition3(Game().playerTransform->LocalPosition()) + CPosition3::up, true);
    const bool underWater = head && head->type == EBlockType::Water01;
    // Stores the new state and compares the old one, so the lines below run only on a change.
    if (std::exchange(isFilterActive, underWater) == underWater) return;
    filter->SetColor(underWater ? waterFilter : normalFilter);
    cam->fieldOfView = underWater ? waterFieldOfView : normalFieldOfView;
}

}  // namespace Vornhold
