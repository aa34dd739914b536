// How the hand digs, fights and shoots.

#include "framework/core/debug.h"
#include "framework/core/timer.h"
#include "framework/ui/tooltip_controller.h"
#include "framework/ui/translation.h"
#include "player/combat/blood_particle_manager.h"
#include "player/hand/aim.h"
#include "player/hand/hand_item_controller.h"
#include "player/hand/hand_picker.h"
#include "player/hud/health_slider.h"
#include "player/player_manager.h"
#include "tables/config_weapons.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {

using namespace Engine;
using namespace Aiming;

// Does nothing while the timer runs, so the delay between bare-handed blows cannot be cut short;
// the timer then sets the flag itself.
void CHandPicker::EnableDamage() {
    if (!enableAttackTimer.IsRunning()) canDamage = true;
}

void CHandPicker::WeaponHandle(bool aimingNpc) {
    if (!canDamage) return;

    if (HoldsBow()) {
        // The arrow is paid for here, before it flies. Without one, the early return leaves
        // `canDamage` true, so the next try need not wait.
        if (!TryShoot()) {
            handWeapon->ResetAnimations();
            handWeapon->SetAnimation(Animations::Idle);
            return;
        }
        OnShoot();
    } else {
        OnHandUsed(true, aimingNpc);
        // A weapon hits later, when its clip says so.
        if (!handWeapon->IsAnyWeaponInHand()) Attack();
        // With a block in hand no timer starts, and the next blow waits for `EnableDamage()`.
        if (!handBlock) {
            enableAttackTimer = KorvoEngine::CTimerExtensionsForComponent::Timer(
                *this, [this] { canDamage = true; }, handUseSpeed, true);
        }
    }
    // Must follow `Attack()`, which sets the flag when it finds no target. An immediate blow that
    // misses therefore still has to wait, whereas one that comes later from the clip frees the
    // hand.
    canDamage = false;
}

void CHandPicker::Attack() {
    const auto hit = Aim();
    if (!hit) return;

    CPlayerManager& player = *Game().playerManager;
    const DamageInfo blow = CurrentWeaponInfo().CreateDamageInfo({player.transform, &player});
    // A bow ignores the range. With a range of 3, a creature at 4 is out of reach for other
    // weapons, and the hit is then tried as a block.
    if (CNpcBase* npc = HitNpc(*hit); npc && (hit->distance <= NpcRange() || HoldsBow()))
        AttackNpc(*npc, *hit, blow);
    else if (CBlock* block = HitBlock(*hit))
        AttackBlock(*block, blow);
    else
        canDamage = true;
}

void CHandPicker::AttackNpc(CNpcBase& npc, const Hit& hit, const DamageInfo& blow) {
    if (npc.Alive()) {
        npc.GetDamage(blow);
        if (bloodParticleManager)
            StartRoutine(bloodParticleManager->ShowBloodParticle(hit.point, transform->Forward(), true));
    }
    // Asked again because the blow may have killed the creature.
    npc.Alive() ? healthSlider->ShowSlider(npc.DamageHandler()) : healthSlider->HideSlider();
    HideGreenBox();
    canDamage = false;
}

void CHandPicker::AttackBlock(CBlock& block, const DamageInfo& blow) {
    const bool isPlaceholder = block.type == EBlockType::Placeholder;
    PlayDamageEffect(block.GlobalVector(),
                     isPlaceholder || block.blockData->IsObject() ? block.TextureIcon() : block.Texture());

    // A placeholder passes the blow on to the object it belongs to, while the effect above stays
    // at the cell that was struck.
    CBlock& target = isPlaceholder && block.ParentBlock() ? *block.ParentBlock() : block;
    if (&target != &block && !target.blockData->IsObject()) {
        KorvoEngine::CDebug::LogError("Block neni prirazen k zadnemu blok parentu (chyba v definici bloku?)");
        return;
    }

    // Read before the blow, since the target is not touched again once it is destroyed.
    const EBlockType item = target.type;
    // False means that the block still stands. The second argument marks the block built last,
    // which is remembered only for `timeInstantBlockDestroy`.
    if (!target.GetDamage(blow, &target == lastBuiltBlock)) return healthSlider->ShowSlider(target.DamageHandler());

    // Also stops the timer, so no pointer to a destroyed block stays behind.
    RememberBuiltBlock(nullptr);
    HideGreenBox();
    // A placeholder that has lost its object is no item.
    if (!CConfigBlocks::IsBlockSpikes(item) && item != EBlockType::Placeholder)
        Game().playerManager->AddItem(item, 1, true);
}

// The bow

bool CHandPicker::TryShoot() {
    constexpr float tooltipTime = 2;
    const EBlockType arrow = CConfigWeapons::GetArrowType(CConfigBlocks::GetWeaponType(HandedBlock()));
    CPlayerManager& player = *Game().playerManager;
    if (player.GetAmountItem(arrow) > 0) {
        // The kind is kept in `drawnArrow`, so a refund matches what was taken even if another
        // weapon is held by then.
        drawnArrow = arrow;
        player.RemoveItem(arrow, 1);
        return true;
    }
    // Adds the message only to an empty queue, so repeated tries do not pile it up.
    if (auto& tooltips = *Game().tooltipController; tooltips.QueueSize() == 0)
        tooltips.AddTooltip("Out of " + KorvoEngine::Translated("CrossMenu.CraftItem." + ToString(arrow)), tooltipTime);
    return false;
}

void CHandPicker::OnShoot() {
    handWeapon->SetAnimation(Animations::StartShoot);
}

// Gives the arrow back when no bow is in hand any more or when something right in front blocks the
// shot.
void CHandPicker::Shoot(Vector2 uvOffset) {
    if (!handWeapon->Shoot(uvOffset)) Game().playerManager->AddItem(drawnArrow, 1, false);
}

void CHandPicker::ResetBow() {
    handWeapon->ResetBowWeapon();
}

}  // namespace Vornhold
