// What a touch means, what is aimed at, and how the held item moves.

#include "player/hand/hand_picker.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "framework/input/virtual_controls.h"
#include "player/fps_controller.h"
#include "player/hand/aim.h"
#include "player/hand/hand_item_controller.h"
#include "player/hud/health_slider.h"
#include "player/hud/hud_objects.h"
#include "player/hud/info_player_manager.h"
#include "player/inventory/bottom_bar_manager.h"
#include "player/inventory/chest_menu_manager.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "tables/config_weapons.h"
#include "world/blocks/config_blocks.h"
#include "world/meshing/in_hand_chunk.h"
#include "world/meshing/outline_cube.h"

namespace Vornhold {
namespace {

using namespace Engine;
using namespace Aiming;

constexpr float bareHandRange = 2;  ///< Metres.

// How far a held block sways, and the seconds that it takes each way.
constexpr Vector3 idleVector{0, .02f, .1f};
constexpr Vector3 moveVector{0, 0, .3f};
constexpr float idleTime = .7f;
constexpr float moveTime = .25f;

// Gives the melee clip for a use of the held item. The bow, and an item without a model, which
// value_or turns into ModelCount, reach the default and start no clip here.
std::optional<AnimatorId> UseTrigger(EBlockType weapon, bool aimingNpc) {
    using enum CHandItemController::EModel;
    switch (CHandItemController::ModelOf(weapon).value_or(ModelCount)) {
        case Hammer:
        case PickAxe:
        case Axe:
        case Sword: return Animations::Swing;
        case Knife:
        case Spear: return Animations::Attack;
        case Shovel: return aimingNpc ? Animations::Swing : Animations::Dig;
        default: return std::nullopt;
    }
}

}  // namespace

void CHandPicker::OnCreate() {
    // The end of a held block's movement reopens attacking and building, as the clip events do for
    // weapons.
    handChunk->onMovementEnded.Add(this, [this] {
        EnableDamage();
        EnableBuild();
    });
}

// The held item

void CHandPicker::SetHand(const CBlockDataBase* data) {
    // Set first, because Holds reads it in the lines below. Only the pointer is kept, so the data
    // must outlive its time in the hand. Null fails both category tests, which hides the build HUD
    // and the weapon.
    handBlock = data;
    for (const SceneObject* hudObject : guiBuild) ShowWithHeldItem(*hudObject, Holds(EBlockCategory::Block));
    if (Holds(EBlockCategory::Weapon))
        handWeapon->ShowWeapon(data->type);
    else
        handWeapon->HideWeapon();
    EnableDamage();
    ResetBow();
}

bool CHandPicker::Holds(EBlockCategory category) const {
    return handBlock && handBlock->category == category;
}

bool CHandPicker::HoldsBow() const {
    // Goes by the controller's weapon type and not by handBlock, so the answer is current only
    // once SetHand has told the controller.
    return handWeapon->IsBowInHand();
}

EBlockType CHandPicker::HandedBlock() const {
    return handBlock ? handBlock->type : EBlockType::None;
}

float CHandPicker::NpcRange() const {
    return handBlock ? handBlock->range : bareHandRange;
}

WeaponInfo CHandPicker::CurrentWeaponInfo() const {
    return Holds(EBlockCategory::Weapon) ? CConfigWeapons::GetWeaponInfo(handBlock->type)
                                         : CConfigWeapons::C_HAND_WEAPON_INFO;
}

void CHandPicker::OnHandMove(int index) {
    if (!handBlock) return;
    if (!Holds(EBlockCategory::Weapon)) {
        handChunk->AnimateMovingObject(index != 0 ? moveVector : idleVector, index != 0 ? moveTime : idleTime);
    } else if (!IsTap() && !IsHold()) {
        // Reached only when no tap or hold is under way, so that standing or walking does not cut
        // into an attack. The old trigger is taken back first, or it could still fire after the
        // new one.
        handWeapon->ResetAnimations();
        handWeapon->SetAnimation(index != 0 ? Animations::Run : Animations::Idle);
    }
}

void CHandPicker::OnHandUsed(bool notBuilding, bool aimingNpc) {
    if (!handBlock) return;
    if (!Holds(EBlockCategory::Weapon)) return handChunk->AnimateUsingObject(notBuilding);
    handWeapon->ResetAnimations();
    if (const auto trigger = UseTrigger(handBlock->type, aimingNpc)) handWeapon->SetAnimation(*trigger);
}

// The touch

KorvoEngine::Mobile::CTouchController& CHandPicker::FpsTouchController() const {
    return Game().firstPersonController->touchController;
}

bool CHandPicker::IsTap() const {
    // With the default limit a touch of 0.2 s is still a tap, and one of 0.3 s is not.
    return FpsTouchController().isTap && FpsTouchController().timeFromStart < buildTapTime;
}

bool CHandPicker::IsHold() const {
    return FpsTouchController().isHold;
}

bool CHandPicker::WasHold() const {
    return FpsTouchController().wasHold;
}

bool CHandPicker::IsTouch() const {
    return FpsTouchController().isAnyTouch;
}

bool CHandPicker::IsDraggingJoystick() const {
    return joystick->IsJoystickHolded();
}

bool CHandPicker::IsTimeForTap() {
    auto& touch = FpsTouchController();
    // A lifted finger leaves its time behind, which would strike whatever comes into view next.
    if (!touch.isAnyTouch || touch.firstTap || touch.hasMoved) return false;
    // Both limits are excluded: with the defaults, a finger resting for 0.6 s strikes, while 0.5 s
    // and 0.7 s do not.
    if (touch.timeFromStart <= attackTapTime || touch.timeFromStart >= holdTapTime) return false;
    // The assignment is intended: it marks this touch as spent, so the next frame inside the
    // window returns false above and the finger strikes once.
    return touch.firstTap = true;
}

void CHandPicker::OnUpdate() {
    if (Game().paused() || Game().NonPauseMenuManager->IsInNotPausedMenu()) return;
    // The fire key looses the bow as a tap does, along the view.
    if (HoldsBow() && Input::WasButtonPressed("Fire1")) return WeaponHandle(false);

    const bool tap = IsTap();
    // Eating comes before aiming, so a tap with food in hand eats even when it lands on a door or
    // chest.
    if (tap && TryEat()) return;
    if (!tap) handWeapon->CheckBowAnimations();

    if (const auto hit = Aim()) {
        // A tap that worked something ends here; otherwise the same tap would also strike or build
        // against it.
        if (!tap || !TryInteract(*hit)) HandleHit(*hit);
        return;
    }
    // With nothing in reach the held item is still used. The bow answers to the tap alone, since a
    // hold must not shoot.
    if (tap || (IsHold() && !HoldsBow())) WeaponHandle(false);
    HideTargetInfo();
}

void CHandPicker::HandleHit(const Hit& hit) {
    const bool billboard = handBlock && CConfigBlocks::IsBlockBillboard(handBlock->category);
    // True for the empty hand too, which attacks on a tap just as a tool does.
    const bool haveWeapon = !handBlock || Holds(EBlockCategory::Weapon);

    if (!IsTouch() || IsDraggingJoystick())
        HideGreenBox();
    else if (!billboard && !HoldsBow())
        ShowGreenBox(hit, haveWeapon);
    ShowInfo(hit);

    // With a block in hand, a 0.2 s touch fails this test and builds below, while a rest of 0.6 s
    // or a hold attacks. With a tool both attack. With a bow only the first half can be true.
    if ((haveWeapon && IsTap()) || ((IsHold() || IsTimeForTap()) && !HoldsBow()))
        WeaponHandle(HitNpc(hit) != nullptr);
    else if (IsTap() && !WasHold())
        BuildHandle(hit, billboard);
}

// Aiming

std::optional<RaycastHit> CHandPicker::Aim() const {
    // Until a finger has come down the tracker reports the screen's corner, which nobody is looking at.
    const Vector2 touched = FpsTouchController().lastTouchPosition;
    const Camera& camera = *Game().playeraCamera3D;
    // A touch position of exactly (0, 0) stands for no touch yet, and the ray then goes through
    // the middle of the screen: (960, 540) on 1920 by 1080 pixels.
    const Ray ray = camera.ScreenPointToRay(touched == Vector2(0) ? camera.PixelSize() / 2.f : touched);
    // The default mask lets the hand reach through a reward point.
    return Physics::Raycast(ray.origin, ray.direction, RAYCAST_DISTANCE,
                            {LayerMasks::WithoutLight & Layers::DefaultMask});
}

CPosition3 CHandPicker::AimedBlockPos() const {
    const auto hit = Aim();
    // A hit point lies on the border between two cells. Moving it 1/200 against the normal puts it
    // inside the block that was struck: y = 5 on an upward face becomes 4.995.
    return hit ? CPosition3(hit->point - hit->normal / 200.f) : CPosition3::zero;
}

CBlock* CHandPicker::AimedBlock() const {
    return Game().world->GetBlock(AimedBlockPos(), true);
}

void CHandPicker::ShowGreenBox(const Hit& hit, bool haveWeapon) {
    if (HitNpc(hit)) return;
    // Outlines the cell that the touch would act on: the struck one for attacking or replacing,
    // the one in front of it for building.
    outlineBox->Show((haveWeapon || IsRebuildable(hit) ? HitCell(hit) : NeighbourCell(hit)).ToVector3());
}

void CHandPicker::HideGreenBox() {
    outlineBox->Hide();
}

void CHandPicker::ShowInfo(const Hit& hit) {
    if (CNpcBase* npc = HitNpc(hit)) {
        npc->Alive() ? healthSlider->ShowSlider(npc->DamageHandler()) : healthSlider->HideSlider();
        HideGreenBox();
    } else if (CBlock* block = HoldsBow() ? nullptr : HitBlock(hit)) {
        healthSlider->ShowSlider(block->DamageHandler());
    } else {
        HideTargetInfo();
    }
}

void CHandPicker::HideTargetInfo() {
    HideGreenBox();
    healthSlider->HideSlider();
}

// Eating and working things

bool CHandPicker::TryEat() {
    const EBlockType food = HandedBlock();
    const int value = CConfigBlocks::GetFoodData(food);
    // Zero marks what cannot be eaten. Above zero the value feeds the player, below zero it is
    // taken from health.
    if (value == 0) return false;

    CPlayerManager& player = *Game().playerManager;
    // Reads handBlock while the piece is still in the inventory; RemoveItem comes later.
    PlayDamageEffect(player.transform->LocalPosition() + player.transform->Forward(), handBlock->Texture());
    InfoPlayerManager->PulseFood();
    handChunk->AnimateUsingObject(true);
    player.audioHandle->PlaySound(EPlayerSound::EatFood, false, false);
    if (value > 0)
        player.UpdateFood(value, true);
    else if (!player.IsImmortal())  // Outside Survival a poisonous piece is never used up, so it could kill forever.
        player.UpdateHealth(value, true);
    player.RemoveItem(food, 1);
    // Checked last, so that a deadly piece is used up before the death is handled.
    if (player.Dead()) player.OnPlayerDead();
    return true;
}

bool CHandPicker::TryInteract(const Hit& hit) {
    const CBlock* block = HitBlock(hit);
    if (!block) return false;
    // A thing may span several blocks. Its parent supplies the type and position, so touching
    // another part works the same thing.
    if (block->ParentBlock()) block = block->ParentBlock();

    CGameController& game = Game();
    if (CConfigBlocks::IsBlockDoor(block->type)) {
        game.playerManager->audioHandle->PlaySound(EOthersSound::Doors, false, false);
        game.world->InverseDoorOpen(block->GlobalPosition());
    } else if (block->type == EBlockType::CraftingTable || block->type == EBlockType::Furnace) {
        game.crossMenu->CraftClick();
        game.bottomBar->ItemInventoryClick();
    } else if (block->type == EBlockType::Chest) {
        game.chestMenu->OpenChest(block->GlobalPosition());
    } else {
        return false;
    }
    // HandleHit is skipped after a successful interaction, so nothing else would hide the box in
    // this frame.
    HideGreenBox();
    return true;
}

void CHandPicker::PlayDamageEffect(Vector3 position, std::shared_ptr<Texture> texture) {
    blockParticleEmitter->transform->SetPosition(position);
    blockParticleEmitter->GetMaterial()->texture = std::move(texture);
    // One emitter serves all effects. Clearing it drops the particles still in flight, which share
    // the material and would otherwise change to the new texture.
    blockParticleEmitter->Stop();
    blockParticleEmitter->Clear();
    blockParticleEmitter->Play();
}

}  // namespace Vornhold
