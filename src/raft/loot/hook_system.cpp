/*
 * Runs a throw as one routine: the hook flies out for a second, returns for a second, and delivers
 * what it caught. A caught box becomes a child of the hook, so it travels along without further
 * code. MoveHook keeps the rope's far end on the hook while OnLateUpdate keeps the near end at the
 * hand, and LineScript draws between them.
 */
#include "raft/loot/hook_system.h"

#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "raft/loot/air_drop.h"
#include "raft/loot/box_items.h"
#include "raft/player/player_attack.h"

namespace Raft {

using namespace Engine;

void LineScript::OnCreate() {
    startPoint = transform->Child(0);
    endPoint = transform->Child(1);
    line = object->Require<LineRenderer>();
}

void LineScript::OnLateUpdate() {
    line->points = {startPoint->Position(), endPoint->Position()};
}

void LineScript::Show(bool shown) {
    line->SetEnabled(shown);
}

void HookSystem::OnLateUpdate() {
    if (!isSelected) return;
    startPoint->SetPosition(handPoint->Position());
    // During a throw the routine places the hook, and following the hand here would undo that.
    if (!isThrow) hook->SetPositionAndRotation(handPoint->Position(), handPoint->Rotation());
}

void HookSystem::ThrowHook() {
    if (isSelected) return;
    pAttack->ShowHook();
    StartRoutine(Throw());
}

Routine HookSystem::Throw() {
    handAnim->SetTrigger("Attack");
    co_await Wait(.15f);

    isThrow = true;
    line->object->SetActive(true);
    hook->SetPositionAndRotation(handPoint->Position(), LookRotation(cam->Forward()));
    Ref<BoxItems> box;
    for (float t = 0; t <= 1; t += Time::Delta()) {
        // The forward share fades as the downward one grows: at a speed of 8 it starts with 8 m/s
        // ahead, has 4 ahead and 2 down at half time, and ends with 4 down.
        const Vector3 velocity = (cam->Forward() * (1 - t) + Axis::down * .5f * t) * speed;
        MoveHook(hook->Position() + velocity * Time::Delta());
        if (!box) box = Catch();
        co_await NextFrame();
    }

    const Vector3 stop = hook->Position();
    for (float t = 0; t <= 1; t += Time::Delta()) {
        // The hand's position is read anew each frame, so the hook comes back to a moving player,
        // in one second from any distance.
        MoveHook(Lerp(stop, handPoint->Position(), t));
        co_await NextFrame();
    }
    if (box) box->TakeFromHook();
    line->object->SetActive(false);

    co_await Wait(.3f);
    isThrow = false;
    pAttack->HideHook();
}

void HookSystem::MoveHook(Vector3 position) {
    hook->SetPosition(position);
    endPoint->SetPosition(position);
}

BoxItems* HookSystem::Catch() {
    constexpr float catchRadius = .25f;
    for (const Collider* collider : Physics::OverlapSphere(hook->Position(), catchRadius)) {
        SceneObject& found = *collider->object;
        if (found.tag != "Box" && found.tag != "BoxAir") continue;
        auto& box = found.Require<BoxItems>();
        if (!box.IsFree()) continue;
        // Stops the box's own drift and its reaction to touch, so that it cannot be taken or
        // broken on the way back.
        box.isHook = true;
        // A box from a plane may still be falling, so its physics must be switched off before the
        // hook carries it.
        if (auto* dropped = found.GetComponent<BoxAir>()) dropped->Hook();
        found.transform->SetParent(hook);
        found.transform->SetLocalPosition(Axis::zero);
        return &box;
    }
    return nullptr;
}

}  // namespace Raft
