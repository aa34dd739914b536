/*
 * Keeps the slots, the resource counters and the inventory panel in step as items come, go and are
 * used. AddItems raises the counter and puts the kind in a slot, while RemoveItem touches the
 * slots only, so crafting lowers the counters itself. Buttons first select a slot, and using or
 * dropping then acts on selectedItemId and ends the selection. Use sends the kind on to building,
 * to the player's hands or to the vitals.
 */
#include "raft/items/backpack_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher/bridge/constant.h"
#include "raft/building/building.h"
#include "raft/items/item_use.h"
#include "raft/items/message_manager.h"
#include "raft/player/player_attack.h"
#include "raft/player/player_vitals.h"

namespace Raft {

using namespace Engine;

namespace {

// Empty slots are null, so the reference is tested before its kind is read.
auto IsOfKind(ItemType type) {
    return [type](const Ref<Item>& item) { return item && item->itemType == type; };
}

}  // namespace

std::optional<int> Backpack::SlotOf(ItemType type) const {
    const auto found = std::ranges::find_if(items, IsOfKind(type));
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

int Backpack::CountOf(ItemType type) const {
    const std::optional<int> slot = SlotOf(type);
    return slot ? count[*slot] : 0;
}

void BackpackSystem::OnStart() {
    pAttack = object->GetComponent<PlayerAttack>();
}

// Counter and notice come before the search for a slot, so they also happen when the backpack is
// full.
void BackpackSystem::AddItems(ItemType iType, int count) {
    if (const auto counter = CounterOf(iType)) backpack.countRes[*counter] += count;
    if (const auto icon = NoticeIconOf(iType))
        MessageManager::instance->Add(Msg(std::to_string(count), 1, spriteItems.at(*icon)));

    // A kind already carried grows in its slot, so a full backpack still accepts more of it.
    if (!backpack.SlotOf(iType)) {
        const auto empty = std::ranges::find(backpack.items, nullptr, &Ref<Item>::Get);
        if (empty == backpack.items.end()) return;
        const auto original = std::ranges::find_if(backpack.itemsOriginal, IsOfKind(iType));
        // A kind without a template cannot fill a slot, so it is logged and the slots stay as they
        // were.
        if (original == backpack.itemsOriginal.end()) return Log::Error("There is no item {}", static_cast<int>(iType));
        *empty = *original;
    }
    // The slot is looked up again because it may just have been filled. The amount is added to
    // what count holds there, so an empty slot must have a count of 0.
    backpack.count[*backpack.SlotOf(iType)] += count;
    UpdateBackPackUI();
}

void BackpackSystem::AddItems(std::span<const ItemStack> stacks) {
    for (const ItemStack& stack : stacks) AddItems(stack.type, stack.count);
}

void BackpackSystem::RemoveItem(ItemType iType) {
    const std::optional<int> slot = backpack.SlotOf(iType);
    if (!slot) return;
    if (--backpack.count[*slot] <= 0) {
        backpack.items[*slot] = nullptr;
        // selectedItemId must not be left on an empty slot, since UseSelectedItem and
        // DropSelectedItem read the item there without a null check.
        if (selectedItemId == *slot) ClearSelection();
    }
    UpdateBackPackUI();
}

void BackpackSystem::RemoveItem(int numres, int count) {
    // Numbers below 14 are counter indices: 0 is WOOD and 13 is MEAT. From 14 on they are ItemType
    // values, so 14 is WOOD again. A kind with a lower value cannot be passed as such: 4 means
    // SULFUR here, not S_AXE.
    const ItemType type = numres < std::ssize(countedKinds) ? countedKinds.at(numres) : static_cast<ItemType>(numres);
    // Once the slot is empty, the remaining rounds do nothing.
    for (int i = 0; i < count; ++i) RemoveItem(type);
}

void BackpackSystem::UpdateBackPackUI() {
    // The panel may show fewer slots than the backpack has, but not more.
    for (size_t slot = 0; slot < backpackImgs.size(); ++slot) {
        const Item* item = backpack.items[slot];
        backpackImgs[slot]->SetSprite(item ? item->sprite : nullptr);
        backpackImgs[slot]->SetColor(item ? Color::white : Color{1, 0, 0, .25f});
    }
    GUIUpdItemCount();
}

void BackpackSystem::GUIUpdItemCount() {
    for (size_t slot = 0; slot < itemCountText.size(); ++slot)
        itemCountText[slot]->SetText(backpack.items[slot] ? std::to_string(backpack.count[slot]) : "");
}

void BackpackSystem::OpenBackPack() {
    Constant::Instance()->changeState(3);
    UpdateBackPackUI();
}

void BackpackSystem::BtnSelectItem(int id) {
    outlines[prevSelect]->SetActive(false);
    if (!backpack.GetItemById(id)) return;
    selectedItemId = prevSelect = id;
    outlines[id]->SetActive(true);
}

void BackpackSystem::ClearSelection() {
    // prevSelect remains a real slot when selectedItemId becomes -1, so it can still be used as an
    // index.
    outlines[prevSelect]->SetActive(false);
    selectedItemId = -1;
}

void BackpackSystem::UseSelectedItem() {
    if (selectedItemId < 0) return;
    // The kind is copied first because eating the last piece empties the slot. The selection is
    // cleared only after Use, which passes the slot on to the building preview.
    const ItemType type = backpack.GetItemById(selectedItemId)->itemType;
    Log::Info(ToString(type));
    Use(type);
    backpackPanel->SetActive(false);
    ClearSelection();
    UpdateBackPackUI();
}

// The first matching use wins, and a kind with none of them does nothing. Only food is taken out
// here; a building item stays in its slot while the preview starts.
void BackpackSystem::Use(ItemType type) {
    if (const BuildUse* build = BuildUseOf(type)) {
        Building& building = *Building::instance;
        building.StartPreviewBuilding(build->object, build->snapLayer, selectedItemId);
        if (!build->IsPlacedFreely()) return;
        building.offset = build->offset;
        // Objects that stand freely go on the grid, at their own height above it, instead of on
        // snap points.
        building.isSecond = true;
    } else if (const EquipUse* equip = EquipUseOf(type)) {
        pAttack->ChoiceWeapon(equip->damage, equip->slot);
    } else if (const ConsumeUse* food = ConsumeUseOf(type)) {
        PlayerVitals::instance->Nourish(food->hunger, food->health);
        RemoveItem(type);
    }
}

void BackpackSystem::DropSelectedItem() {
    if (selectedItemId < 0) return;
    const Item& item = *backpack.GetItemById(selectedItemId);
    if (item.isWeapon) pAttack->DropWeapon(item.numWeapon);
    RemoveItem(item.itemType);
    ClearSelection();
}

void BackpackSystem::AddBackPack() {
    const auto hit = LookRay(*Camera::Main(), lookReach);
    if (const Item* item = hit ? hit->object->GetComponent<Item>() : nullptr) {
        // The kind is read before Demolish destroys the object that carries the Item. Demolish
        // also accepts things that the player did not build.
        AddItems(item->itemType, 1);
        Building::instance->Demolish(*hit->object);
    }
    GUIUpdItemCount();
}

void BackpackSystem::TestButton(int i) {
    // 0 gives 2 WOOD and 3 STONE, 1 gives 2 WOOD and 3 METAL, and other numbers give nothing.
    if (i != 0 && i != 1) return;
    AddItems(ItemType::WOOD, 2);
    AddItems(i == 0 ? ItemType::STONE : ItemType::METAL, 3);
}

}  // namespace Raft
