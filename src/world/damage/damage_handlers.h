#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/damage/damage_info.h"
#include "world/world_types.h"

namespace Vornhold {

/// The health of one target, and the rules by which hits lower it.
class CDamageHandlerBase {
public:
    /// Outside survival, any hit destroys a block.
    CDamageHandlerBase(int health, int maxHealth, EGameMode gameMode = EGameMode::SurvivalMode);
    virtual ~CDamageHandlerBase() = default;

    int Health() const { return health; }
    int MaxHealth() const { return maxHealth; }
    bool Alive() const { return health > 0; }
    bool Dead() const { return health <= 0; }

    /// Turns the hit into raw damage by its weapon against this material, and applies that.
    virtual void Damage(const DamageInfo& info) = 0;
    virtual void Damage(int rawDamage);
    virtual void Die() { health = 0; }
    /// Sets the health, within 0 and the maximum.
    virtual void UpdateHealth(int value);

private:
    std::int16_t health;
    std::int16_t maxHealth;
    EGameMode gameMode;
};

/// Stone, ore and brick: best broken with a pickaxe, and never with bare hands.
class CDamageHardHandler : public CDamageHandlerBase {
public:
    using CDamageHandlerBase::CDamageHandlerBase;
    using CDamageHandlerBase::Damage;
    void Damage(const DamageInfo& info) override;
};

/// Earth, sand and plants: best dug with a shovel.
class CDamageSoftHandler : public CDamageHandlerBase {
public:
    using CDamageHandlerBase::CDamageHandlerBase;
    using CDamageHandlerBase::Damage;
    void Damage(const DamageInfo& info) override;
};

/// Best cut with an axe.
class CDamageWoodHandler : public CDamageHandlerBase {
public:
    using CDamageHandlerBase::CDamageHandlerBase;
    using CDamageHandlerBase::Damage;
    void Damage(const DamageInfo& info) override;
};

/// Nothing changes its health, so one instance serves every indestructible block.
class CDamageImmortalHandler : public CDamageHandlerBase {
public:
    CDamageImmortalHandler() : CDamageHandlerBase(INT16_MAX, INT16_MAX) {}

    static const std::shared_ptr<CDamageImmortalHandler>& SharedInstance();

    void Damage(const DamageInfo&) override {}
    void Damage(int) override {}
    void Die() override {}
    void UpdateHealth(int) override {}
};

/// A creature's health. Armor of 0 to 100 leaves (125 - armor) / 125 of each hit.
class CDamageEnemyHandler : public CDamageHandlerBase {
public:
    bool immortal;
    DamageSource lastDamageSource;

    CDamageEnemyHandler(int health, int maxHealth, int armor, bool immortal);

    int Armor() const { return armor; }
    /// Sets the armor, within 0 and 100.
    void UpdateArmor(int value);

    void Damage(const DamageInfo& info) override;
    void Damage(int rawDamage) override;
    void Die() override;
    virtual std::string ToString() const;

private:
    int armor = 0;
};

/// The player's health, armor and food.
class CDamagePlayerHandler : public CDamageEnemyHandler {
public:
    CDamagePlayerHandler(int food, int health, int maxHealth, int armor, bool immortal);

    int Food() const { return food; }
    /// Sets the food, within 0 and 100.
    void UpdateFood(int value);

    std::string ToString() const override;

private:
    int food = 0;
};

}  // namespace Vornhold
