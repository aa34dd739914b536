#pragma once

#include "raft/items/item_use.h"

namespace Raft {

class FirstPersonController;

/// Turns the button "Fire1" into the action of what is in hand: a blow, a cast of the rod or a shot of the flare gun.
class PlayerAttack : public Behaviour {
public:
    static constexpr float blockHealth = 6;
    static constexpr float blowRate = 1.3f;

    std::array<Ref<SceneObject>, WeaponSlot::count> weapons;
    std::array<std::shared_ptr<Sprite>, WeaponSlot::count + 1> spriteWeapons;  ///< Bare hands, then the slots.
    Ref<Image> curWeapon;
    Ref<Image> healthSlider;  ///< The fill of the block's bar; its parent is the bar.
    Ref<Animator> animHand;
    Ref<AudioSource> hitSource, sourceAudio;
    std::array<std::shared_ptr<AudioClip>, 2> hitClip;  ///< A swing and a hit.
    std::vector<std::shared_ptr<AudioClip>> clips;      ///< For `PlaySound`.
    Ref<FirstPersonController> fpsCtrl;
    float hitTimeHold = .5f;  ///< Seconds after a blow at a block in which the next does not count.

    int numWeapon = WeaponSlot::none;
    float damageWeapon = 0;
    float fireRate = blowRate;                ///< Blows a second while the button is held; 0 acts once a press.
    bool isFishing = false, isFlare = false;  ///< The rod, or the gun, is in hand.
    bool isReady = true;                      ///< No cast is under way.
    bool readyFlare = true;                   ///< The gun has cooled down.
    float healthEnemy = blockHealth;          ///< Shared by all blocks.

    void ChoiceWeapon(float damage, int num);
    /// Back to bare hands, whichever weapon is dropped.
    void DropWeapon(int num);
    void ShowHook();
    void HideHook();

    /// For the hands' animations.
    void PlaySound(int i);
    /// Lets what a ray has hit play its death and vanish.
    void DeathBot(const Engine::RaycastHit& hit);

    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowOnly(int slot);
    void Attack();
    void HitBlock(SceneObject& block);
    void ResetBlockHealth();
    Routine Cast();
    Routine FireFlare();

    float timeToFire = 0, lastHitTime = 0;
    RoutineHandle pendingReset;
};

}  // namespace Raft
