#pragma once

#include <memory>

#include "world/blocks/block_type.h"
#include "world/blocks/direction.h"
#include "world/shapes/block_data_base.h"

namespace Vornhold {

/// The block vocabulary: the shape, category, material and food value of every block and item type.
/// The lookups are array reads and work at any time; only the pictures need a scene with a texture pack.
class CConfigBlocks {
public:
    /// Cuts every type's icon and tile from the scene's texture pack now, rather than on first use.
    /// Throws when the scene has no pack.
    static void Init();
    /// Reads the model of every type that is drawn from one now, rather than when its first block is meshed.
    static void LoadModels();
    /// Forgets those pictures, so that the next scene cuts them from its own pack.
    static void ClearCache();

    /// Null for `None` and for a type without a shape.
    static const CBlockDataBase* GetBlockData(EBlockType type);
    /// The item's icon; null for a type without a shape.
    static std::shared_ptr<Engine::Sprite> GetBlockSprite(EBlockType type);
    static EBlockCategory GetBlockCategory(EBlockType type);
    /// `None` for whatever is no building block.
    static EDamageType GetDamageType(EBlockType type);
    /// Food gained by eating the item; 0 when it cannot be eaten.
    static int GetFoodData(EBlockType type);
    /// Throws `std::out_of_range` for a category without types.
    static EBlockType GetRandomBlock(EBlockCategory category);
    /// Whether the type is drawn from a model.
    static bool HasBlockObjectModel(EBlockType type);
    /// The material of a tool or weapon; `Stone` for anything else.
    static EWeaponMaterial GetWeaponType(EBlockType weapon);
    /// The yaw of a facing in degrees, diagonals included.
    static int GetAngleFromDirection(EDirection direction);

    static constexpr bool IsBlockSpikes(EBlockType type) {
        using enum EBlockType;
        return type == WoodSpikes || type == IronSpikes || type == GoldSpikes || type == DiaSpikes;
    }

    static constexpr bool IsBlockDoor(EBlockType type) {
        using enum EBlockType;
        return type == DoorIron || type == DoorWood || type == DoorGold || type == DoorDia;
    }

    static constexpr bool IsBlockPlantOrMushroom(EBlockType type) {
        return type >= EBlockType::Deadbush && type <= EBlockType::WheatStage7;
    }

    /// Whether items of the category are held as a flat picture and never placed.
    static constexpr bool IsBlockBillboard(EBlockCategory category) {
        using enum EBlockCategory;
        return category == Armor || category == Food || category == CraftItem;
    }
};

}  // namespace Vornhold
