/*
 * Dims the sunlight as darkness grows and turns the sun about a point at the player's place,
 * keeping its offset from frame to frame.
 */
#include "shell/daycycle/sun.h"

#include "engine/render/light.h"
#include "shell/daycycle/day_controller.h"

namespace Vornhold {

void CSun::SetIntensity(float delta) {
    sunLight->intensity = (1 - delta) * intensity;
    sunLight->SetEnabled(sunLight->intensity > 0);
}

void CSun::OnStart() {
    targetTransform = Game().playerTransform;
    relativeDistance = transform->Position() - CircledPoint();
    // The day controller sets the cycle length in its OnCreate; about 1029 s give .35 degrees a
    // second.
    speed = 360 / Game().dayController->totalSeconds;
}

void CSun::OnLateUpdate() {
    if (Game().paused()) return;
    const Engine::Vector3 center = CircledPoint();
    // The old offset is applied to the new centre first, so the sun follows the player's movement.
    transform->SetPosition(center + relativeDistance);
    transform->RotateAround(center, Engine::Axis::forward, speed * Engine::Time::Delta());
    relativeDistance = transform->Position() - center;
}

}  // namespace Vornhold
