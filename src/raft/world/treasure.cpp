/*
 * Touching the key turns the chest's lid and unlocks it; touching the chest then pays 500 coins.
 */
#include "raft/world/treasure.h"

#include "raft/progress/shop_system.h"

namespace Raft {

void Chest::OnTriggerEnter(Collider& other) {
    // `isFind` keeps another contact before the chest is gone from paying twice.
    if (!IsPlayer(other) || isFind) return;
    panelKey->SetActive(!isKey);
    if (!isKey) return;
    Destroy();
    ShopSystem::instance->AddCoins(500);
    isFind = true;
}

void Chest::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) panelKey->SetActive(false);
}

void Key::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    Destroy();
    chest->transform->Child(0).Child(2).SetLocalEulerAngles({0, 0, -130});
    chest->isKey = true;
}

}  // namespace Raft
