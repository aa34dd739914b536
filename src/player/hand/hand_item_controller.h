#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene.h"
#include "world/blocks/block_type.h"
#include "world/game_behaviour.h"

namespace KorvoEngine {
class CCrosshairController;
}

namespace Vornhold {

class CBloodParticleManager;
class CObjectArrow;
class CWeaponController;

/// Shows and animates the tool or weapon that the player holds, and owns the arrows: the player's and the archers'.
class CHandItemController : public CGameBehaviour {
public:
    /// The kinds of held model, as indices of `weaponsControllers`.
    enum EModel { Axe, Bow, Hammer, Knife, PickAxe, Shovel, Spear, Sword, ModelCount };

    static constexpr int arrowCount = 10;

    /// The object of each is active while that kind is held.
    std::array<Engine::Ref<CWeaponController>, ModelCount> weaponsControllers;
    Engine::Ref<Engine::SceneObject> weaponArrow;  ///< The arrow that lies on the bow.
    Engine::Ref<Engine::Transform> container;      ///< Parent of the arrows that stick in nothing.
    Engine::Template arrowTemplate;
    Engine::Ref<Engine::SceneObject> crosshair;  ///< A HUD object, shown while a bow is held.
    Engine::Ref<KorvoEngine::CCrosshairController>
        crosshairs;                           ///< On `crosshair`: the bow's design opens with each shot.
    float shotRecoil = 0;                     ///< The spread that a shot adds.
    int arrowForce = 0;                       ///< Newton seconds.
    Engine::Ref<Engine::Transform> arrowPos;  ///< Where the player's arrows start, and their direction.
    Engine::Ref<CBloodParticleManager> bloodParticleManager;

    /// None for an item that is no tool or weapon.
    static std::optional<EModel> ModelOf(EBlockType type);

    bool IsAnyWeaponInHand() const { return weaponIndex != -1; }
    bool IsBowInHand() const { return ModelOf(weaponType) == Bow; }
    /// Whether the held model is of that item's kind. An item without a model counts as an axe.
    bool IsWeaponInHand(EBlockType type) const { return ModelOf(type).value_or(Axe) == weaponIndex; }
    EBlockType GetHandedWeapon() const { return weaponType; }

    /// An item without a model changes nothing.
    void ShowWeapon(EBlockType type);
    void ShowWeapon(int index);
    void HideWeapon();

    void SetAnimation(Engine::AnimatorId trigger);
    void ResetAnimation(Engine::AnimatorId trigger);
    /// Takes back the triggers of standing and walking.
    void ResetAnimations();
    bool IsAnimationPlaying(Engine::AnimatorId state) const;
    /// Takes back a second draw that was asked for during a shot.
    void CheckBowAnimations();
    void PauseWeaponAnimation() { SetAnimationSpeed(0); }
    void ResumeWeaponAnimation() { SetAnimationSpeed(1); }

    void ResetBowWeapon() { weaponArrow->SetActive(true); }
    /// The player's shot. False without a bow, and when it is blocked.
    bool Shoot(Engine::Vector2 uvOffset);
    /// Fires the next of the arrows, wherever it is. Its damage goes by the material of the player's weapon, whoever
    /// shoots. False when something that arrows bounce off is within a metre.
    bool ShootArrow(Engine::Transform& shooter, Engine::Vector3 position, Engine::Quaternion rotation,
                    Engine::Vector2 uvOffset);
    bool ShootArrow(Engine::Transform& shooter);

    const std::vector<Engine::Ref<CObjectArrow>>& Arrows() const { return arrows; }
    /// The one that was fired last.
    CObjectArrow* ActualArrow() const;

    void OnCreate() override;

private:
    void SetAnimationSpeed(float speed);

    Engine::Ref<Engine::Animator> actualAnimator;
    float animationSpeed = 1;
    EBlockType weaponType = EBlockType::None;
    int weaponIndex = -1;
    std::vector<Engine::Ref<CObjectArrow>> arrows;
    Engine::Ref<CObjectArrow> actualArrow;
    int nextArrow = 0;
};

}  // namespace Vornhold
