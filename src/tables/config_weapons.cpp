/*
 * Finds the damage, kind and force of an item in one table with a row for each weapon kind and a
 * column for each material. `FindWeaponInfo` does the search, and the other weapon lookups build
 * on it. Arrows have their own named array because `GetArrowType` also indexes it by material.
 */
#include "tables/config_weapons.h"

#include <array>

#include "framework/core/debug.h"

namespace Vornhold {
namespace {

using enum EBlockType;

/// One value for each of stone, iron, gold and diamond.
template <class T>
using ByMaterial = std::array<T, 4>;

// The arrays run in parallel, so one index must mean the same material in all of them. `IronSword`
// stands at index 1 of its row and so gets damage 6 and force 0.2. A row that names no force takes
// the default here; the arrows set theirs to zero.
struct SWeaponKind {
    EWeaponType type;
    ByMaterial<EBlockType> items;
    ByMaterial<int> damage;
    ByMaterial<float> force = {0.15f, 0.2f, 0.25f, 0.3f};
};

constexpr ByMaterial<EBlockType> arrows = {StoneArrow, IronArrow, GoldArrow, DiaArrow};

// clang-format off
constexpr SWeaponKind weaponDamages[] = {
    {EWeaponType::Hammer, {StoneHammer, IronHammer, GoldHammer, DiaHammer}, {3, 6, 8, 12}},
    {EWeaponType::Pickaxe, {StonePickAxe, IronPickAxe, GoldPickAxe, DiaPickAxe}, {2, 4, 6, 10}},
    {EWeaponType::Shovel, {StoneShovel, IronShovel, GoldShovel, DiaShovel}, {2, 4, 6, 10}},
    {EWeaponType::Axe, {StoneAxe, IronAxe, GoldAxe, DiaAxe}, {2, 4, 6, 10}},
    {EWeaponType::Bow, {StoneBow, IronBow, GoldBow, DiaBow}, {2, 4, 6, 10}},
    {EWeaponType::Knife, {StoneKnife, IronKnife, GoldKnife, DiaKnife}, {3, 5, 10, 12}},
    {EWeaponType::Spear, {StoneSpear, IronSpear, GoldSpear, DiaSpear}, {4, 6, 12, 16}},
    {EWeaponType::Sword, {StoneSword, IronSword, GoldSword, DiaSword}, {4, 6, 12, 16}},
    {EWeaponType::Arrow, arrows, {5, 10, 15, 25}, {0.f, 0.f, 0.f, 0.f}},
    {EWeaponType::Hand, {WoodSpikes, IronSpikes, GoldSpikes, DiaSpikes}, {2, 4, 6, 10}},
};
// clang-format on

}  // namespace

std::optional<WeaponInfo> CConfigWeapons::FindWeaponInfo(EBlockType weapon) {
    for (const SWeaponKind& kind : weaponDamages) {
        for (size_t material = 0; material < kind.items.size(); ++material) {
            if (kind.items[material] != weapon) continue;
            return WeaponInfo{kind.damage[material], kind.type, kind.force[material]};
        }
    }
    return std::nullopt;
}

WeaponInfo CConfigWeapons::GetWeaponInfo(EBlockType weapon) {
    // A miss is logged as an error, so use `FindWeaponInfo` or `IsWeaponType` where an item may
    // well be no weapon.
    if (const auto info = FindWeaponInfo(weapon)) return *info;
    KorvoEngine::CDebug::LogError(weapon, " neni v CConfigBlocks.weaponDamages");
    return {0, EWeaponType::Hand, 0.f};
}

bool CConfigWeapons::IsWeaponType(EBlockType weapon, EWeaponType type) {
    const auto info = FindWeaponInfo(weapon);
    return info && info->type == type;
}

EBlockType CConfigWeapons::GetArrowType(EWeaponMaterial material) {
    // The enumerator's value is the column: 0 gives `StoneArrow` and 3 gives `DiaArrow`. A
    // negative value becomes a huge index and so ends as None too.
    const auto index = static_cast<size_t>(material);
    return index < arrows.size() ? arrows[index] : None;
}

}  // namespace Vornhold
