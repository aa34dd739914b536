#pragma once

#include <array>

#include "raft/common.h"

namespace Raft {

/// Health, hunger and oxygen. Each is the fill amount of its bar, from 0 to 1; there is no other number behind it.
class PlayerVitals : public Behaviour {
public:
    static inline Ref<PlayerVitals> instance;

    Ref<Image> healthSlider, hungerSlider, oxygenSlider;
    int maxHealth = 1, maxHunger = 1;
    float healthFallRate = 60, hungerFallRate = 300, oxyFallRate = 30;  ///< Seconds in which a full bar empties.
    Ref<SceneObject> healthRew, hungerRew, oxyRew;                      ///< Offer a refill while their bar is low.

    bool inWater = false;    ///< Under water: the shark hunts, and the land animals do not.
    bool isInWater = false;  ///< The splash of this dive has been heard.

    Ref<SceneObject> player;
    Ref<SceneObject> bubbles;      ///< Shown under water.
    Ref<ParticleSystem> particle;  ///< Hidden under water: the rain.
    Ref<AudioSource> sourceUnderwater, hitSource;
    std::array<std::shared_ptr<AudioClip>, 2> hitClip;
    Ref<Image> redscreenP;
    Ref<SceneObject> deathPanel;

    /// One bite.
    void TakeDamage();
    /// Adds shares of a full bar.
    void Nourish(float hunger, float health);
    /// Shows the death panel. The host is told once a death.
    void CharacterDeath();

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    void ControlHealth();
    void ControlHunger();
    void ControlOxygen();
    void SetSubmerged(bool under);
    Routine FlashRed();

    Ref<AudioSource> splashSource;
    bool submerged = false;
    bool isDead = false;  ///< The host has been told of this death.  ///< What sight and sound are set to. The sea's
                          ///< trigger also writes `inWater`.
};

/// The sea's trigger volume.
class WaterSystem : public Behaviour, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Raft
