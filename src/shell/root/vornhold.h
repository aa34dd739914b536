#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "shell/settings/game_settings.h"
#include "world/world_types.h"

namespace KorvoEngine {
class CThreadController;
}

namespace Vornhold {

class CSoundManager;
class CStorage;

/// The game's root object. It lives for the whole run, owns what outlasts a scene, and carries the player's choices
/// from the main menu into the game scene.
class CVornhold : public KorvoEngine::CSingleton<CVornhold> {
public:
    using EGameMode = Vornhold::EGameMode;
    enum class EGameScene { None, MainMenu, InGame };

    static constexpr std::string_view mainMenuSceneName = "MainMenu";
    static constexpr std::string_view mainGameSceneName = "MainGame";

    static KorvoEngine::CSingletonAttribute Attribute() { return {"Singletons/#CVornhold", true}; }

    std::unique_ptr<CStorage> storage;
    Engine::Ref<KorvoEngine::CThreadController> threadManager;
    EGameMode gameMode = EGameMode::SurvivalMode;  ///< Of a loaded world only once its record has been read.
    ETexturePack selectedTexturePack = ETexturePack::Normal;
    std::string worldName;
    bool loadAtStartup = false;  ///< The game scene loads `worldName` instead of creating it.
    bool firstStartHelpShown = false;
    std::optional<CGameSettings> settings;  ///< From `Init` on.
    Engine::Ref<CSoundManager> soundManager;
    EGameScene actualScene = EGameScene::None;

    CVornhold();
    ~CVornhold() override;

    void Init() override;

    void SetNewGame(EGameMode pGameMode, std::string pWorldName, ETexturePack pTexturePack);
    void LoadGame(std::string pWorldName);

    /// Chooses the world of that name if it exists, and else a new one, so that no saved world is ever replaced.
    void LoadOrCreateGame(std::string pWorldName);
    void OnGameLoaded(EGameMode pGameMode) { gameMode = pGameMode; }
    void SetFirstStartHelpShown() { firstStartHelpShown = true; }

    void LoadMainMenuScene();
    void LoadGameScene();
    static EGameScene GetActualScene();

    void LogRateUsDialogClose(std::string_view /*pMenu*/) {}
    void LogRateUsDialogGoStore(std::string_view /*pMenu*/) {}

    void OnAppPause(bool paused) override;
};

}  // namespace Vornhold
