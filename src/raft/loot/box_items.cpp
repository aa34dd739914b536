/*
 * Fills floating boxes with random loot, lets them drift, and hands the contents to the player by
 * touch or by hook. Both ways end in Take, which pays out and then removes the box; hitting a
 * block removes it without a payout. A spawner sets new boxes adrift at random intervals.
 */
#include "raft/loot/box_items.h"

#include "engine/math/random.h"
#include "raft/items/backpack_system.h"
#include "raft/loot/hook_system.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/shop_system.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr int boxCoins = 100;
constexpr float driftRange = 50;  // Metres from the origin.

}  // namespace

void BoxItems::OnStart() {
    // The upper bound is excluded, so this is true for one box in nine.
    isFlare = Random::Range(0, 9) == 4;
    loot.resize(Random::Range(1, 4));
    isCoins = Random::Range(0, 2) == 1;
    for (ItemStack& stack : loot) {
        // The kinds are drawn by their numeric value, so the order of ItemType from WOOD to PLANT
        // decides what can turn up.
        const int kind = Random::Range(static_cast<int>(ItemType::WOOD), static_cast<int>(ItemType::PLANT) + 1);
        stack = {static_cast<ItemType>(kind), Random::Range(1, 6)};
    }
}

void BoxItems::OnUpdate() {
    // A box from a plane is moved by BoxAir and a hooked one by the hook, so drifting here would
    // work against them.
    if (isAir || isHook) return;
    timer += 3 * Time::Delta();
    const Vector3 drifted = transform->Position() + transform->Forward() * speed * Time::Delta();
    transform->SetPosition(WithY(drifted, std::sin(timer) * height));
    // Comparing squares, 2500 here, avoids a square root.
    if (IsEveryNthFrame(10) && SqrLength(transform->Position()) > driftRange * driftRange) Remove();
}

void BoxItems::OnTriggerEnter(Collider& other) {
    if (!IsFree()) return;
    if (IsPlayer(other)) {
        Take(HookSystem::instance->isThrow, isFlare);
    } else if (other.object->tag == "Block" && !isAir) {
        ParticleInvoke::instance->ShowParticle(transform->Position());
        Remove();
    }
}

void BoxItems::Take(bool countsForMission, bool withFlare) {
    for (const ItemStack& stack : loot) {
        BackpackSystem::instance->AddItems(stack.type, stack.count);
        // Counts once per stack, so a box with three stacks advances the mission by three.
        if (countsForMission) MissionManager::instance->MissionAction(Mission::hookLoot);
    }
    if (isCoins) ShopSystem::instance->AddCoins(boxCoins);
    if (withFlare) BackpackSystem::instance->AddItems(ItemType::FLARE, 1);
    ExperienceController::instance->AddPoint();
    Remove();
}

void BoxItems::Remove() {
    // Makes IsFree false, so that a further touch or catch cannot pay out the same box again.
    isGone = true;
    object->Destroy();
}

void BoxSystem::OnUpdate() {
    if (CountDown(timer)) {
        Instantiate(boxTemplate, transform->Position(), transform->Rotation());
        timer = Random::Range(1.f, 15.f);
    }
    transform->SetLocalEulerAngles({0, std::sin(Time::Now() * 10) * 12, 0});
}

void ParticleInvoke::ShowParticle(Vector3 position) {
    cur = Instantiate(particleBox, position, Euler(-90, 0, 0));
    cur->Destroy(1.5f);
}

}  // namespace Raft
