/*
 * Turns key presses and wheel turns into edits of single cells, in the editor modes only and never
 * while paused. `Toggle()` has to succeed first, because it supplies the start cell and the block
 * type that `Apply()` uses.
 */
#include "player/hand/fast_build.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/ui/tooltip_controller.h"
#include "player/hand/hand_picker.h"
#include "shell/root/game_controller.h"
#include "world/chunks/world.h"
#include "world/meshing/outline_cube.h"

namespace Vornhold {
namespace {

using namespace Engine;

void Tell(std::string text, float seconds = 4) {
    Game().tooltipController->AddTooltip(std::move(text), seconds);
}

}  // namespace

void CFastBuild::OnUpdate() {
    const EGameMode mode = Game().gameMode();
    if (!Game().paused() && (mode == EGameMode::EditorMap || mode == EGameMode::EditorPoi)) HandleFastBuild();
}

void CFastBuild::HandleFastBuild() {
    if (Input::WasPressed(Key::B)) Toggle();
    if (!isFastBuildEnabled) return;
    if (Input::WasPressed(Key::X)) SwitchAxis();
    if (Input::WasPressed(Key::C)) SwitchMode();

    // Only the sign counts: a reading of 3 moves one cell, just as .1 does, so a fast turn leaves
    // no gaps.
    const float wheel = Input::Wheel().y;
    if (wheel == 0) return;
    (isXAxis ? pos.x : pos.z) += wheel > 0 ? 1 : -1;
    editorOutlineBox->Show(pos.ToVector3());
    Apply();
}

void CFastBuild::Toggle() {
    if (std::exchange(isFastBuildEnabled, false)) {
        editorOutlineBox->Hide();
        return Tell("Press B to enable fast build function.");
    }

    Log::Info("Jsem v modu B");
    pos = Game().handPicker->AimedBlockPos();
    const CBlock* block = Game().handPicker->AimedBlock();
    // With no block aimed at, the tool stays off. The position already stored does no harm, as the
    // next attempt overwrites it.
    if (!block) return;
    isFastBuildEnabled = true;
    blockType = block->type;
    editorOutlineBox->Show(pos.ToVector3());
    Tell("Press X to change Axis. Miniblock shows direction of wheel forward movement!", 8);
    Tell("Press B to disable fast build function.");
    Tell("Press C to change mode (build vs remove).");
}

void CFastBuild::SwitchAxis() {
    isXAxis = !isXAxis;
    // The turns are relative and cancel out. The axis survives switching the tool off, so box and
    // axis stay in step.
    editorOutlineBox->transform->Rotate({0, isXAxis ? 90 : -90, 0});
    Tell(fmt::format("Changed axis to {}", isXAxis ? "X" : "Z"));
}

void CFastBuild::SwitchMode() {
    isDeleteMode = !isDeleteMode;
    // Acts on the current cell at once: changing to remove clears the cell under the box, and
    // changing back fills it.
    Apply();
    Tell(fmt::format("Changed mode to {} mode!", isDeleteMode ? "remove" : "build"));
}

void CFastBuild::Apply() {
    if (isDeleteMode)
        Game().world->RemoveBlock(pos, ESource::PlayerOrNPC);
    else
        Game().world->CreateBlock(blockType, pos, SDirectionInfo::defaultDirection, ESource::FastBuilder);
}

}  // namespace Vornhold
