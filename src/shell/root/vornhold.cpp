/*
 * Sets up what outlasts a scene and keeps the choice of world that the game scene starts from.
 * `SetNewGame`, `LoadGame` and `LoadOrCreateGame` only fill in fields; `LoadGameScene` passes no
 * arguments, so the choice has to be made before it is called. The scene changes keep
 * `actualScene` in step with the scene asked for.
 */
#include "shell/root/vornhold.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/platform/app.h"
#include "framework/core/thread_controller.h"
#include "framework/ui/translation.h"
#include "publisher/bridge/constant.h"
#include "shell/audio/sound_manager.h"
#include "shell/saves/storage.h"
#include "tables/config_debug.h"

namespace Vornhold {

using namespace KorvoEngine;

CVornhold::CVornhold() = default;

CVornhold::~CVornhold() = default;

void CVornhold::Init() {
    const CConfigDebug& debug = CConfigDebug::Instance();
    CTranslation::Instance()->SetLanguage("zh");
    actualScene = GetActualScene();
    // `None` in the debug table means no override, so play starts from survival mode and the
    // normal textures.
    gameMode = debug.gameMode == EGameMode::None ? EGameMode::SurvivalMode : debug.gameMode;
    selectedTexturePack = debug.texturePack == ETexturePack::None ? ETexturePack::Normal : debug.texturePack;
    settings.emplace();
    threadManager = object->Require<CThreadController>().StartAsyncThread();
    soundManager = object->Require<CSoundManager>();
    worldName = debug.randomWorldName
                    ? fmt::format("World_{}", Engine::Random::Range(0, std::numeric_limits<int>::max()))
                    : Translated("CreateNewGameMenu.DefaultWorld");
    // Dereferences `threadManager`, so the thread has to be started before this.
    storage = std::make_unique<CStorage>(Engine::App::DataFolder().string(), *threadManager);
    // A toast of the host, as it shows over every scene: the save that failed may be that of a world just left.
    storage->OnSaveFailed([] {
        if (const Engine::Ref<Constant> bridge = Constant::Instance()) bridge->showTip(Translated("Saves.Failed"));
    });

    soundManager->Init(*this);
    soundManager->Debug = debug.soundLogging;
    // `settings` holds a value only after the `emplace` above.
    soundManager->SetMasterVolume(settings->MasterVolume());
}

void CVornhold::SetNewGame(EGameMode pGameMode, std::string pWorldName, ETexturePack pTexturePack) {
    gameMode = pGameMode;
    selectedTexturePack = pTexturePack;
    worldName = std::move(pWorldName);
    // Both flags are set with each choice, so neither keeps its value from a world played earlier
    // in the run.
    loadAtStartup = firstStartHelpShown = false;
}

void CVornhold::LoadGame(std::string pWorldName) {
    worldName = std::move(pWorldName);
    loadAtStartup = firstStartHelpShown = true;
}

void CVornhold::LoadOrCreateGame(std::string pWorldName) {
    // Listing clears away the remains of a world that never got its first save.
    storage->GetSavedWorlds();
    // A hit in either lookup means the name is taken. The name is moved away only afterwards,
    // inside the chosen branch.
    if (storage->WorldExistOnDisk(pWorldName, true) || storage->WorldExistOnDisk(pWorldName, false))
        LoadGame(std::move(pWorldName));
    else
        SetNewGame(gameMode, std::move(pWorldName), selectedTexturePack);
}

void CVornhold::LoadMainMenuScene() {
    Engine::Log::Info("LoadMainMenuScene");
    actualScene = EGameScene::MainMenu;
    Engine::Scene::Load(mainMenuSceneName);
}

void CVornhold::LoadGameScene() {
    actualScene = EGameScene::InGame;
    Engine::Scene::Load(mainGameSceneName);
}

CVornhold::EGameScene CVornhold::GetActualScene() {
    return Engine::Scene::Name() == mainMenuSceneName ? EGameScene::MainMenu : EGameScene::InGame;
}

void CVornhold::OnAppPause(bool paused) {
    // The system may end a paused app without further notice, so the preferences are written now.
    if (paused) CPreferences::Save();
}

}  // namespace Vornhold
