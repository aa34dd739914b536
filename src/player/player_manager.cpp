/*
 * Runs the player's life and its vitals. A new world, a load or a respawn makes a fresh damage
 * handler through InitHealth; the vitals and Alive() read from it, so before that the player
 * counts as dead. Damage passes through the handler to AfterDamage, which refreshes the display
 * and starts death once no health is left. OnPlayerDead switches the hand and the live routines
 * off, and Revive and BeginLife between them switch both on again. Item calls are passed on to the
 * inventory under the cross menu.
 */
#include "player/player_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "framework/core/timer.h"
#include "framework/fx/camera_shaker.h"
#include "player/fps_controller.h"
#include "player/hand/hand_picker.h"
#include "player/hud/filter_controller.h"
#include "player/hud/pain_hud.h"
#include "player/inventory/armor_manager.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/inventory_manager.h"
#include "player/inventory/item_picked_manager.h"
#include "publisher/rewards/ad_health_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/root/game_controller.h"
#include "shell/saves/save_records.h"
#include "tables/config_debug.h"
#include "tables/config_player.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/world.h"
#include "world/meshing/in_hand_chunk.h"

namespace Vornhold {
namespace {

using namespace Engine;
using KorvoEngine::CDebug;
using Timers = KorvoEngine::CTimerExtensionsForComponent;

constexpr int full = 100;
constexpr int startFood = 80;
constexpr int afterRespawn = 50;      ///< Both health and food.
constexpr float lostOnRespawn = .5f;  ///< Share of the item types.

constexpr float deathDarkness = .8f;

// Seconds.
constexpr float deathFadeTime = 2;
constexpr float spikesPause = 1;
constexpr float firstWeatherCheck = 30;
constexpr float weatherCheckPause = 1;

bool IsSurvival() {
    return Game().gameMode() == EGameMode::SurvivalMode;
}

CInventoryManager& Inventory() {
    return *Game().crossMenu->inventoryManager;
}

// Modes without a case of their own get the survival kit.
const SStartKit& StartKit(EGameMode mode) {
    switch (mode) {
        case EGameMode::CreativeMode: return CConfigPlayer::CreativeMode();
        case EGameMode::EditorPoi: return CConfigPlayer::EditorPoi();
        case EGameMode::EditorMap: return CConfigPlayer::EditorMap();
        default: return CConfigPlayer::SurvivalMode();
    }
}

CInventoryManager::Items SavedItems(const CSerializedPlayer& record) {
    CInventoryManager::Items items;
    // The record keeps types and amounts in two lists matched by index. Should the amounts be the
    // shorter list, at() throws instead of reading past the end.
    for (size_t i = 0; i < record.inventoryItemsKeys.size(); ++i)
        items.emplace_back(record.inventoryItemsKeys[i], record.inventoryItemsValues.at(i));
    return items;
}

}  // namespace

CPlayerManager::CPlayerManager() = default;
// Defined here because the unique_ptr needs the complete CAudioHandle to delete it, and the header
// only declares that class.
CPlayerManager::~CPlayerManager() = default;

void CPlayerManager::OnCreate() {
    audioHandle = std::make_unique<CAudioHandle>(*object);
}

// Life cycle

void CPlayerManager::Freeze() {
    // OnWorldGenerated ends this state, by gravity or by fly mode.
    fpsController->DeactivateGravity();
}

void CPlayerManager::Init(bool pRespawned, bool inited) {
    // After a respawn the handler has already been made with that respawn's values, which a second
    // InitHealth would overwrite. A new world starts with 80 food, 100 health and no armor.
    if (!inited) InitHealth(startFood, full, 0);
    BeginLife();
    // The inventory and the bar outlive a death, so the start kit must not be handed out again.
    if (pRespawned) return Game().bottomBar->ReloadSelectedGuiItem();

    const SStartKit& kit = StartKit(Game().gameMode());
    Inventory().Init(kit.inventoryItems, kit.backpackItems);
    Game().bottomBar->Init(kit.backpackItems);
}

void CPlayerManager::Load(const CSerializedPlayer& pPlayerData) {
    transform->SetPositionAndRotation(pPlayerData.position, pPlayerData.rotation);
    // This is a rotation in world space, so it is set after the body's; the other way round,
    // turning the body could carry the view along.
    handPicker->transform->SetRotation(pPlayerData.cameraRotation);
    InitHealth(pPlayerData.food, pPlayerData.health, pPlayerData.armor);
    BeginLife();
    // Outside survival Save writes no items, so the stock comes from the creative kit instead of
    // the record.
    Inventory().Init(IsSurvival() ? SavedItems(pPlayerData) : CConfigPlayer::CreativeMode().inventoryItems);
    Game().bottomBar->Init(pPlayerData.bottomBarItems, pPlayerData.bottomBarItemSelected);
}

void CPlayerManager::InitEmpty() {
    // Outside survival nothing can be gained, so the stock is always the full one.
    if (IsSurvival()) return Inventory().Init({});
    const SStartKit& kit = CConfigPlayer::CreativeMode();
    Inventory().Init(kit.inventoryItems, kit.backpackItems);
    Game().bottomBar->Init(kit.backpackItems);
}

// Food comes before health here, and both are ints, so swapped arguments would compile. The old
// handler is replaced, not changed: whoever still shares it no longer sees the player's vitals.
void CPlayerManager::InitHealth(int food, int health, int armor) {
    damageHandler = std::make_shared<CDamagePlayerHandler>(food, health, full, armor, !IsSurvival());
    UpdateHealthGUI();
    UpdateFoodGUI();
    UpdateArmorGUI();
}

void CPlayerManager::BeginLife() {
    if (healthAdButtonController) healthAdButtonController->Init();
    liveRoutines->object->SetActive(true);
    // Straightens what the death animation may have left tilted.
    animator->transform->SetLocalRotation(noRotation);
    // The timer hangs on the player and not on liveRoutines. Without this test a respawn would
    // start a second one beside a timer that is still running.
    if (weatherCheck.IsRunning()) return;
    weatherCheck = Timers::Timer(
        *this, [this] { CheckWeatherParticles(); }, firstWeatherCheck, weatherCheckPause, true);
}

void CPlayerManager::OnWorldGenerated(bool pNewTerrainGenerated) {
    if (pNewTerrainGenerated) {
        const CPosition3 cell(transform->Position());
        const int ground = Game().world->GetHighestBlockHeight(cell.x, cell.z);
        // Only the height changes: with the column's highest block at 63 the body is put at 64. On
        // terrain that is not new the position stays as it is.
        transform->SetPosition(WithY(transform->Position(), static_cast<float>(ground + 1)));
    }
    if (Game().gameMode() == EGameMode::CreativeMode || CConfigDebug::Instance().flyMode)
        fpsController->TurnFlyMode(true);
    else
        fpsController->ActivateGravity();
    CheckHeartButton();
}

CSerializedPlayer CPlayerManager::Save() const {
    CSerializedPlayer record;
    record.position = transform->Position();
    record.rotation = transform->Rotation();
    // Without the tilt of the death animation and of a shake, which would otherwise stay in the loaded view.
    record.cameraRotation = transform->Rotation() * handPicker->transform->LocalRotation();
    // The narrowing to 16 bits loses nothing, as the vitals stay between 0 and 100.
    record.health = static_cast<std::int16_t>(Health());
    record.food = static_cast<std::int16_t>(Food());
    record.armor = static_cast<std::int16_t>(Armor());
    if (IsSurvival()) {
        for (const auto& [type, item] : Inventory().itemsAll()) {
            // Both lists grow together, since SavedItems pairs them by index.
            record.inventoryItemsKeys.push_back(type);
            record.inventoryItemsValues.push_back(item);
        }
    }
    record.bottomBarItems = Game().bottomBar->BackpackItems();
    record.bottomBarItemSelected = Game().bottomBar->SelectedIndex();
    return record;
}

void CPlayerManager::Respawn() {
    InitHealth(afterRespawn, afterRespawn, 0);
    // The type in hand may be among those lost below, so the hand is emptied first.
    handChunk->RemoveBlock();
    handPicker->SetHand(nullptr);
    Inventory().RemoveRandomItems(lostOnRespawn, true);
    // Revive comes last because it recalculates the armor, which must count only what is left
    // after the loss.
    Revive();
}

void CPlayerManager::RewardRespawn() {
    InitHealth(full, full, 0);
    Revive();
}

// Expects InitHealth to have run, so that the armor goes to the new handler. The live routines
// stay off until BeginLife, which the restart after a respawn reaches through Init.
void CPlayerManager::Revive() {
    Game().crossMenu->armorManager->RecalculateArmor(false);  // What is still worn protects the new life too.
    painHud->HudDamageStop();
    hudFilterController->Reset();
    handChunk->object->SetActive(true);
    if (healthAdButtonController) healthAdButtonController->HideButton();
    SetDeadAnimation(false);
    Game().OnRespawned();
}

// Vitals

bool CPlayerManager::GetDamage(const DamageInfo& pDamageInfo, bool /*pInstantKill*/) {
    // The result tells whether the player is dead. One who already was gets true without another
    // hit; under the debug switch it is false in any case.
    if (!IsVulnerable()) return Dead() && !CConfigDebug::Instance().immortality;

    DamageInfo hit = pDamageInfo;
    // A positive damageToPlayer takes the place of the general damage: 5 with a damageToPlayer of
    // 2 hits for 2, and with 0 it stays 5.
    if (hit.damageToPlayer > 0) hit.damage = hit.damageToPlayer;
    damageHandler->Damage(hit);

    audioHandle->PlaySound(EPlayerSound::PlayerDamaged, false, false);
    painHud->HudDamageApply(hit.source.attacker, static_cast<float>(hit.damage));
    cameraShaker->Shake(1, 20, .25f);
    return AfterDamage();
}

bool CPlayerManager::GetDamage(int pDamage) {
    // Nothing to take is answered with false, even for a dead player.
    if (pDamage <= 0) return false;
    if (!IsVulnerable()) return Dead() && !CConfigDebug::Instance().immortality;
    damageHandler->Damage(pDamage);
    return AfterDamage();
}

bool CPlayerManager::IsImmortal() const {
    return CConfigDebug::Instance().immortality || (damageHandler && damageHandler->immortal);
}

bool CPlayerManager::IsVulnerable() const {
    // The immortality of the game mode is not asked here; the handler was given it in InitHealth.
    if (CConfigDebug::Instance().immortality) return false;
    if (Dead()) CDebug::LogWarning("Damage to dead player");
    return Alive();
}

bool CPlayerManager::AfterDamage() {
    // Must run before OnPlayerDead, which hides the button that this may just have shown.
    CheckHeartButton();
    UpdateHealthGUI();
    if (Alive()) return false;
    OnPlayerDead();
    return true;
}

bool CPlayerManager::TryToGetDamage(CBlock* pBlock) {
    if (!pBlock || !pBlock->IsSpikes()) return false;
    audioHandle->PlaySound(EOthersSound::Spikes, false, false);
    // Should this kill the player, the spikes still take their damage and the pause still starts.
    GetDamage(pBlock->GetWeaponInfo().CreateDamageInfo());
    const DamageInfo spikesDamageInfo{1, EWeaponType::Hand, 0, DamageSource(transform, this)};
    pBlock->GetDamage(spikesDamageInfo);
    // Neither this method nor GetDamage tests the flag, so the pause holds only for callers that
    // ask CanGetDamage.
    canGetDamage = false;
    Timers::Timer(
        *this, [this] { canGetDamage = true; }, spikesPause, true);
    return true;
}

void CPlayerManager::OnPlayerDead() {
    CDebug::Log("Player died");
    SetDeadAnimation(true);
    handChunk->object->SetActive(false);
    liveRoutines->object->SetActive(false);
    // The death screen offers its own rewarded return, and health is no use to the dead.
    if (healthAdButtonController) healthAdButtonController->HideButton();
    // The game is told last, when the hand, the routines and the button are already off.
    Game().OnPlayerDead();
}

void CPlayerManager::SetDeadAnimation(bool pValue) {
    cameraShaker->SetEnabled(!pValue);
    animator->SetBool("dead", pValue);
    blackScreen->object->SetActive(pValue);
    // A fade still running from an earlier call is cancelled, or two tweens would set the same
    // alpha.
    Tween::CancelAll(*blackScreen->object);
    UiTween::Alpha(blackScreen, pValue ? deathDarkness : 0, deathFadeTime);
}

void CPlayerManager::UpdateHealth(int pValue, bool pAddValue) {
    if (!damageHandler) return;
    // The sum goes in unbounded, 90 plus 20 as 110, and the handler brings it back to 100. Food
    // and armor work the same way.
    damageHandler->UpdateHealth(pAddValue ? Health() + pValue : pValue);
    UpdateHealthGUI();
}

void CPlayerManager::UpdateFood(int pValue, bool pAddValue) {
    if (!damageHandler) return;
    damageHandler->UpdateFood(pAddValue ? Food() + pValue : pValue);
    UpdateFoodGUI();
}

void CPlayerManager::UpdateArmor(int pValue, bool pAddValue) {
    if (!damageHandler) return;
    damageHandler->UpdateArmor(pAddValue ? Armor() + pValue : pValue);
    UpdateArmorGUI();
}

void CPlayerManager::UpdateHealthGUI() {
    healthText->SetText(std::to_string(Health()));
}

void CPlayerManager::UpdateFoodGUI() {
    foodText->SetText(std::to_string(Food()));
}

void CPlayerManager::UpdateArmorGUI() {
    armorText->SetText(std::to_string(Armor()));
}

void CPlayerManager::CheckHeartButton() {
    // Health is not tested here, so this may be called after any change.
    if (healthAdButtonController) healthAdButtonController->ShowButton();
}

// Items

void CPlayerManager::AddItem(EBlockType pType, int pAmount, bool pShowGUI) {
    // The toast names the amount asked for, before the inventory has taken it.
    if (pShowGUI) Game().uItemPickedManager->PickedItem(pType, pAmount);
    Inventory().AddItem(pType, pAmount);
}

void CPlayerManager::RemoveItem(EBlockType pType, int pAmount) {
    Inventory().RemoveItemAmount(pType, pAmount);
}

int CPlayerManager::GetAmountItem(EBlockType pType) const {
    return Inventory().GetItemAmount(pType);
}

void CPlayerManager::SelectItem(EBlockType pType) {
    const CBlockDataBase* shape = CConfigBlocks::GetBlockData(pType);
    // Both get the same block data, so that the block seen in the hand and the one the picker
    // holds agree.
    handChunk->SetBlock(shape);
    handPicker->SetHand(shape);
}

RoutineHandle CPlayerManager::StartRoutine(Routine routine, bool pContinueOnPlayerDeath) {
    // The call with one argument is the inherited one, which runs on the player itself. The other
    // host is inactive from death until BeginLife.
    return pContinueOnPlayerDeath ? StartRoutine(std::move(routine)) : liveRoutines->StartRoutine(std::move(routine));
}

}  // namespace Vornhold
