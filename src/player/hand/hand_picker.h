#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "world/blocks/block_type.h"
#include "world/blocks/direction.h"
#include "world/blocks/position.h"
#include "world/damage/damage_info.h"
#include "world/game_behaviour.h"

namespace Engine {
class ParticleSystem;
class Texture;
}  // namespace Engine

namespace KorvoEngine::Mobile {
class CTouchController;
class Joystick;
}  // namespace KorvoEngine::Mobile

namespace Vornhold {

class CBlock;
class CBlockDataBase;
class CBloodParticleManager;
class CHandItemController;
class CHealthSlider;
class CInfoPlayerManager;
class CInHandChunk;
class CNpcBase;
class COutlineCube;

/// The player's way of acting on the world, on the camera's object. Each frame it aims through the point last touched
/// and decides whether the touch eats, works a door, station or chest, attacks, or builds.
///
/// With a block in hand a short tap builds and a hold attacks. With a tool or an empty hand both attack. A bow shoots
/// on short taps only.
class CHandPicker : public CGameBehaviour {
public:
    static constexpr float RAYCAST_DISTANCE = 9;  ///< Metres.

    // Seconds.
    float handUseSpeed = .3f;   ///< From one bare-handed blow to the next.
    float buildTapTime = .25f;  ///< A tap is shorter than this.
    float attackTapTime = .5f;  ///< A finger that rests from here to `holdTapTime` attacks once.
    float holdTapTime = .7f;
    float timeInstantBlockDestroy = 5;  ///< For this long, one hit takes back the block built last.

    Engine::Ref<COutlineCube> outlineBox;
    Engine::Ref<CInHandChunk> handChunk;
    Engine::Ref<KorvoEngine::Mobile::Joystick> joystick;
    Engine::Ref<CHandItemController> handWeapon;
    Engine::Ref<CHealthSlider> healthSlider;
    Engine::Ref<CInfoPlayerManager> InfoPlayerManager;
    Engine::Ref<Engine::ParticleSystem> blockParticleEmitter;  ///< Debris; it is given the texture of what breaks.
    std::vector<Engine::Ref<Engine::SceneObject>> guiBuild;    ///< HUD objects shown while a block is held.
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Ref<CBloodParticleManager> bloodParticleManager;  ///< May be left out.

    /// The bare hand's, unless a tool or weapon is held.
    WeaponInfo CurrentWeaponInfo() const;
    /// Metres of reach against creatures.
    float NpcRange() const;
    EBlockType HandedBlock() const;
    /// The cell under the point last touched; (0, 0, 0) when nothing is within reach.
    CPosition3 AimedBlockPos() const;
    CBlock* AimedBlock() const;

    /// Null empties the hand.
    void SetHand(const CBlockDataBase* data);
    void SetDirection(EDirection direction, ERotation pRotationX, ERotation pRotationZ);
    /// Sways what is held: 0 for standing, anything else for walking.
    void OnHandMove(int index);
    void HideGreenBox();

    // For the events of the weapons' clips

    /// Deals one hit to whatever is aimed at now.
    void Attack();
    /// Lets go of the arrow that was taken when the bow was drawn. The offset picks its tile.
    void Shoot(Engine::Vector2 uvOffset);
    void ResetBow();
    /// Allows the next attack, unless the bare hand is still recovering.
    void EnableDamage();
    void EnableBuild() { canBuild = true; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    using Hit = Engine::RaycastHit;

    KorvoEngine::Mobile::CTouchController& FpsTouchController() const;
    bool IsTap() const;
    bool IsHold() const;
    bool WasHold() const;
    bool IsTouch() const;
    bool IsDraggingJoystick() const;
    bool IsTimeForTap();
    bool Holds(EBlockCategory category) const;
    bool HoldsBow() const;
    std::optional<Hit> Aim() const;

    void HandleHit(const Hit& hit);
    void ShowGreenBox(const Hit& hit, bool haveWeapon);
    void ShowInfo(const Hit& hit);
    void HideTargetInfo();
    bool TryEat();
    bool TryInteract(const Hit& hit);
    void OnHandUsed(bool notBuilding, bool aimingNpc);
    void PlayDamageEffect(Engine::Vector3 position, std::shared_ptr<Engine::Texture> texture);

    void WeaponHandle(bool aimingNpc);
    bool TryShoot();
    void OnShoot();
    void AttackNpc(CNpcBase& npc, const Hit& hit, const DamageInfo& blow);
    void AttackBlock(CBlock& block, const DamageInfo& blow);

    void BuildHandle(const Hit& hit, bool billboard);
    SDirectionInfo BuildDirections() const;
    EDirection GetPlayerDirection() const;
    EDirection ComputeBlockDirection(EDirection direction) const;
    void RememberBuiltBlock(CBlock* block);

    const CBlockDataBase* handBlock = nullptr;
    CBlock* lastBuiltBlock = nullptr;
    Engine::RoutineHandle lastBuiltBlockTimer;
    Engine::RoutineHandle enableAttackTimer;
    EBlockType drawnArrow = EBlockType::None;
    bool canDamage = true;
    bool canBuild = true;
    EDirection frontSide = EDirection::Front;
    ERotation rotationX = ERotation::R0;
    ERotation rotationZ = ERotation::R0;
};

}  // namespace Vornhold
