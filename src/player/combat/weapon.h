#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "world/blocks/block_type.h"
#include "world/game_behaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace Vornhold {

class CHandPicker;

/// One value for each `EWeaponMaterial`.
template <class T>
using PerMaterial = std::array<T, 4>;

/// The edge of a tile of the weapons' atlas, in texture coordinates. A tile offset chooses a model's material.
inline constexpr float weaponTileSize = .125f;

/// On the model of a tool or melee weapon, beside its animator: passes the events of its clips on to the hand.
class CWeapon : public CGameBehaviour, public Engine::AnimationEventListener {
public:
    Engine::Ref<CHandPicker> handPicker;
    Engine::Ref<Engine::MeshRenderer> meshFilter;  ///< May be left out.
    Engine::Vector2 offsetUV{};                    ///< Tiles.

    void Attack();
    void EnableDamage();

    void OnCreate() override;
    void OnAnimationEvent(std::string_view name) override;
};

/// The same for the bow, whose one model serves all materials.
class CWeapon2 : public CGameBehaviour, public Engine::AnimationEventListener {
public:
    Engine::Ref<CHandPicker> handPicker;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;        ///< The bow; may be left out.
    Engine::Ref<Engine::MeshRenderer> meshFilter2;         ///< The arrow on it; may be left out.
    PerMaterial<Engine::Vector2> offsetUV{}, offsetUV2{};  ///< Tiles, for the one and the other.

    void Init(EWeaponMaterial material);
    void Attack();
    void EnableDamage();
    void ResetBow();
    void Shoot();

    void OnAnimationEvent(std::string_view name) override;

private:
    int activeMaterial = 0;
};

/// Holds the models of one kind of weapon, and shows that of an item's material.
class CWeaponController : public CGameBehaviour {
public:
    PerMaterial<Engine::Ref<Engine::SceneObject>> weapons;  ///< Inactive in the scene.

    void SwitchType(EBlockType pWeaponType);
    /// That of the shown model; null while there is none.
    Engine::Animator* GetAnimator() const;

private:
    int actualIndex = -1;
};

}  // namespace Vornhold
