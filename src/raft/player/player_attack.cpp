/*
 * Runs the player's weapons from frame to frame. ChoiceWeapon sets the mode that OnUpdate reads: a
 * fire rate above 0 repeats Attack while the button is held, and a rate of 0 starts the Cast or
 * FireFlare routine on a press. Both routines clear their ready flag while they wait, so that a
 * second press starts nothing. Creatures keep their own health, whereas blocks wear down through a
 * counter and bar held here.
 */
#include "raft/player/player_attack.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "raft/building/building.h"
#include "raft/items/backpack_system.h"
#include "raft/loot/hook_system.h"
#include "raft/player/first_person_controller.h"
#include "raft/player/flare_gun.h"
#include "raft/progress/experience_controller.h"
#include "raft/world/creatures.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr float blowReach = 3, castReach = 30;  // Metres.
constexpr float castTime = 4.25f, flareCoolDown = 3;

}  // namespace

void PlayerAttack::ChoiceWeapon(float damage, int num) {
    isFishing = num == WeaponSlot::rod;
    isFlare = num == WeaponSlot::flareGun;
    fireRate = isFishing || isFlare ? 0 : blowRate;
    damageWeapon = damage;
    numWeapon = num;
    curWeapon->SetSprite(spriteWeapons.at(num + 1));
    // A selected hook stays in view; the new choice waits in numWeapon until HideHook shows it.
    ShowOnly(HookSystem::instance->isSelected ? WeaponSlot::hook : num);
}

void PlayerAttack::DropWeapon(int /*num*/) {
    ChoiceWeapon(0, WeaponSlot::none);
}

void PlayerAttack::ShowHook() {
    HookSystem::instance->isSelected = true;
    ShowOnly(WeaponSlot::hook);
}

void PlayerAttack::HideHook() {
    HookSystem::instance->isSelected = false;
    ShowOnly(numWeapon);
}

void PlayerAttack::ShowOnly(int slot) {
    // A slot that matches no index hides them all, which is how bare hands look.
    for (int i = 0; i < WeaponSlot::count; ++i) weapons[i]->SetActive(i == slot);
}

void PlayerAttack::PlaySound(int i) {
    sourceAudio->PlayOneShot(clips.at(i));
}

void PlayerAttack::DeathBot(const RaycastHit& hit) {
    hit.object->Require<Animator>().SetTrigger("Death");
    hit.object->Destroy(2);
}

void PlayerAttack::OnUpdate() {
    if (fireRate != 0) {
        if (!Input::IsButtonHeld("Fire1") || Time::Now() <= timeToFire) return;
        // At 1.3 blows a second the next one comes after about 0.77 s.
        timeToFire = Time::Now() + 1 / fireRate;
        Attack();
    } else if (Input::WasButtonPressed("Fire1")) {
        if (isFishing && isReady) StartRoutine(Cast());
        if (isFlare && readyFlare) StartRoutine(FireFlare());
    }
}

void PlayerAttack::OnDisable() {
    // Sleep switches the player off, which ends the routines that would have done this.
    isReady = readyFlare = true;
    if (fpsCtrl) fpsCtrl->isFishing = false;
    if (healthSlider) ResetBlockHealth();
}

void PlayerAttack::Attack() {
    animHand->SetTrigger("Attack");
    const auto hit = LookRay(*Camera::Main(), blowReach);
    const std::string tag = hit ? hit->object->tag : "";
    // A weapon of damage 2 takes 30 from a creature but 3 from a block; bare hands take 10 and 1.
    const float creatureDamage = damageWeapon * 10 + 10;
    bool landed = true;
    if (tag == "Block") {
        // A blow that HitBlock does not count still sounds like a hit.
        HitBlock(*hit->object);
    } else if (tag == "Enemy") {
        auto& shark = hit->object->Require<SharkAI>();
        shark.SetCurHealth(shark.CurHealth() - creatureDamage);
    } else if (tag == "Animal") {
        auto& animal = hit->object->Require<EnemyAI>();
        animal.SetCurHealth(animal.CurHealth() - creatureDamage);
    } else {
        landed = false;
    }
    hitSource->clip = hitClip[landed ? 1 : 0];
    Invoke(.25f, [this] { hitSource->Play(); });
}

void PlayerAttack::HitBlock(SceneObject& block) {
    const bool counts = Time::Now() > lastHitTime + hitTimeHold;
    // Set even when the blow does not count, so blows that keep coming too fast never count.
    lastHitTime = Time::Now();
    if (!counts) return;

    const float damage = damageWeapon + 1;
    healthEnemy -= damage;
    healthSlider->transform->Parent()->object->SetActive(true);
    // .167 is about 1/6, one point of blockHealth, so bar and counter run out together: damage 2
    // breaks a block in three blows.
    healthSlider->SetFillAmount(healthSlider->FillAmount() - damage * .167f);
    if (healthEnemy <= 0) {
        // Read before Demolish, while the block is still there to ask.
        const ItemType yield = block.Require<Item>().itemType;
        Building::instance->Demolish(block);
        ExperienceController::instance->AddPoint();
        BackpackSystem::instance->AddItems(yield, 1);
        ResetBlockHealth();
    }
    // Restarts the countdown, so the damage is forgotten 2 s after the last blow that counted.
    pendingReset.Stop();
    pendingReset = Invoke(2, [this] { ResetBlockHealth(); });
}

void PlayerAttack::ResetBlockHealth() {
    healthSlider->transform->Parent()->object->SetActive(false);
    healthSlider->SetFillAmount(1);
    healthEnemy = blockHealth;
}

Routine PlayerAttack::Cast() {
    isReady = false;
    animHand->SetTrigger("Throw");
    fpsCtrl->isFishing = true;
    co_await Wait(castTime);
    // The aim is checked when the wait ends, not when the rod is thrown; over the sea, one cast in
    // two yields a fish.
    if (LookRay(*Camera::Main(), castReach, Layers::Mask(Layer::sea)) && Random::Range(0, 2) == 0)
        BackpackSystem::instance->AddItems(ItemType::FISH, 1);
    isReady = true;
    fpsCtrl->isFishing = false;
}

Routine PlayerAttack::FireFlare() {
    readyFlare = false;
    FlareGun::instance->Shoot();
    co_await Wait(flareCoolDown);
    readyFlare = true;
}

}  // namespace Raft
