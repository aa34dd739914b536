#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/damage/damage_info.h"
#include "world/shapes/object_block_data.h"
#include "world/world_types.h"

namespace Vornhold {

class CBlock;
class CChunk;

/// Links the cells of a bed, door or flag into a chain that starts at the main cell.
struct CMultipleBlocksData {
    CBlock* parentBlock = nullptr;  ///< The main cell; null on the main cell itself.
    CBlock* nextBlock = nullptr;    ///< Null on the last cell.
};

/// One cell of a chunk. It lasts as long as the chunk object and is emptied and refilled, so a pointer to it stays
/// valid but may come to name another block. Blocks are placed and removed through `CWorld`.
class CBlock final : public IDamageable {
public:
    CChunk* chunk = nullptr;
    const CBlockDataBase* blockData = nullptr;  ///< Null for an empty cell.
    SDirectionInfo directions;
    std::int16_t x = 0, y = 0, z = 0;  ///< The place in the chunk, 0..9.
    EBlockType type = EBlockType::None;
    EFenceModel fenceModel = EFenceModel::NoSide;  ///< The arms of a fence; they follow its neighbours.
    bool hasBoxCollider = false;                   ///< Meshing has given the cell a box of its own.

    bool IsEmpty() const { return type == EBlockType::None; }
    bool IsSpikes() const;
    bool IsDoorOpen() const;
    /// Whether the block leaves part of its cell open.
    bool HasEmptySpaces() const { return !blockData || blockData->hasEmptySpaces; }

    CPosition3 LocalPosition() const { return {x, y, z}; }
    Engine::Vector3 LocalVector() const { return LocalPosition().ToVector3(); }
    CPosition3 GlobalPosition() const;
    Engine::Vector3 GlobalVector() const { return GlobalPosition().ToVector3(); }

    /// The main cell of the object that this cell is a part of. Null for a main cell, for any other block, and for a
    /// placeholder whose object is not loaded.
    CBlock* ParentBlock() const { return multipleBlocks ? multipleBlocks->parentBlock : nullptr; }
    /// The model that the cell is drawn from; null for a block that is drawn from faces.
    const CObjectModelComponent* ModelComponent() const;
    /// The block's tile and icon; for a part of an object, those of its main cell.
    std::shared_ptr<Engine::Texture> Texture() const;
    std::shared_ptr<Engine::Texture> TextureIcon() const;

    std::int16_t Health() const;
    /// The form in which the cell is saved.
    SBlockInfo BlockInfo() const;
    /// What the block deals to whoever touches it.
    WeaponInfo GetWeaponInfo() const;

    /// Plays the material's sound and applies the hit. A block that dies is removed, with all cells of its object.
    bool GetDamage(const DamageInfo& damageInfo, bool instantKill = false) override;
    bool Dead() const override;
    /// Made on first use; the cells of an object share one. Null for an empty cell.
    std::shared_ptr<CDamageHandlerBase> DamageHandler() override;
    std::string ToString() const override;

    /// Removes this cell and, before it, the cells that follow it in its object.
    void Remove(ESource source);
    /// Gives a fence its arms and its facing; `None` keeps the facing. The caller asks the chunk for a new mesh.
    void SetFenceDirection(EFenceModel model, EDirection facing);
    /// Swaps the shape in place, at full health. The caller asks the chunk for a new mesh.
    void SetBlock(EBlockType newType);

private:
    friend class CChunk;
    friend class CWorld;

    void SetBlock(const CBlockDataBase& shape, const SDirectionInfo& newDirections, ESource source,
                  std::int16_t health);
    void SetShape(const CBlockDataBase& shape);
    void SetEmpty();
    void SetTorchDirection();
    void AssignDamageHandler(int health);

    void SetMultiObject(CBlock* parent, CBlock* next);
    /// Makes `part` the last cell of the object whose main cell this is.
    void AppendPart(CBlock& part);
    /// Takes the cell out of its object, so that no link outlives what the cell held.
    void Unlink();

    const CBlock& MainBlock() const { return ParentBlock() ? *ParentBlock() : *this; }

    std::unique_ptr<CMultipleBlocksData> multipleBlocks;
    std::shared_ptr<CDamageHandlerBase> damageHandler;
};

}  // namespace Vornhold
