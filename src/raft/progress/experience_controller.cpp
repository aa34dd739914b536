/*
 * Applies new points, raises the level and redraws the display.
 */
#include "raft/progress/experience_controller.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Raft {

void ExperienceController::SetCurExp(int points) {
    curExp = points;
    UpdateExp();
}

void ExperienceController::UpdateExp() {
    // Level 1 needs 15 points and level 2 needs 20; one call raises at most one level.
    if (curExp >= ExpNextLvl()) {
        curExp = 0;
        ++curLvl;
    }
    lvlText->SetText(levelPrefix + std::to_string(curLvl));
    expText->SetText(fmt::format("{}/{}", curExp, ExpNextLvl()));
    fillExp->SetFillAmount(static_cast<float>(curExp) / static_cast<float>(ExpNextLvl()));
}

}  // namespace Raft
