/*
 * Both lookups scan one small constant table of armor pieces through Find, so adding a row there
 * is enough to make a new item wearable and give it its points.
 */
#include "tables/config_armor.h"

#include <algorithm>

namespace Vornhold {
namespace {

using enum EBlockType;
using Slot = CConfigArmor::EArmorType;

struct SArmor {
    EBlockType item;
    Slot category;
    int power;
};

// clang-format off
constexpr SArmor armors[] = {
    {Hat, Slot::Helmet, 5},
    {Helmet, Slot::Helmet, 5},
    {IronHelmet, Slot::Helmet, 10},
    {GoldHelmet, Slot::Helmet, 15},
    {DiaHelmet, Slot::Helmet, 20},
    {Vest, Slot::Vest, 5},
    {IronVest, Slot::Vest, 10},
    {GoldVest, Slot::Vest, 15},
    {DiaVest, Slot::Vest, 20},
    {Pants, Slot::Pants, 5},
    {IronPants, Slot::Pants, 10},
    {GoldPants, Slot::Pants, 15},
    {DiaPants, Slot::Pants, 20},
    {Boots, Slot::Boots, 5},
    {IronBoots, Slot::Boots, 10},
    {GoldBoots, Slot::Boots, 15},
    {DiaBoots, Slot::Boots, 20},
};
// clang-format on

const SArmor* Find(EBlockType item) {
    // The search compares only the item field and stops at the first match, so an item needs a
    // single row.
    const auto* found = std::ranges::find(armors, item, &SArmor::item);
    return found == std::end(armors) ? nullptr : found;
}

}  // namespace

// GoldVest gives Slot::Vest, while an item without a row gives an empty optional and not Helmet,
// the first slot.
std::optional<Slot> CConfigArmor::GetArmorCategory(EBlockType item) {
    const SArmor* armor = Find(item);
    return armor ? std::optional(armor->category) : std::nullopt;
}

int CConfigArmor::GetArmorPower(EBlockType item) {
    const SArmor* armor = Find(item);
    return armor ? armor->power : 0;
}

}  // namespace Vornhold
