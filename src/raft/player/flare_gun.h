#pragma once

#include "raft/common.h"

namespace Raft {

class FlareGun : public Behaviour {
public:
    static inline Ref<FlareGun> instance;

    Template flareBullet;  ///< A rigid body.
    Template muzzleParticles;
    Ref<Transform> barrelEnd;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> flareShotSound;
    int bulletSpeed = 2000;  ///< Newtons, for one physics step.

    void Shoot();

    void OnCreate() override { instance = this; }
};

/// A flare in flight: it flickers, burns out and vanishes.
class FlareBullet : public Behaviour {
public:
    Ref<Light> flarelight;
    Ref<AudioSource> flaresound;
    Ref<ParticleSystem> smoke;
    std::shared_ptr<AudioClip> flareBurningSound;
    float smooth = 2.4f;   ///< How fast light and sound die away, per second.
    float flareTimer = 9;  ///< Seconds of burning.
    bool isBurning = false;

    void OnStart() override;
    void OnUpdate() override;
};

/// Marks a round of ammunition. Flares are never spent, so it does nothing.
class FlareRound : public Behaviour {
public:
    Ref<FlareGun> gun;
    Ref<SceneObject> flare;
    std::shared_ptr<AudioClip> pickupSound;
};

}  // namespace Raft
