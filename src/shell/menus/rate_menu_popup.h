#pragma once

#include "shell/menus/menus.h"

namespace KorvoEngine {
class CRateController;
}

namespace Vornhold {

class CMenuManagerVH;

/// Asks the player to rate the app.
class CRateMenuPopup : public CMenuPopupVH {
public:
    void ButtonRate();
    void ButtonLater();

    /// Late, so that a back key that has already closed this popup is not used twice.
    void OnLateUpdate() override;
};

/// Has the manager show its rate popup once an hour, a few times in all.
void StartRatePrompt(KorvoEngine::CRateController& rate, CMenuManagerVH& menus);

/// Holds the countdown while the app is in the background.
void PauseRatePrompt(KorvoEngine::CRateController& rate, bool paused);

}  // namespace Vornhold
