#pragma once

#include "engine/physics/physics.h"
#include "tables/config_weapons.h"
#include "world/game_behaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace Vornhold {

class CBloodParticleManager;
class CChunk;
class CNpcBase;

/// An arrow. It bounces off hard blocks, sticks in other blocks and in creatures that it wounds, and vanishes in those
/// that it kills and in the player.
class CObjectArrow : public CGameBehaviour {
public:
    Engine::Ref<Engine::Collider> col;
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::MeshRenderer> meshFilter;
    float reflectedPower = .2f;                               ///< Share of the speed that a bounce leaves.
    Engine::Ref<CBloodParticleManager> BloodParticleManager;  ///< May be left out.

    /// Whether arrows stop in that target.
    static bool CanPierce(const DamagedObjectInfo& target);

    /// Launches it along its forward axis with an impulse of `pForce` newton seconds.
    void Shoot(float pForce, Engine::Transform& pSource, EBlockType pArrowType);
    /// True when the arrow has stopped. The type `None` leaves its damage as it is.
    bool OnArrowHit(const Engine::RaycastHit& hit, EBlockType pArrowType);
    bool OnArrowHit(const Engine::RaycastHit& hit, EBlockType pArrowType, Engine::Transform& pSource);
    void Freeze();
    void SetActive(bool active) { object->SetActive(active); }

    /// Takes it out of the chunk or creature that it sticks in, and puts it, hidden, under `parent`.
    void PullOut(Engine::Transform* parent);
    /// Shows the tile at that offset, in texture coordinates.
    void SetTile(Engine::Vector2 uvOffset);
    bool HasStopped() const { return hitted; }

    void OnPhysicsStep() override;

private:
    void Wound(const Engine::RaycastHit& hit, IDamageable& target);
    void StickInBlock(const Engine::RaycastHit& hit);

    Engine::Ref<Engine::Transform> shooter;
    Engine::Ref<CChunk> hostChunk;
    Engine::Ref<CNpcBase> hostNpc;
    bool hitted = false;
    WeaponInfo weaponInfo = CConfigWeapons::GetWeaponInfo(EBlockType::StoneArrow);
    Engine::Vector2 offsetUV{};
};

}  // namespace Vornhold
