/*
 * Stops the music when the main menu starts, begins its rate prompt and passes app pauses and
 * resumes on to that prompt.
 */
#include "shell/root/main_menu_controller.h"

#include "shell/audio/sound_manager.h"
#include "shell/menus/menu_managers.h"
#include "shell/menus/rate_menu_popup.h"

namespace Vornhold {

void CMainMenuController::OnStart() {
    Sounds().StopMusic();
    StartRatePrompt(*rateController, *menuManager);
}

void CMainMenuController::OnAppPause(bool paused) {
    PauseRatePrompt(*rateController, paused);
}

}  // namespace Vornhold
