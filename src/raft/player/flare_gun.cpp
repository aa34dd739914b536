/*
 * Fires a flare from the barrel and plays out its life. The bullet first burns with a flickering
 * light, and once its timer has cleared isBurning, light, sound and smoke fade.
 */
#include "raft/player/flare_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"

namespace Raft {

using namespace Engine;

void FlareGun::Shoot() {
    source->PlayOneShot(flareShotSound);
    SceneObject& bullet = Instantiate(flareBullet, barrelEnd->Position(), barrelEnd->Rotation());
    bullet.Require<Rigidbody>().AddForce(barrelEnd->Forward() * static_cast<float>(bulletSpeed));
    Instantiate(muzzleParticles, barrelEnd->Position(), barrelEnd->Rotation());
}

void FlareBullet::OnStart() {
    flaresound->clip = flareBurningSound;
    flaresound->Play();
    isBurning = true;
    Invoke(flareTimer, [this] { isBurning = false; });
    // The extra second leaves time for the fade after burning ends.
    object->Destroy(flareTimer + 1);
}

void FlareBullet::OnUpdate() {
    if (isBurning) {
        flarelight->intensity = Random::Range(.5f, 1.f);
        return;
    }
    // Each value loses a share of what is left per frame, so it drops quickly at first and then
    // ever more slowly.
    for (float* value : {&flarelight->intensity, &flarelight->range, &flaresound->volume})
        *value = Lerp(*value, 0, Time::Delta() * smooth);
    for (float* size : {&smoke->size.min, &smoke->size.max}) *size = Lerp(*size, 0, Time::Delta() * 5);
}

}  // namespace Raft
