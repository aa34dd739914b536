/*
 * Shows the model that fits the held weapon, drives that model's animator and shoots arrows from a
 * fixed pool. Showing a weapon sets `weaponType`, the model index and the animator together, and
 * animation and shooting rely on them afterwards. The arrows are made once and then reused in a
 * ring, so `OnCreate` has to run before the first shot.
 */
#include "player/hand/hand_item_controller.h"

#include "creatures/animations.h"
#include "player/combat/blood_particle_manager.h"
#include "player/combat/object_arrow.h"
#include "player/combat/weapon.h"
#include "player/hud/crosshair.h"
#include "player/hud/hud_objects.h"
#include "player/player_manager.h"
#include "shell/audio/sound_manager.h"
#include "tables/layers.h"
#include "world/blocks/config_blocks.h"
#include "world/chunks/world.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

using namespace Engine;
using enum EBlockType;

/// The items that share each model, in the order of `EModel`.
constexpr std::array<PerMaterial<EBlockType>, CHandItemController::ModelCount> indexTable{{
    {StoneAxe, IronAxe, GoldAxe, DiaAxe},
    {StoneBow, IronBow, GoldBow, DiaBow},
    {StoneHammer, IronHammer, GoldHammer, DiaHammer},
    {StoneKnife, IronKnife, GoldKnife, DiaKnife},
    {StonePickAxe, IronPickAxe, GoldPickAxe, DiaPickAxe},
    {StoneShovel, IronShovel, GoldShovel, DiaShovel},
    {StoneSpear, IronSpear, GoldSpear, DiaSpear},
    {StoneSword, IronSword, GoldSword, DiaSword},
}};

constexpr float probeLength = 1;  ///< Metres within which an arrow hits without flying.

}  // namespace

void CHandItemController::OnCreate() {
    for (int i = 0; i < arrowCount; ++i) {
        auto& arrow = InstantiateInactive(arrowTemplate, container).Require<CObjectArrow>();
        arrow.BloodParticleManager = bloodParticleManager;
        arrows.emplace_back(arrow);
    }
}

// Models

std::optional<CHandItemController::EModel> CHandItemController::ModelOf(EBlockType type) {
    // The row gives the model and the material does not matter: IronBow and DiaBow both stand in
    // the second row and give 1. Anything that is no weapon gives no model.
    for (int model = 0; model < ModelCount; ++model)
        if (std::ranges::count(indexTable[model], type) > 0) return static_cast<EModel>(model);
    return std::nullopt;
}

void CHandItemController::ShowWeapon(EBlockType type) {
    const auto model = ModelOf(type);
    // An unknown type changes nothing, so the former weapon stays in view.
    if (!model) return KorvoEngine::CDebug::LogWarning("Weapon ", type, " not set in inspector.");
    // Set before the call below, which hands it to the model's `SwitchType`.
    weaponType = type;
    ShowWeapon(*model);
    actualAnimator = weaponsControllers[*model]->GetAnimator();
    // Each model has its own animator, so the current speed has to be passed on at every change.
    actualAnimator->speed = animationSpeed;
}

// Exactly one model is active for an index from the table; -1 matches none and so hides them all.
void CHandItemController::ShowWeapon(int index) {
    weaponIndex = index;
    for (int model = 0; model < ModelCount; ++model) {
        weaponsControllers[model]->object->SetActive(model == index);
        if (model == index) weaponsControllers[model]->SwitchType(weaponType);
    }
    ShowWithHeldItem(*crosshair, IsBowInHand());
    if (IsBowInHand() && crosshairs) crosshairs->EnableCrosshair(static_cast<int>(ECrosshairType::Classic));
}

void CHandItemController::HideWeapon() {
    weaponType = None;
    ShowWeapon(-1);
}

// Animation

void CHandItemController::SetAnimation(AnimatorId trigger) {
    // Does nothing until a weapon has been shown for the first time.
    if (actualAnimator) actualAnimator->SetTrigger(trigger);
}

void CHandItemController::ResetAnimation(AnimatorId trigger) {
    if (actualAnimator) actualAnimator->ResetTrigger(trigger);
}

// Withdraws both movement triggers, so that one set earlier cannot interrupt what comes next.
void CHandItemController::ResetAnimations() {
    ResetAnimation(Animations::Idle);
    ResetAnimation(Animations::Run);
}

bool CHandItemController::IsAnimationPlaying(AnimatorId state) const {
    return actualAnimator && actualAnimator->IsInState(state);
}

// Drops a shot requested while the last one is still playing, which would otherwise follow by
// itself.
void CHandItemController::CheckBowAnimations() {
    if (IsBowInHand() && IsAnimationPlaying(Animations::Shoot)) ResetAnimation(Animations::StartShoot);
}

void CHandItemController::SetAnimationSpeed(float speed) {
    // Stored as well as applied, so that weapons shown later get the same speed.
    animationSpeed = speed;
    if (actualAnimator) actualAnimator->speed = speed;
}

// Arrows

bool CHandItemController::Shoot(Vector2 uvOffset) {
    // False tells the caller that no arrow has left, so that it can return the arrow to the
    // inventory.
    if (!IsBowInHand()) return false;
    Game().playerManager->audioHandle->PlaySound(EWeaponType::Arrow, false, false);
    weaponArrow->SetActive(false);
    if (crosshairs) crosshairs->AddImpulse(shotRecoil);  // Also when the arrow is blocked: the string was loosed.
    return ShootArrow(*Game().playerTransform, arrowPos->Position(), arrowPos->Rotation(), uvOffset);
}

bool CHandItemController::ShootArrow(Transform& shooter) {
    return ShootArrow(shooter, shooter.Position(), shooter.LocalRotation(), {});
}

bool CHandItemController::ShootArrow(Transform& shooter, Vector3 position, Quaternion rotation, Vector2 uvOffset) {
    // Chosen before it is known whether the shot succeeds, so `ActualArrow()` may name an arrow
    // that was blocked.
    actualArrow = arrows[nextArrow];
    CObjectArrow& arrow = *actualArrow;
    arrow.PullOut(container);
    arrow.SetTile(uvOffset);
    // Has to precede the probe, which looks along the arrow's own forward axis.
    arrow.transform->SetPositionAndRotation(position, rotation);

    // Something .4 away is hit at once, without flight; something 1.5 away is left to the flying
    // arrow.
    const auto obstacle = Physics::Raycast(position, arrow.transform->Forward(), probeLength,
                                           {LayerMasks::ProjectileCollision, Triggers::Ignore});
    // Leaves before the arrow is activated and before the ring advances, so the next shot tries
    // the same arrow again.
    if (obstacle && !CObjectArrow::CanPierce(CUtility::GetDamagedObjectInfo(*obstacle, *Game().world))) return false;

    arrow.SetActive(true);
    // Follows from the weapon held now, also when the shooter passed in is not the player.
    const EBlockType type = CConfigWeapons::GetArrowType(CConfigBlocks::GetWeaponType(weaponType));
    if (obstacle)
        arrow.OnArrowHit(*obstacle, type, shooter);
    else
        arrow.Shoot(static_cast<float>(arrowForce), shooter, type);
    // With a count of 5, index 4 is followed by 0: the sixth arrow shot is the first one again,
    // wherever that is by then.
    nextArrow = (nextArrow + 1) % arrowCount;
    return true;
}

CObjectArrow* CHandItemController::ActualArrow() const {
    return actualArrow;
}

}  // namespace Vornhold
