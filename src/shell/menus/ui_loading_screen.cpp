/*
 * Shows loading progress or a message, and a numbered break screen that keeps the game paused
 * while it is up.
 */
#include "shell/menus/ui_loading_screen.h"

#include "engine/ui/text.h"
#include "framework/core/utils.h"
#include "shell/root/game_controller.h"

namespace Vornhold {

void CUILoadingScreen::OnCreate() {
    KorvoEngine::CAssert::IsAssigned(progressText);
}

void CUILoadingScreen::SetProgress(float percent) {
    const int progress = Engine::RoundToInt(percent);
    // The label is rebuilt only when the rounded value changes: 41.6 and 42.3 both give 42, so the
    // second call leaves it alone.
    if (std::exchange(lastProgress, progress) != progress) progressText->SetText(fmt::format("{} %", progress));
}

void CUILoadingScreen::SetText(std::string_view text) {
    progressText->SetText(text);
}

void CUICommercialBreak::Show() {
    if (CGameController::IsNull()) return;
    Game().SetPause(true);
    object->SetActive(true);
}

void CUICommercialBreak::SetText(int number) {
    numberText->SetText(std::to_string(number));
}

void CUICommercialBreak::Hide() {
    if (CGameController::IsNull()) return;
    object->SetActive(false);
    Game().ResumeIfIdle();
}

}  // namespace Vornhold
