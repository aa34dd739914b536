/*
 * Flies an arrow and decides what happens when it meets something. Shoot launches it, each physics
 * step looks ahead for a hit, and OnArrowHit either lets it bounce or freezes it and passes it to
 * Wound or StickInBlock. The host chunk or creature keeps a list of its arrows, and hostChunk and
 * hostNpc remember which one to tell when PullOut takes the arrow back. Once frozen, it ignores
 * physics steps until the next Shoot.
 */
#include "player/combat/object_arrow.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "framework/core/debug.h"
#include "player/combat/blood_particle_manager.h"
#include "player/hand/aim.h"
#include "player/player_manager.h"
#include "world/chunks/chunk.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

using namespace Engine;
using KorvoEngine::CDebug;

constexpr int headShotFactor = 3;
constexpr float penetration = .12f;  ///< Metres by which the tip, which is the arrow's origin, enters its target.
constexpr float restingSpeed = .5f;  ///< Metres a second below which it lies flat.

template <class Handler>
bool Has(const DamagedObjectInfo& target) {
    // A target without a handler gives false, as the cast of a null pointer is null.
    return dynamic_cast<const Handler*>(target.damageHandler.get()) != nullptr;
}

}  // namespace

bool CObjectArrow::CanPierce(const DamagedObjectInfo& target) {
    return target.damageable && !Has<CDamageHardHandler>(target) && !Has<CDamageImmortalHandler>(target);
}

void CObjectArrow::PullOut(Transform* parent) {
    if (hostChunk) hostChunk->RemoveArrow(*transform);
    if (hostNpc) hostNpc->RemoveArrow(*transform);
    // Cleared so that a second PullOut does not remove the arrow from its host again.
    hostChunk = nullptr;
    hostNpc = nullptr;
    SetActive(false);
    transform->SetParent(parent);
    transform->SetLocalScale(Axis::one);
}

void CObjectArrow::SetTile(Vector2 uvOffset) {
    // ShiftUvs is relative, so only the difference is applied: going from .125 to .375 shifts by
    // .25.
    if (uvOffset != offsetUV) meshFilter->OwnMesh().ShiftUvs(uvOffset - offsetUV);
    offsetUV = uvOffset;
}

void CObjectArrow::Shoot(float pForce, Transform& pSource, EBlockType pArrowType) {
    // Any other type is still shot, with the damage values the arrow already had.
    if (CConfigWeapons::IsWeaponType(pArrowType, EWeaponType::Arrow))
        weaponInfo = CConfigWeapons::GetWeaponInfo(pArrowType);
    else
        CDebug::LogWarning("Strileny objekt neni sip");

    shooter = pSource;
    hitted = false;
    col->SetEnabled(true);
    // Comes before the impulse, since a kinematic body does not react to forces. The old velocity
    // is cleared so that the impulse alone sets the speed: 2 newton seconds on 0.1 kilograms give
    // 20 metres a second.
    body->isKinematic = false;
    body->velocity = Axis::zero;
    body->AddForce(transform->Forward() * pForce, ForceMode::Impulse);
}

void CObjectArrow::Freeze() {
    hitted = true;
    body->isKinematic = true;
    col->SetEnabled(false);
}

void CObjectArrow::OnPhysicsStep() {
    if (hitted) return;
    // Looks as far ahead as the arrow travels in this step, 1 metre at 50 metres a second and 0.02
    // seconds, so that it cannot pass through a thin target between two steps.
    const auto hit = Physics::Raycast(body->Position(), transform->Forward(), Length(body->velocity) * Time::Delta(),
                                      {LayerMasks::ProjectileCollision, Triggers::Ignore});
    if (hit && OnArrowHit(*hit, EBlockType::None)) return;
    const bool moving = Length(body->velocity) > restingSpeed;
    // Also reached after a bounce, where it turns the arrow to its new direction. A velocity near
    // zero gives no reliable direction, so a slow arrow keeps its heading and is levelled.
    body->MoveRotation(LookRotation(moving ? body->velocity : WithY(transform->Forward(), 0)));
}

bool CObjectArrow::OnArrowHit(const RaycastHit& hit, EBlockType pArrowType, Transform& pSource) {
    // Stored first, because Wound names the shooter in the damage.
    shooter = pSource;
    return OnArrowHit(hit, pArrowType);
}

bool CObjectArrow::OnArrowHit(const RaycastHit& hit, EBlockType pArrowType) {
    if (pArrowType != EBlockType::None) weaponInfo = CConfigWeapons::GetWeaponInfo(pArrowType);
    if (hit.collider->IsTrigger()) return false;

    const DamagedObjectInfo target = CUtility::GetDamagedObjectInfo(hit, *Game().world);
    if (!target) return false;
    if (!CanPierce(target)) {
        // A velocity of (10, -10, 0) on level ground becomes (2, 2, 0) at a power of .2. False
        // tells the caller that the arrow is still flying.
        body->velocity = Reflect(body->velocity, hit.normal) * reflectedPower;
        return false;
    }

    // Stops the body before the arrow is placed by hand. From here on the target has a damageable,
    // since CanPierce requires one.
    Freeze();
    transform->SetPosition(hit.point + transform->Forward() * penetration);
    if (Has<CDamageEnemyHandler>(target))
        Wound(hit, *target.damageable);
    else
        StickInBlock(hit);
    return true;
}

void CObjectArrow::Wound(const RaycastHit& hit, IDamageable& target) {
    const auto* part = hit.collider->object->GetComponent<CNpcCollider>();
    const bool headShot = part && part->IsHead;
    DamageInfo blow = weaponInfo.CreateDamageInfo({shooter, transform, Game().playerManager.Get()});
    // A blow of 4 becomes 12 on the head.
    if (headShot) blow.damage *= headShotFactor;

    // Not a routine of the arrow: that would end when the arrow vanishes, and the splash would never be given back.
    if (BloodParticleManager)
        BloodParticleManager->StartRoutine(
            BloodParticleManager->ShowBloodParticle(hit.point, transform->Forward(), !headShot));

    const bool killed = target.GetDamage(blow);
    // Null for a killed creature and for a target that is not an NPC; in both cases the arrow is
    // hidden and joins no list.
    hostNpc = killed ? nullptr : dynamic_cast<CNpcBase*>(&target);
    if (!hostNpc) return SetActive(false);
    // Parented to the collider that was hit, so it moves with that part of the body.
    transform->SetParent(hit.collider->transform);
    hostNpc->AddArrow(*transform);
}

void CObjectArrow::StickInBlock(const RaycastHit& hit) {
    transform->SetParent(hit.collider->transform);
    hostChunk = hit.object->GetComponent<CChunk>();
    // Without a chunk the arrow still sticks to the collider, but no list holds it.
    if (hostChunk)
        hostChunk->AddArrow(hostChunk->GetLocalBlockPosition(Aiming::HitCell(hit)), *transform);
    else
        CDebug::LogError(hit.object->name, " is not chunk");
}

}  // namespace Vornhold
