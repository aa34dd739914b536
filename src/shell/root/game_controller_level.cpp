// How the game controller starts, restarts and saves a world.

#include "creatures/npc_manager.h"
#include "engine/core/log.h"
#include "framework/ui/translation.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/chest_menu_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/player_manager.h"
#include "publisher/bridge/constant.h"
#include "publisher/rewards/reward_point_manager.h"
#include "shell/daycycle/day_controller.h"
#include "shell/menus/menu_managers.h"
#include "shell/menus/ui_hud.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/autosave_controller.h"
#include "shell/root/game_controller.h"
#include "shell/root/reclaim_memory.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/textures/sprite_cache.h"
#include "worldgen/level_generator.h"

namespace Vornhold {
namespace {

using namespace Engine;

// Seconds for which enemies leave the player alone.
constexpr float graceInNewWorld = 3;
constexpr float graceOnReturn = .5f;

constexpr int firstVersionWithDayActions = 12;

// No value means that the record is too old to hold day actions, which differs from an empty list:
// version 11 gives nullopt, while version 12 with nothing planned gives an empty vector.
std::optional<std::vector<CDayController::SDayAction>> SavedDayActions(const CSerializedWorld& record) {
    if (record.version < firstVersionWithDayActions) return std::nullopt;
    std::vector<CDayController::SDayAction> actions;
    for (const CSerializedDayAction& saved : record.plannedActions)
        actions.push_back(
            {saved.ActionTimeTotalSeconds, saved.NextTimeSeconds, CGameController::EDayAction{saved.Actiontype}});
    return actions;
}

}  // namespace

// The name is taken by value because the routine goes on over many frames, long after the caller's
// string may have gone.
Routine CGameController::InitRoutine(std::string worldName) {
    BeginLoading();
    hudMenu->LockVisibilityAll();
    // One frame passes here, so the loading screen can be drawn before the heavy work starts.
    co_await NextFrame();

    // Whatever keeps the level from being built ends on the main menu, never behind the loading screen.
    std::optional<std::string> failure;
    try {
        co_await StartWorld(worldName);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        Log::Error("Cannot start the world {}: {}", worldName, *failure);
        LeaveUnstartedWorld();
    }
}

// The order is to find and read the records, check that the level can be built, build it, and only
// then hand it to the parts and start play. There are two ways out on failure: a refusal while
// preparing leaves from here and returns normally, while an exception is left to InitRoutine, so
// LeaveUnstartedWorld is not run twice.
Routine CGameController::StartWorld(std::string worldName) {
    const bool loading = CVornhold::Instance()->loadAtStartup;
    // A name found among the saves is loaded as a save; only when it is missing there are the
    // editor's maps searched. The name is checked first, so an invalid one is not looked up on
    // disk.
    if (loading && CStorage::IsValidWorldName(worldName) && !storage->WorldExistOnDisk(worldName, true))
        world->editorLoadMap = storage->WorldExistOnDisk(worldName, false);
    const bool isSave = !world->editorLoadMap;

    // The creatures are read now, although they come last, so that a damaged file stops the load before any write.
    SerializedNPCs savedNpcs;
    // The records are touched only if the storage accepts the name, since && stops at the first
    // false.
    const bool prepared = storage->SetWorldName(worldName, isSave) &&
                          (loading ? LoadRecords(worldName, isSave, savedNpcs) : PrepareNewWorld(worldName, isSave));
    if (!prepared) {
        LeaveUnstartedWorld();
        co_return;
    }
    // LoadRecords has restored the player by now, so a loaded world is built around the player's
    // position and a new one around the origin.
    const Vector3 start = loading ? playerTransform->Position() : Axis::zero;
    if (const auto problem = levelGenerator->WhyNotBuildable(static_cast<int>(start.x), static_cast<int>(start.z)))
        throw std::runtime_error(*problem);
    // A death would otherwise take the player where no level can be built.
    if (const std::optional<CPosition3> bed = world->TryGetLastBedPosition()) {
        if (const auto problem = levelGenerator->WhyNotBuildable(bed->x, bed->z))
            throw std::runtime_error("the last bed: " + *problem);
    }

    co_await crossMenu->CacheMenu();
    co_await chestMenu->CacheMenu();
    levelGenerator->SetEditorHelpers();
    co_await BuildLevel(start, loading ? ESource::InitDiskLoader : ESource::InitWorldGenerator);

    // The NPCs read earlier are handed over only now, when the level around the player stands.
    if (loading) npcManager->Load(savedNpcs, world->version);
    playerManager->OnWorldGenerated(!loading);
    npcManager->OnWorldGenerated();
    rewardPointManager->OnWorldGenerated();
    npcManager->IgnorePlayerFor(loading ? graceOnReturn : graceInNewWorld);
    StartStreaming();
    // A new world gets its first full save here. A new editor map has no folder to write to, and a
    // loaded world is already on disk.
    if (!loading && gameMode() != EGameMode::EditorMap) storage->OnWorldGenerated(Records(), worldName, isSave);
    world->UpdateChunksInQueue();
    levelGenerator->ComputeBorders();
    ReclaimMemory();
    hudMenu->UnlockVisibilityAll();
    // From here on OnWorldEnding saves. Until then the flag keeps a half-built level from being
    // written over the stored one.
    hasLevel = true;
    EndLoading();

    // OnPlayerDead saves too, so a loaded record can hold a dead player. The respawn waits for
    // EndLoading, which would otherwise clear the loading flag that a restart sets.
    if (loading && playerManager->Dead()) playerManager->Respawn();
    Constant::Instance()->changeState(2);
    OnLevelReady.Raise();
}

void CGameController::LeaveUnstartedWorld() {
    storage->LeaveUnchanged();
    // Else the main menu alone would look as if the tap had been missed. The toast outlives the scene.
    Constant::Instance()->showTip(KorvoEngine::Translated("Saves.CannotOpen"));
    CVornhold::Instance()->LoadMainMenuScene();
}

void CGameController::OnRespawned() {
    StartRoutine(RestartRoutine());
}

Routine CGameController::RestartRoutine() {
    // Set before the death menu closes, so that a ResumeIfIdle call from there cannot resume the
    // game before the level is rebuilt.
    isLoading = true;
    menuManager->CloseMenu(EGameMenuId::InGame_Death);
    dayController->StopTimer();
    const Vector3 place = world->GetRespawnPosition();
    playerTransform->SetPositionAndRotation(place, noRotation);
    BeginLoading();
    co_await NextFrame();

    // Nothing is read from disk on a respawn: the world in memory is kept, and the player is set
    // up again with other flags than in a new world.
    playerManager->Init(true, true);
    bottomBar->SelectItem(0);
    co_await BuildLevel(place, ESource::RespawnLoader);

    playerManager->OnWorldGenerated(false);
    npcManager->IgnorePlayerFor(graceOnReturn);
    StartStreaming();
    world->UpdateChunksInQueue();
    ReclaimMemory();
    EndLoading();
    Constant::Instance()->changeState(5);
}

void CGameController::BeginLoading() {
    playerManager->Freeze();
    // isLoading is already true here, by its initial value or through RestartRoutine, so
    // ResumeIfIdle cannot undo this pause.
    SetPause(true);
    loadingScreen->Show();
    hudMenu->SetHud(false);
}

void CGameController::EndLoading() {
    loadingScreen->Hide();
    hudMenu->LoadHudState(true);
    dayController->StartTimer();
    autosaveController->StartTimer();
    // This must come before ResumeIfIdle, which does nothing while loading; in the other order the
    // game would stay paused. An open menu still holds it.
    isLoading = false;
    ResumeIfIdle();
}

Routine CGameController::BuildLevel(Vector3 around, ESource source) {
    Generator<float> level =
        levelGenerator->GenerateLevel(static_cast<int>(around.x), static_cast<int>(around.z), source);
    // Each step does a part of the work and reports a percentage, then a frame passes, so the
    // screen keeps moving while a long level is built. The routine awaiting this one goes on only
    // when no step is left.
    while (level.Step()) {
        loadingScreen->SetProgress(level.Current());
        co_await NextFrame();
    }
}

void CGameController::StartStreaming() {
    if (levelGenerator->GeneratorType() == ETerrainType::Dynamic) chunkRecycler->OnDynamicWorldGenerated();
}

// Returns false if any of the three records cannot be read. The world record is applied as soon as
// it is read, while the player is held back until all three have succeeded.
bool CGameController::LoadRecords(const std::string& worldName, bool isSave, SerializedNPCs& npcs) {
    const auto restoreWorld = [&](const CSerializedWorld& record) {
        // The map editor keeps its maps apart; none of them is ever written among the saves.
        if (isSave && record.gameMode == EGameMode::EditorMap)
            throw std::runtime_error("it is a map of the map editor");
        spriteCache->SetTexturePack(record.texturePack == ETexturePack::None ? ETexturePack::Normal
                                                                             : record.texturePack);
        // The icons were cut from the pack of the last new world, which need not be this world's.
        CConfigBlocks::ClearCache();
        CConfigBlocks::Init();
        OnGameLoaded(record.gameMode);
        world->Load(worldName, record);
        dayController->Init(record.seconds, record.isDay, record.dayCount, SavedDayActions(record));
    };
    std::optional<CSerializedPlayer> player;
    // The order counts: reading the NPCs needs the world's version, which is known only after the
    // world record has been restored.
    const bool readable =
        storage->LoadWorld(worldName, isSave, restoreWorld) &&
        storage->LoadPlayer(worldName, isSave, [&](const CSerializedPlayer& record) { player = record; }) &&
        storage->LoadNPCs(worldName, world->version, isSave, [&](const SerializedNPCs& record) { npcs = record; });
    if (!readable) return false;

    // If the player's load succeeds without delivering a record, the optional is still empty and
    // the player starts from an empty state.
    player ? playerManager->Load(*player) : playerManager->InitEmpty();
    if (isSave) storage->CheckMapFolder();
    return true;
}

bool CGameController::PrepareNewWorld(const std::string& worldName, bool isSave) {
    if (gameMode() == EGameMode::EditorMap) {
        if (!storage->CheckMapFolder()) return false;
        // A new map has no folder, so it lives in memory only.
        world->store = nullptr;
    } else {
        // A new world replaces a save of the same name. If the old one cannot be deleted, the
        // start is given up rather than mixing the two.
        if (storage->WorldExistOnDisk(worldName, isSave) && !storage->DeleteSave(worldName, isSave)) return false;
        if (!storage->CreateWorldFolder(worldName, isSave)) return false;
    }
    playerManager->Init(false, false);
    return true;
}

void CGameController::OnWorldEnding() {
    // The store is null for a new editor map, which therefore leaves nothing behind.
    if (!hasLevel || !world->store) return;
    // The timer stops first, so no autosave round runs on beside this full save. After a respawn
    // EndLoading starts it again.
    autosaveController->StopTimer();
    Guarded("the saving of the chunks", [this] { world->ProcessAllQueues(); });
    storage->SaveGame(Records(), world->worldName, !world->editorLoadMap, true);
}

// The world supplies its own part of the record, and the clock and planned actions are added from
// the day controller. Both the autosave and the full save use this.
CSerializedWorld CGameController::WorldRecord() const {
    CSerializedWorld record(world->Save());
    record.seconds = dayController->seconds;
    record.isDay = dayController->isDay;
    record.dayCount = dayController->dayCount;
    // Actions are stored as the number of their enumerator, which SavedDayActions casts back:
    // DecreaseFoodHealth is 2. Reordering EDayAction or inserting into its middle would change the
    // meaning of existing saves.
    for (const CDayController::SDayAction& action : dayController->plannedActions)
        record.plannedActions.push_back(
            {action.ActionTimeTotalSeconds, action.NextTimeSeconds, static_cast<int>(action.Actiontype)});
    return record;
}

SGameRecords CGameController::Records() const {
    return {WorldRecord(), playerManager->Save(), npcManager->Save()};
}

}  // namespace Vornhold
