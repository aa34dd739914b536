/*
 * Spawns planes on a timer, steers each towards the player until it meets the drop zone, and then
 * lets it release a box. The box falls by physics until it hits something solid or sinks far
 * enough, after which scripted movement raises it and keeps it bobbing. Being hooked ends that
 * movement at any stage.
 */
#include "raft/loot/air_drop.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "raft/progress/rescue.h"

namespace Raft {

using namespace Engine;

void AirPlaneSystem::OnUpdate() {
    if (!CountDown(timer)) return;
    timer = 120;
    Instantiate(planeTemplate, transform->Position(), transform->Rotation());
}

void AirPlane::OnStart() {
    player = PlayerTransform();
    Invoke(15, [this] { source->Play(); });
    timerDrop = Random::Range(2.f, 6.f);
    point = transform->Child(0);
    pitch = transform->EulerAngles().x;
    offset = Random::Range(-20.f, 20.f);
}

void AirPlane::OnUpdate() {
    timer += Time::Delta();
    transform->Translate(Axis::forward * speed * Time::Delta());
    if (!isDrop)
        TurnTowards(*transform, WithY(player->Position() + offset, transform->Position().y), Time::Delta() / 3);
    // Rewrites pitch and roll after the turn, so that only the heading carries over from frame to
    // frame while the wings sway by up to 15 degrees.
    transform->SetEulerAngles({pitch, transform->EulerAngles().y, std::sin(timer) * 15});
}

void AirPlane::OnTriggerEnter(Collider& other) {
    if (other.object->tag == "FlareBullet") Rescue::instance->RescueOn();
    if (other.object->tag != "Air" || isDrop) return;
    isDrop = true;
    // The delay is at most 6 seconds, so the box is out long before the plane goes after 50.
    Invoke(timerDrop, [this] { Instantiate(box, point->Position(), transform->Rotation()); });
    object->Destroy(50);
}

void BoxAir::OnStart() {
    dt = Random::Range(0.f, 4.f);
    orRot = transform->EulerAngles();
}

void BoxAir::OnUpdate() {
    if (isHook) return;
    if (isFly) {
        if (!IsEveryNthFrame(5) || transform->Position().y >= -1.5f) return;
        EndFall();
        isFly = false;
    } else if (isReady) {
        Float();
    } else {
        Surface();
    }
}

void BoxAir::OnCollisionEnter(const Collision& collision) {
    // isFly stays true here, so a box resting above -1.5 neither rises nor bobs.
    if (collision.object.tag == "Block" || collision.object.tag == "Terrain") EndFall();
}

void BoxAir::Hook() {
    isHook = true;
    EndFall();
}

void BoxAir::EndFall() {
    col->SetTrigger(true);
    rb->isKinematic = true;
    rb->useGravity = false;
    if (parachute) parachute->SetActive(false);
}

void BoxAir::Surface() {
    const Vector3 position = transform->Position();
    transform->SetPosition(Lerp(position, WithY(position, .05f), 2 * Time::Delta()));
    // Surface runs every frame of the rise, but the exchange lets just the first call schedule the
    // change to floating, two seconds later.
    if (std::exchange(isLerp, false)) Invoke(2, [this] { isReady = true; });
}

void BoxAir::Float() {
    timer += 3 * Time::Delta();
    // The timer gains 3 a second, so dividing by 3 rocks the box at one radian a second, with dt
    // setting boxes out of step.
    const Quaternion rocked = Euler(orRot + Vector3(0, 0, std::sin(timer / 3 + dt) * 10));
    transform->SetPositionAndRotation(WithY(transform->Position(), std::sin(timer) * height),
                                      Lerp(transform->Rotation(), rocked, Time::Delta()));
}

}  // namespace Raft
