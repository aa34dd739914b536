#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "world/chunks/world_services.h"

namespace Engine {
class Camera;
}

namespace KorvoEngine {
class CRateController;
class CTooltipController;
}  // namespace KorvoEngine

namespace Rewards {
class RewardPointManager;
}

namespace Vornhold {

class CAutosaveController;
class CBottomBarManager;
class CChestMenuManager;
class CChunkRecycler;
class CCrossMenuManager;
class CDayController;
class CHandItemController;
class CHandPicker;
class CInGameMenuManager;
class CLevelGenerator;
class CNonPauseMenuManagerVH;
class CNpcManager;
class CPlayerManager;
class CSpriteCache;
class CStorage;
class CUIHud;
class CUIItemPickedManager;
class CUILoadingScreen;
class CVHFpsController;
class CWeatherController;
class CWorld;
struct CSerializedWorld;
struct SerializedNPCs;
struct SGameRecords;

/// The controller of the game scene, through which its parts reach each other. It builds or loads the level, pauses
/// and resumes, handles death and respawn, and saves on leaving.
class CGameController : public KorvoEngine::CSingleton<CGameController>, public IWorldHost {
public:
    enum class EDayAction { Nothing, ShowHelpPack, DecreaseFoodHealth, RegenerationHealth };

    Engine::Ref<CInGameMenuManager> menuManager;
    Engine::Ref<CNonPauseMenuManagerVH> NonPauseMenuManager;
    Engine::Ref<CPlayerManager> playerManager;
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::Ref<CBottomBarManager> bottomBar;
    Engine::Ref<CCrossMenuManager> crossMenu;
    Engine::Ref<CChestMenuManager> chestMenu;
    Engine::Ref<CWorld> world;
    Engine::Ref<CHandPicker> handPicker;
    Engine::Ref<CHandItemController> handItemController;
    Engine::Ref<CNpcManager> npcManager;
    Engine::Ref<Rewards::RewardPointManager> rewardPointManager;
    Engine::Ref<CLevelGenerator> levelGenerator;
    Engine::Ref<CDayController> dayController;
    Engine::Ref<CVHFpsController> firstPersonController;
    Engine::Ref<CUIItemPickedManager> uItemPickedManager;
    Engine::Ref<CSpriteCache> spriteCache;
    Engine::Ref<CUIHud> hudMenu;
    Engine::Ref<CAutosaveController> autosaveController;
    Engine::Ref<CUILoadingScreen> loadingScreen;
    Engine::Ref<CChunkRecycler> chunkRecycler;
    Engine::Ref<Engine::Camera> playeraCamera3D;
    Engine::Ref<KorvoEngine::CTooltipController> tooltipController;
    Engine::Ref<KorvoEngine::CRateController> rateController;
    Engine::Ref<CWeatherController> weatherController;
    CStorage* storage = nullptr;

    /// The scene's first level stands and play has begun.
    Engine::Event<> OnLevelReady;

    bool paused() const { return isPaused; }

    /// While the level is being built, at the start or after a respawn. The back key does nothing then.
    bool IsLoading() const { return isLoading; }

    /// That of the world being played.
    EGameMode gameMode() const;

    void SetPause(bool pPause);

    /// Resumes, unless a menu, a popup or the building of a level still holds the game.
    void ResumeIfIdle();
    void SetPauseMovement(bool pPause);

    void OnPlayerDead();
    void OnRespawned();
    void GoToMainMenu();

    /// The save on leaving. It does nothing before the first level stands.
    void OnWorldEnding();
    void OnGameLoaded(EGameMode pGameMode);

    void ApplyRenderDistance();
    void ApplySensitivity();

    std::function<void()> GetDayAction(EDayAction pDayAction);

    /// The world and its clock, as they are saved.
    CSerializedWorld WorldRecord() const;

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    Engine::Routine InitRoutine(std::string worldName);
    /// Throws when the world cannot be started.
    Engine::Routine StartWorld(std::string worldName);
    /// Back to the main menu, with the world's folder as it was.
    void LeaveUnstartedWorld();
    Engine::Routine RestartRoutine();
    void BeginLoading();
    void EndLoading();
    Engine::Routine BuildLevel(Engine::Vector3 around, ESource source);
    void StartStreaming();
    bool LoadRecords(const std::string& worldName, bool isSave, SerializedNPCs& npcs);
    bool PrepareNewWorld(const std::string& worldName, bool isSave);
    SGameRecords Records() const;

    void DecreaseFoodHealth();
    void RegenerationHealth();
    void UseUpFood();

    void PlayBlockSound(EPlayerSound sound) override;
    std::optional<CPosition3> AimedBlockPos() override;
    void AddTooltip(const std::string& text, float seconds) override;
    void SetLoadingText(const std::string& text) override;
    void OnChunkLoaded(CPosition3 origin) override;
    void RemoveNpcsAtChunk(CPosition3 origin) override;
    bool GenerateRandomNpcOnBlock(int x, int y, int z) override;

    bool isPaused = false;
    bool isLoading = true;
    bool hasLevel = false;
};

/// The game scene's controller.
inline CGameController& Game() {
    return *CGameController::Instance();
}

}  // namespace Vornhold
