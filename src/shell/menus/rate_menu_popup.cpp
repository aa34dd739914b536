/*
 * Runs the rating popup and the timer that opens it. Either button logs and closes the popup, and
 * its close event reports back to the rate controller.
 */
#include "shell/menus/rate_menu_popup.h"

#include "engine/input/input.h"
#include "engine/platform/app.h"
#include "framework/core/countdowns.h"
#include "framework/core/utils.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/vornhold.h"

namespace Vornhold {

using KorvoEngine::CRateController;

void CRateMenuPopup::ButtonRate() {
    CVornhold::Instance()->LogRateUsDialogGoStore(GetMenuString());
    // Going to the store also counts as closing, so both log entries are written before the store
    // opens.
    ButtonLater();
    Engine::App::OpenUrl(KorvoEngine::CKorvoEngine::GetGooglePlayURL());
}

void CRateMenuPopup::ButtonLater() {
    CVornhold::Instance()->LogRateUsDialogClose(GetMenuString());
    manager->CloseCurrentMenu();
}

void CRateMenuPopup::OnLateUpdate() {
    if (IsActive() && Engine::Input::WasPressed(Engine::Key::Back)) ButtonLater();
}

void StartRatePrompt(CRateController& rate, CMenuManagerVH& menus) {
    rate.MaxMenuShow = 7;
    rate.SetRateMenuTime(3600);
    rate.IsPaused = false;
    // Both objects are captured by reference and must outlive the timer.
    rate.StartTimer([&rate, &menus] {
        KorvoEngine::CMenuPopup* popup = menus.OpenPopup(EGameMenuId::Popup_Rate);
        if (!popup) return;
        // The popup may still carry the handler from an earlier showing; removing it first keeps
        // one close from being reported twice.
        popup->OnMenuClose.Remove(&rate);
        popup->OnMenuClose.Add(&rate, &CRateController::OnMenuAction);
    });
}

void PauseRatePrompt(CRateController& rate, bool paused) {
    rate.IsPaused = paused;
    rate.RestartTimer();
}

}  // namespace Vornhold
