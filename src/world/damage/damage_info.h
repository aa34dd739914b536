#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace Vornhold {

class CDamageHandlerBase;
class IDamageable;

/// The kind of thing that a hit is dealt with.
enum class EWeaponType : std::uint8_t {
    Hand = 0,
    Pickaxe = 1,
    Axe = 2,
    Shovel = 3,
    Hammer = 4,
    Arrow = 6,
    Knife = 7,
    Bow = 8,
    Spear = 9,
    Sword = 10,
};

/// Who dealt a hit.
struct DamageSource {
    Engine::Ref<Engine::Transform> attacker;
    Engine::Ref<Engine::Transform> weapon;  ///< What struck: the attacker itself, or its arrow.
    IDamageable* damageable = nullptr;      ///< The attacker as a target. Use it only while the source tests true.

    static const DamageSource None;

    DamageSource() = default;
    DamageSource(Engine::Transform* source, IDamageable* damageable) : DamageSource(source, source, damageable) {}
    DamageSource(Engine::Transform* attacker, Engine::Transform* weapon, IDamageable* damageable)
        : attacker(attacker), weapon(weapon), damageable(damageable) {}

    explicit operator bool() const { return attacker && weapon && damageable; }
};

inline const DamageSource DamageSource::None{};

/// One hit.
struct DamageInfo {
    int damage = 0;          ///< Before the rules of material and armor.
    int damageToPlayer = 0;  ///< When above 0, it replaces `damage` against the player.
    EWeaponType weaponType = EWeaponType::Hand;
    float force = 0.f;  ///< The speed at which a creature is knocked back.
    DamageSource source;

    DamageInfo() = default;
    DamageInfo(int damage, EWeaponType weaponType, float force, DamageSource source = {}, int damageToPlayer = 0)
        : damage(damage), damageToPlayer(damageToPlayer), weaponType(weaponType), force(force), source(source) {}
};

/// One row of the weapons table.
struct WeaponInfo {
    int damage = 0;
    EWeaponType type = EWeaponType::Hand;
    float force = 0.f;

    DamageInfo CreateDamageInfo(DamageSource source = {}) const { return {damage, type, force, source}; }
    bool operator==(const WeaponInfo&) const = default;
};

/// Whatever can be hurt: a block, a creature, the player.
class IDamageable {
public:
    /// Applies one hit; true when the target is dead or destroyed afterwards.
    virtual bool GetDamage(const DamageInfo& damageInfo, bool instantKill = false) = 0;
    virtual bool Dead() const = 0;
    /// What keeps the target's health.
    virtual std::shared_ptr<CDamageHandlerBase> DamageHandler() = 0;
    /// For diagnostics.
    virtual std::string ToString() const { return {}; }

protected:
    ~IDamageable() = default;
};

/// What a ray hit can damage.
struct DamagedObjectInfo {
    IDamageable* damageable = nullptr;
    Engine::Ref<Engine::SceneObject> sceneObject;  ///< For a block, the object of its chunk.
    std::shared_ptr<CDamageHandlerBase> damageHandler;

    static const DamagedObjectInfo none;

    explicit operator bool() const { return damageable || damageHandler || sceneObject; }
    std::string ToString() const { return damageable ? damageable->ToString() : std::string(); }
};

inline const DamagedObjectInfo DamagedObjectInfo::none{};

}  // namespace Vornhold
