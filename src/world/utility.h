#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/blocks/direction.h"
#include "world/blocks/position.h"
#include "world/damage/damage_info.h"
#include "world/world_types.h"

namespace Engine {
struct RaycastHit;
}

namespace Vornhold {

class CWorld;

/// Small functions that the whole game shares.
class CUtility {
public:
    static constexpr Engine::Vector3 rotateYPlus90{0.f, 90.f, 0.f};
    static constexpr Engine::Vector3 rotateYPlus180{0.f, 180.f, 0.f};
    static constexpr Engine::Quaternion QuaternionIdentity = Engine::noRotation;
    /// A ray test that hit nothing.
    static const Engine::RaycastHit emptyHit;

    /// Turns by Euler angles in degrees.
    static Engine::Vector3 RotateVector(Engine::Vector3 vector, Engine::Vector3 angles);
    static Engine::Vector3 RotateVectorAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                   Engine::Vector3 angles);
    /// Turns a vector as a block with that orientation is turned. For many vectors, keep a `CBlockRotation`.
    static Engine::Vector3 Rotate(Engine::Vector3 vector, const SDirectionInfo& directions);
    /// Turns a cell offset of a multi-cell object, by its texture direction as well as by its orientation.
    static CPosition3 Rotate2(CPosition3 offset, const SDirectionInfo& directions);
    /// Turns one of the four horizontal facings by the yaw of another. Other facings stay as they are.
    static EDirection RotateEDirection(EDirection direction, EDirection angle);
    /// The same by an angle, which counts to the left: `R90` makes `Left` of `Front`.
    static EDirection RotateEDirection(EDirection direction, ERotation angle);
    /// The yaw of a facing in degrees.
    static float ConvertDirectionIntoFloat(EDirection direction);

    /// The square of columns within `range` of the centre: the centre first, then ring by ring.
    static std::vector<CPosition2> GetNearPositionsToRange(CPosition2 center, int range);
    /// The torch light on a cell of a chunk: 1 at a light, fading to 0 at 10 blocks from the nearest.
    static float ComputeLight(Engine::Vector3 blockPos, Engine::Vector3 chunkPos,
                              std::span<const Engine::Vector3> nearLights);

    /// The bytes of a number as files hold them, the lowest first.
    static std::string IntToByte(std::int32_t value);
    static std::string ShortToByte(std::int16_t value);

    static EPlayerSound ConvertDamageTypeToSound(EDamageType type);

    /// What a hit on `object` can damage: its `IDamageable` component (the player, a creature), or else the block
    /// behind the hit face.
    static DamagedObjectInfo GetDamagedObjectInfo(Engine::Vector3 point, Engine::Vector3 normal,
                                                  Engine::SceneObject& object, CWorld& world);
    static DamagedObjectInfo GetDamagedObjectInfo(const Engine::RaycastHit& hit, CWorld& world);

    /// A table from two parallel lists. Throws when their lengths differ or a key repeats.
    template <class Value>
    static Position3Map<Value> CreateDictionary(const std::vector<CPosition3>& keys, const std::vector<Value>& values) {
        if (keys.size() != values.size()) throw std::invalid_argument("Key count not equal to value count");
        Position3Map<Value> table;
        for (std::size_t i = keys.size(); i-- > 0;) {
            if (!table.emplace(keys[i], values[i]).second) {
                throw std::invalid_argument("The key " + keys[i].ToString() + " is repeated");
            }
        }
        return table;
    }

    /// The element, or a default value for an index outside the list.
    template <class T>
    static T SafeGet(const std::vector<T>& list, int index) {
        return index >= 0 && index < std::ssize(list) ? list[index] : T{};
    }

    /// Stores the element, after padding the list with default values up to it.
    template <class T>
    static void SafeSet(std::vector<T>& list, int index, T value) {
        if (index >= std::ssize(list)) list.resize(index + 1);
        list.at(index) = std::move(value);
    }
};

}  // namespace Vornhold
