/*
 * Turns a hit into lost health in up to three steps. A table first scales the weapon's damage by
 * the material of the handler that was hit, then enemies and players take off a share for armor,
 * and the base class subtracts the rest and keeps health from going below zero. The overloads
 * taking a `DamageInfo` do the first step and pass a plain number to the integer overloads, so a
 * caller that uses those directly bypasses the weapon table.
 */
#include "world/damage/damage_handlers.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/debug.h"

namespace Vornhold {
namespace {

constexpr int kMaxArmor = 100;
constexpr int kMaxFood = 100;
// Larger than the highest armor, so armor never stops everything: at 100, 25/125 or a fifth of the
// damage is still counted.
constexpr int kArmorScale = 125;

/// What is left of a weapon's damage against one material.
enum class EEffect { None, One, Eighth, Quarter, Half, Full };

// One row per weapon. `RawDamage` receives a pointer to one of the four effect members, so a
// single lookup serves all materials.
struct SWeaponRule {
    EWeaponType weapon;
    EEffect hard, soft, wood, enemy;
};

using enum EEffect;

// clang-format off
constexpr SWeaponRule kRules[] = {
    //                     hard     soft    wood     enemy
    {EWeaponType::Hand,    None,    One,    One,     Full},
    {EWeaponType::Pickaxe, Full,    Half,   Quarter, Half},
    {EWeaponType::Axe,     Eighth,  Eighth, Full,    Half},
    {EWeaponType::Shovel,  Quarter, Full,   Quarter, Quarter},
    {EWeaponType::Hammer,  Half,    Eighth, Quarter, Half},
    {EWeaponType::Arrow,   None,    None,   None,    Full},
    {EWeaponType::Knife,   Eighth,  Eighth, Half,    Full},
    {EWeaponType::Bow,     None,    One,    One,     Half},
    {EWeaponType::Spear,   Eighth,  Eighth, Half,    Full},
    {EWeaponType::Sword,   Eighth,  Eighth, Half,    Full},
};
// clang-format on

int RawDamage(const DamageInfo& info, EEffect SWeaponRule::*material) {
    const auto rule = std::ranges::find(kRules, info.weaponType, &SWeaponRule::weapon);
    // A weapon without a row is logged and does no damage, so a new weapon type needs its own
    // entry in the table.
    if (rule == std::end(kRules)) {
        KorvoEngine::CDebug::LogError(info.weaponType, " neni definovany v DamageHandleri");
        return 0;
    }
    switch (rule->*material) {
        case None: return 0;
        case One: return 1;
        // Integer division would turn small hits into nothing, so the reduced effects give at
        // least 1: damage 5 becomes 1 rather than 0, and 20 becomes 2. `Full` has no such minimum.
        case Eighth: return std::max(info.damage / 8, 1);
        case Quarter: return std::max(info.damage / 4, 1);
        case Half: return std::max(info.damage / 2, 1);
        case Full: break;
    }
    return info.damage;
}

}  // namespace

CDamageHandlerBase::CDamageHandlerBase(int health, int maxHealth, EGameMode gameMode)
    : health(static_cast<std::int16_t>(health)), maxHealth(static_cast<std::int16_t>(maxHealth)), gameMode(gameMode) {}

void CDamageHandlerBase::Damage(int rawDamage) {
    // Outside survival mode the amount is ignored and a single hit leaves no health. The clamp
    // comes before the narrowing to 16 bits, so a large hit ends at 0 instead of wrapping around.
    const int left = gameMode == EGameMode::SurvivalMode ? health - rawDamage : 0;
    health = static_cast<std::int16_t>(std::clamp<int>(left, 0, INT16_MAX));
}

void CDamageHandlerBase::UpdateHealth(int value) {
    health = static_cast<std::int16_t>(std::max(std::min<int>(value, maxHealth), 0));
}

void CDamageHardHandler::Damage(const DamageInfo& info) {
    Damage(RawDamage(info, &SWeaponRule::hard));
}
void CDamageSoftHandler::Damage(const DamageInfo& info) {
    Damage(RawDamage(info, &SWeaponRule::soft));
}
void CDamageWoodHandler::Damage(const DamageInfo& info) {
    Damage(RawDamage(info, &SWeaponRule::wood));
}

// The instance is created on the first call and shared by all callers; the returned reference
// stays valid until the program's static objects are destroyed.
const std::shared_ptr<CDamageImmortalHandler>& CDamageImmortalHandler::SharedInstance() {
    static const auto instance = std::make_shared<CDamageImmortalHandler>();
    return instance;
}

CDamageEnemyHandler::CDamageEnemyHandler(int health, int maxHealth, int armor, bool immortal)
    : CDamageHandlerBase(health, maxHealth), immortal(immortal) {
    UpdateArmor(armor);
}

void CDamageEnemyHandler::UpdateArmor(int value) {
    armor = std::clamp(value, 0, kMaxArmor);
}

void CDamageEnemyHandler::Damage(const DamageInfo& info) {
    Damage(RawDamage(info, &SWeaponRule::enemy));
    // The source is recorded even when the hit took nothing, as with an immortal target.
    lastDamageSource = info.source;
}

void CDamageEnemyHandler::Damage(int rawDamage) {
    // Multiplying before dividing keeps the precision; the rest is cut off. With armor 50, a hit
    // of 10 gives 75 * 10 / 125 = 6. With armor 100, a hit of 4 gives 100 / 125 = 0, so weak hits
    // can be absorbed entirely.
    if (!immortal) CDamageHandlerBase::Damage((kArmorScale - armor) * rawDamage / kArmorScale);
}

void CDamageEnemyHandler::Die() {
    if (!immortal) CDamageHandlerBase::Die();
}

std::string CDamageEnemyHandler::ToString() const {
    return fmt::format("HP: {}, Armor: {}, Immortal: {}", Health(), armor, immortal ? "True" : "False");
}

CDamagePlayerHandler::CDamagePlayerHandler(int food, int health, int maxHealth, int armor, bool immortal)
    : CDamageEnemyHandler(health, maxHealth, armor, immortal) {
    UpdateFood(food);
}

void CDamagePlayerHandler::UpdateFood(int value) {
    food = std::clamp(value, 0, kMaxFood);
}

std::string CDamagePlayerHandler::ToString() const {
    return fmt::format("{}, Food: {}", CDamageEnemyHandler::ToString(), food);
}

}  // namespace Vornhold
