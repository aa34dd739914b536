/*
 * Keeps a chest's stacks in a plain list searched by type, where adding merges into an existing
 * stack, so `AddItem` alone never makes two of one type.
 */
#include "world/chunks/object_chest.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vornhold {

std::string ChestItem::ToString() const {
    // Qualified, because the member `ToString` hides the function for block types.
    return fmt::format("{} [{}]", Vornhold::ToString(type), amount);
}

void CObjectChest::AddItem(const ChestItem& stack) {
    if (ChestItem* existing = GetItem(stack.type)) {
        existing->amount += stack.amount;
    } else {
        items.push_back(stack);
    }
}

void CObjectChest::RemoveItem(ChestItem stack) {
    const auto found = std::ranges::find(items, stack.type, &ChestItem::type);
    // Removing "Stones [5]" takes out the whole of "Stones [20]"; an absent type changes nothing.
    if (found != items.end()) items.erase(found);
}

ChestItem* CObjectChest::GetItem(EBlockType type) {
    const auto found = std::ranges::find(items, type, &ChestItem::type);
    // Points into `items`, so adding or removing a stack can invalidate it.
    return found == items.end() ? nullptr : &*found;
}

std::string CObjectChest::ToString() const {
    std::string text = "Chest: ";
    for (const ChestItem& stack : items) text += stack.ToString() + ",";
    return text;
}

bool CObjectChest::operator==(const CObjectChest& other) const {
    const auto inOther = [&](const ChestItem& stack) { return std::ranges::count(other.items, stack) > 0; };
    return position == other.position && std::ranges::all_of(items, inOther);
}

}  // namespace Vornhold
