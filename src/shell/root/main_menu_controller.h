#pragma once

#include "framework/core/singleton.h"

namespace KorvoEngine {
class CRateController;
class CTooltipController;
}  // namespace KorvoEngine

namespace Vornhold {

class CHelperMenuController;
class CMainMenuManager;
class CUIBaseMenu;
class CUILoadingScreen;

/// Starts the main menu's scene, and is where its screens find each other.
class CMainMenuController : public KorvoEngine::CSingleton<CMainMenuController> {
public:
    Engine::Ref<CMainMenuManager> menuManager;
    Engine::Ref<CHelperMenuController> helpController;
    Engine::Ref<KorvoEngine::CTooltipController> tooltipController;
    Engine::Ref<CUILoadingScreen> loadingScreen;
    Engine::Ref<KorvoEngine::CRateController> rateController;
    Engine::Ref<CUIBaseMenu> uiMenu;

    void OnStart() override;
    void OnAppPause(bool paused) override;
};

}  // namespace Vornhold
