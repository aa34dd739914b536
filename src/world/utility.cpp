/*
 * Gathers stateless helpers for turning vectors and facings, listing columns around a centre,
 * torch light, number bytes, and finding what a hit can damage. The facing helpers work on yaw in
 * degrees, and the hit helpers lead from a surface point to a component or to the block behind it.
 */
#include "world/utility.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "world/blocks/block_bytes.h"
#include "world/blocks/block_rotation.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"

namespace Vornhold {

using Engine::Vector3;

// Defined here because the header only declares `RaycastHit`, and an object needs the complete
// type.
const Engine::RaycastHit CUtility::emptyHit{};

Vector3 CUtility::RotateVector(Vector3 vector, Vector3 angles) {
    return Engine::Euler(angles) * vector;
}

Vector3 CUtility::RotateVectorAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    // Moves the pivot to the origin, turns, and moves it back.
    return RotateVector(point - pivot, angles) + pivot;
}

Vector3 CUtility::Rotate(Vector3 vector, const SDirectionInfo& directions) {
    return CBlockRotation(directions) * vector;
}

CPosition3 CUtility::Rotate2(CPosition3 offset, const SDirectionInfo& directions) {
    SDirectionInfo turned = directions;
    // The orientation is first turned by the texture direction, and the offset is then turned by
    // the result.
    turned.blockDirection = RotateEDirection(directions.blockDirection, directions.textureDirection);
    return CBlockRotation(turned) * offset;
}

EDirection CUtility::RotateEDirection(EDirection direction, EDirection angle) {
    // The order matters: each facing's index is its yaw divided by 90.
    constexpr std::array kByYaw{EDirection::Front, EDirection::Right, EDirection::Back, EDirection::Left};
    if (std::ranges::count(kByYaw, direction) == 0) return direction;
    // Adds the yaws and wraps past a full turn. `Left` turned by `Left` is (270 + 270) / 90 = 6,
    // and 6 % 4 = 2 gives `Back`.
    return kByYaw[(YawOf(direction) + YawOf(angle)) / 90 % kByYaw.size()];
}

EDirection CUtility::RotateEDirection(EDirection direction, ERotation angle) {
    switch (angle) {
        // Yaw grows to the right but `ERotation` counts to the left, so a quarter turn is the yaw
        // of `Left`, 270 degrees.
        case ERotation::R90: return RotateEDirection(direction, EDirection::Left);
        case ERotation::R180: return RotateEDirection(direction, EDirection::Back);
        case ERotation::R270: return RotateEDirection(direction, EDirection::Right);
        default: return direction;
    }
}

float CUtility::ConvertDirectionIntoFloat(EDirection direction) {
    return static_cast<float>(YawOf(direction));
}

std::vector<CPosition2> CUtility::GetNearPositionsToRange(CPosition2 center, int range) {
    // The centre is included even when `range` is 0 or negative.
    std::vector<CPosition2> positions{center};
    for (int ring = 1; ring <= range; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            positions.push_back(center + CPosition2(x, -ring));
            positions.push_back(center + CPosition2(x, ring));
        }
        // Leaves out both ends, since the loop over x has already added the corners. No column
        // appears twice: a range of 2 gives 1 + 8 + 16 = 25.
        for (int y = 1 - ring; y < ring; ++y) {
            positions.push_back(center + CPosition2(-ring, y));
            positions.push_back(center + CPosition2(ring, y));
        }
    }
    return positions;
}

float CUtility::ComputeLight(Vector3 blockPos, Vector3 chunkPos, std::span<const Vector3> nearLights) {
    constexpr float kFadePerBlock = 0.1f;
    float light = 0.f;
    for (const Vector3& source : nearLights) {
        // The strongest light wins and lights do not add up: sources 3 and 7 blocks away give 0.7,
        // not 1. Starting from 0 keeps distant lights from making the result negative, and an
        // empty list gives 0.
        light = std::max(light, 1.f - kFadePerBlock * Engine::Distance(blockPos + chunkPos, source));
    }
    return light;
}

std::string CUtility::IntToByte(std::int32_t value) {
    std::string bytes;
    BlockBytes::Put<std::int32_t>(bytes, value);
    return bytes;
}

std::string CUtility::ShortToByte(std::int16_t value) {
    std::string bytes;
    BlockBytes::Put<std::int16_t>(bytes, value);
    return bytes;
}

EPlayerSound CUtility::ConvertDamageTypeToSound(EDamageType type) {
    switch (type) {
        case EDamageType::DamageHard: return EPlayerSound::DestroyBlockHard;
        case EDamageType::DamageWood: return EPlayerSound::DestroyBlockWood;
        // Every other damage type sounds soft.
        default: return EPlayerSound::DestroyBlockSoft;
    }
}

DamagedObjectInfo CUtility::GetDamagedObjectInfo(Vector3 point, Vector3 normal, Engine::SceneObject& object,
                                                 CWorld& world) {
    // A damageable component takes precedence, so the world is searched for a block only when the
    // object has none.
    if (auto* target = object.GetComponent<IDamageable>()) return {target, object, target->DamageHandler()};

    // A small step into the surface selects the cell that owns the face rather than its neighbour.
    CBlock* block = world.GetBlock(CPosition3(point - normal / 20.f), true);
    if (!block) return DamagedObjectInfo::none;
    // The scene object reported for a block is that of its chunk.
    return {block, block->chunk->object, block->DamageHandler()};
}

DamagedObjectInfo CUtility::GetDamagedObjectInfo(const Engine::RaycastHit& hit, CWorld& world) {
    // The hit must have an object, as it is dereferenced here without a check.
    return GetDamagedObjectInfo(hit.point, hit.normal, *hit.object, world);
}

}  // namespace Vornhold
