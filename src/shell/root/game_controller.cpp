/*
 * Wires the game scene together, applies the settings to it and controls when it runs. OnCreate
 * links the world to its storage and to this object as host; OnStart prepares textures, blocks and
 * music before it starts the level routine. The flags isPaused and isLoading are shared with that
 * routine: SetPause switches the parts, and ResumeIfIdle lifts a pause only when nothing else
 * holds it. Quitting, dying and going to the main menu all pass through OnWorldEnding, which saves
 * once a level stands.
 */
#include "shell/root/game_controller.h"

#include "creatures/npc_manager.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "framework/ui/tooltip_controller.h"
#include "player/crafting/crafting_manager.h"
#include "player/crafting/melting_manager.h"
#include "player/fps_controller.h"
#include "player/hand/hand_item_controller.h"
#include "player/hand/hand_picker.h"
#include "player/hud/info_player_manager.h"
#include "player/inventory/chest_menu_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/menus/menu_managers.h"
#include "shell/menus/rate_menu_popup.h"
#include "shell/menus/ui_loading_screen.h"
#include "shell/root/vornhold.h"
#include "shell/saves/storage.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/chunk_recycler.h"
#include "world/chunks/world.h"
#include "world/textures/sprite_cache.h"
#include "worldgen/level_generator.h"

namespace Vornhold {
namespace {

constexpr int hungryBelow = 20;

}  // namespace

// The scene's life

void CGameController::OnCreate() {
    CSingleton::OnCreate();
    const CVornhold& root = *CVornhold::Instance();
    // A borrowed pointer: the root object owns the storage.
    storage = root.storage.get();
    world->store = storage;
    world->host = this;
    tooltipController->OnTooltipShowAction = [this] {
        playerManager->audioHandle->PlaySound(EOthersSound::Tooltip, false, true);
    };
    ApplyRenderDistance();
    ApplySensitivity();
    world->SetName(root.worldName, root.gameMode, root.selectedTexturePack);
}

void CGameController::OnStart() {
    // This is the pack chosen for a new world. When a saved world is loaded, LoadRecords replaces
    // it with the one in the record and builds the blocks again.
    spriteCache->SetTexturePack(CVornhold::Instance()->selectedTexturePack);
    CConfigBlocks::Init();
    // Behind the loading screen: reading a tune when it is first played would hold up the game for several frames.
    for (const auto& music : Sounds().musicClips)
        for (const auto& clip : music->clips) clip->LoadData();
    StartRoutine(InitRoutine(CVornhold::Instance()->worldName));
    StartRatePrompt(*rateController, *menuManager);
}

void CGameController::OnAppPause(bool paused) {
    PauseRatePrompt(*rateController, paused);
}

void CGameController::OnAppQuit() {
    OnWorldEnding();
    // Draining comes after OnWorldEnding so that it also covers the records handed over there.
    storage->Drain();
    CSingleton::OnAppQuit();
}

void CGameController::OnDestroy() {
    // The scene is mostly left from a menu, with the sounds paused.
    if (!CVornhold::IsNull()) Sounds().ResumeAllSounds();
    CConfigBlocks::ClearCache();
    CSingleton::OnDestroy();
}

void CGameController::GoToMainMenu() {
    // The save reads the world, the player and the NPCs, so it must run while the scene still has
    // them.
    OnWorldEnding();
    CVornhold::Instance()->LoadMainMenuScene();
}

void CGameController::OnGameLoaded(EGameMode pGameMode) {
    CVornhold::Instance()->OnGameLoaded(pGameMode);
}

EGameMode CGameController::gameMode() const {
    return world->gameMode;
}

void CGameController::OnPlayerDead() {
    // Crafting is reset and the menus are closed before the save, so that the records describe the
    // state after this clean-up.
    crossMenu->craftingManager->ResetCraftingItems();
    crossMenu->Close();
    chestMenu->Close();
    OnWorldEnding();
    menuManager->OpenMenu(EGameMenuId::InGame_Death, true);
}

// Settings

void CGameController::ApplyRenderDistance() {
    const float distance = CVornhold::Instance()->settings->RenderDistance();
    playeraCamera3D->farClip = distance;

    // The cast drops the fraction, and the 1 keeps at least one ring. A distance of 80 gives 5
    // rings, with fog from 40 to 43; a distance of 30 gives 2 rings, with fog from 15 to 18.
    const int rings = static_cast<int>(distance / 20) + 1;
    levelGenerator->SetChunkVisibility(rings);
    chunkRecycler->SetChunkVisibility(rings);

    Engine::RenderSettings& air = Engine::RenderSettings::Current();
    air.fogStart = distance * .5f;
    air.fogEnd = air.fogStart + 3;
}

void CGameController::ApplySensitivity() {
    // A setting of 20 gives 40 across and 30 up and down. A setting of 0 still gives 10 and 7.5,
    // so the view can be turned at the lowest value.
    const float horizontal = CVornhold::Instance()->settings->TouchSensitivity() * 1.5f + 10;
    firstPersonController->m_MouseLook.XSensitivity = horizontal;
    firstPersonController->m_MouseLook.YSensitivity = horizontal * .75f;
}

// Pausing

void CGameController::SetPause(bool pPause) {
    // A repeated call with the same value stops here, so the sounds, crafting, melting and weapon
    // animation are paused or resumed once per change.
    if (std::exchange(isPaused, pPause) == pPause) return;
    npcManager->OnPause(pPause);

    CSoundManager& sounds = Sounds();
    if (pPause) {
        sounds.PauseAllSounds();
        crossMenu->craftingManager->PauseCrafting();
        crossMenu->meltingManager->PauseMelting();
        handItemController->PauseWeaponAnimation();
    } else {
        sounds.ResumeAllSounds();
        crossMenu->craftingManager->ResumeCrafting();
        crossMenu->meltingManager->ResumeMelting();
        handItemController->ResumeWeaponAnimation();
    }

    firstPersonController->SetEnabled(!pPause);
    // Resuming does not free the movement by itself: it stays locked while either menu manager
    // still has a menu open.
    SetPauseMovement(pPause || menuManager->IsInAnyMenu() || NonPauseMenuManager->IsInNotPausedMenu());
}

void CGameController::ResumeIfIdle() {
    if (!isLoading && !menuManager->IsInAnyMenu()) SetPause(false);
}

void CGameController::SetPauseMovement(bool pPause) {
    firstPersonController->enabledMove = !pPause;
    // Touch state kept from before the lock is dropped, so that it does not carry over into the
    // new movement.
    if (!pPause) firstPersonController->touchController.Reset();
}

// Day actions

std::function<void()> CGameController::GetDayAction(EDayAction pDayAction) {
    switch (pDayAction) {
        case EDayAction::DecreaseFoodHealth: return [this] { DecreaseFoodHealth(); };
        case EDayAction::RegenerationHealth: return [this] { RegenerationHealth(); };
        // The other actions get a callable that does nothing, not an empty std::function, which
        // would throw when called.
        default: return [] {};
    }
}

void CGameController::DecreaseFoodHealth() {
    // Health is touched only once the food is at 0; until then each call costs one food.
    if (playerManager->Food() != 0) return UseUpFood();
    playerManager->GetDamage(1);
    handPicker->InfoPlayerManager->PulseHealth();
    handPicker->InfoPlayerManager->PulseFood();
}

void CGameController::RegenerationHealth() {
    // At full health no food is spent. Otherwise one food buys one health, and with no food left
    // nothing is regained.
    if (playerManager->Health() == playerManager->MaxHealth()) return playerManager->CheckHeartButton();
    if (playerManager->Food() <= 0) return;
    UseUpFood();
    playerManager->UpdateHealth(1, true);
    handPicker->InfoPlayerManager->PulseHealth();
}

void CGameController::UseUpFood() {
    playerManager->UpdateFood(-1, true);
    // The check uses the value after the decrease: going from 21 to 20 does not pulse, going from
    // 20 to 19 does.
    if (playerManager->Food() < hungryBelow) handPicker->InfoPlayerManager->PulseFood();
}

// What the block world asks of the game

void CGameController::PlayBlockSound(EPlayerSound sound) {
    playerManager->audioHandle->PlaySound(sound, false, false);
}

std::optional<CPosition3> CGameController::AimedBlockPos() {
    return handPicker->AimedBlockPos();
}

void CGameController::AddTooltip(const std::string& text, float seconds) {
    tooltipController->AddTooltip(text, seconds);
}

void CGameController::SetLoadingText(const std::string& text) {
    loadingScreen->SetText(text);
}

void CGameController::OnChunkLoaded(CPosition3 origin) {
    npcManager->OnChunkLoaded(origin);
}

void CGameController::RemoveNpcsAtChunk(CPosition3 origin) {
    npcManager->RemoveNpcsAtChunk(origin);
}

bool CGameController::GenerateRandomNpcOnBlock(int x, int y, int z) {
    return npcManager->GenerateRandomNpcOnBlock(x, y, z);
}

}  // namespace Vornhold
