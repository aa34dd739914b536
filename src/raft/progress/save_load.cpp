#include "raft/progress/save_load.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "raft/building/building.h"
#include "raft/items/backpack_system.h"
#include "raft/items/item_use.h"
#include "raft/progress/experience_controller.h"
#include "raft/progress/mission_manager.h"
#include "raft/progress/shop_system.h"
#include "raft/world/day_night_cycle.h"
#include "raft/world/treasure.h"

namespace Raft {

using namespace Engine;

namespace {

constexpr int storedKinds = 70;  // The store has room for a few kinds more than there are.

/// Far more of anything than play gathers, and far enough below the integer limit that play cannot overflow it.
constexpr int maxStoredNumber = 1'000'000;

/// Metres from the origin. The raft and all that is built on it lie within a few dozen.
constexpr float maxBuildDistance = 1000;

/// A count kept in the store, which anyone may have written.
int StoredNumber(std::string_view key) {
    return std::clamp(Prefs::GetInt(key), 0, maxStoredNumber);
}

std::string Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

void SaveItems(const Backpack& backpack) {
    for (const Item* item : backpack.items)
        if (item) Log::Info(ToString(item->itemType));
    for (int kind = 0; kind < storedKinds; ++kind)
        Prefs::SetInt(Numbered("item_id_", kind), backpack.CountOf(static_cast<ItemType>(kind)));
}

void LoadItems(BackpackSystem& backpack) {
    for (int kind = 0; kind < itemTypeCount; ++kind)
        if (const int count = StoredNumber(Numbered("item_id_", kind)); count > 0)
            backpack.AddItems(static_cast<ItemType>(kind), count);
}

void SaveBuildings(const Building& building) {
    Prefs::SetInt("amountBuild", building.AmountBuild());
    for (int i = 0; i < building.AmountBuild(); ++i) {
        const PlacedObject& placed = building.Placed()[i];
        Prefs::SetFloat(Numbered("posBUildX", i), placed.position.x);
        Prefs::SetFloat(Numbered("posBUildY", i), placed.position.y);
        Prefs::SetFloat(Numbered("posBUildZ", i), placed.position.z);
        Prefs::SetInt(Numbered("buildId", i), placed.buildId);
        Prefs::SetFloat(Numbered("yawBuild", i), placed.yaw);
    }
}

bool IsFloor(const SceneObject& block) {
    const BuildUse* use = BuildUseOf(block.Require<Item>().itemType);
    return use && use->snapLayer == Layer::floorSnap;
}

/// The first raft is whole in every scene, also where the player has taken up a floor and laid another.
void RemoveReplacedFloors(std::span<SceneObject* const> sceneBlocks, const Building& building) {
    for (SceneObject* block : sceneBlocks) {
        const auto replaces = [block](const PlacedObject& placed) {
            return Distance(placed.position, block->transform->Position()) < .01f &&
                   BuildUses()[placed.buildId].snapLayer == Layer::floorSnap;
        };
        if (IsFloor(*block) && std::ranges::any_of(building.Placed(), replaces)) block->Destroy();
    }
}

void LoadBuildings(Building& building) {
    const std::vector<SceneObject*> sceneBlocks = Scene::FindAllWithTag("Block");
    const int amount = Prefs::GetInt("amountBuild");
    for (int i = 0; i < amount && Prefs::Has(Numbered("buildId", i)); ++i) {
        const int buildId = Prefs::GetInt(Numbered("buildId", i));
        if (buildId < 0 || buildId >= std::ssize(building.objects)) continue;
        const auto stored = [i](std::string_view prefix) { return Prefs::GetFloat(Numbered(prefix, i)); };
        const Vector3 position{stored("posBUildX"), stored("posBUildY"), stored("posBUildZ")};
        const float yaw = stored("yawBuild");
        // An endless number there would wreck the physics' search tree.
        const bool reachable = std::abs(position.x) <= maxBuildDistance && std::abs(position.y) <= maxBuildDistance &&
                               std::abs(position.z) <= maxBuildDistance;
        if (!reachable || !std::isfinite(yaw)) continue;
        building.Place(buildId, position, yaw);
    }
    RemoveReplacedFloors(sceneBlocks, building);
}

}  // namespace

bool SaveLoad::HasSave() {
    return Prefs::Has("days");
}

void SaveLoad::OnStart() {
    if (*isLoad) Load();
}

void SaveLoad::Save() {
    // A chest leaves the scene only by being opened, in this game or in the one that was loaded.
    Prefs::SetInt("chest", !chest || chest->isFind ? 1 : 0);
    Prefs::SetInt("days", dayCycle->days);
    Prefs::SetInt("coins", ShopSystem::instance->Coins());
    Prefs::SetInt("exp", ExperienceController::instance->CurExp());
    Prefs::SetInt("lvl", ExperienceController::instance->curLvl);
    Prefs::SetInt("mission", MissionManager::instance->currentMission);
    SaveItems(BackpackSystem::instance->backpack);
    SaveBuildings(*Building::instance);

    display.Stop();
    if (Prefs::Flush())
        display = StartRoutine(ShowProgress(saveText, savingWord));
    else
        display = StartRoutine(ShowFailure());
}

Routine SaveLoad::ShowFailure() {
    saveText->SetText(failureText);
    saveText->transform->Parent()->object->SetActive(true);
    co_await Wait(2);
    saveText->transform->Parent()->object->SetActive(false);
}

void SaveLoad::Load() {
    if (Prefs::GetInt("chest") == 1) {
        chest->isFind = true;
        key->Destroy();
        chest->Destroy();
    }
    dayCycle->SetDays(StoredNumber("days"));
    ExperienceController::instance->curLvl = StoredNumber("lvl");
    ExperienceController::instance->SetCurExp(StoredNumber("exp"));
    ShopSystem::instance->SetCoins(StoredNumber("coins"));
    LoadItems(*BackpackSystem::instance);
    LoadBuildings(*Building::instance);
    MissionManager::instance->LoadCurrentMission(Prefs::GetInt("mission"));
}

}  // namespace Raft
