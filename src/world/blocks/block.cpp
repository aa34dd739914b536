/*
 * Implements the life of a single cell: it is filled, damaged, reshaped and emptied in place.
 * Cells of a larger object form a chain from the main cell, and questions about texture, damage
 * and death are passed on to that main cell. A damage handler is made only when one is needed;
 * until then a block counts as having its full health. Each change of shape first unlinks the cell
 * and then drops its handler, so neither survives into the next block.
 */
#include "world/blocks/block.h"

#include <fmt/format.h>

#include "tables/config_weapons.h"
#include "world/blocks/config_blocks.h"
#include "world/blocks/fence_utility.h"
#include "world/chunks/chunk.h"
#include "world/chunks/world.h"
#include "world/damage/damage_handlers.h"
#include "world/utility.h"

namespace Vornhold {
namespace {

constexpr std::int16_t kImmortalHealth = -1;

/// How a torch tilts away from a wall on one side.
struct STorchLean {
    // `wall` is the step from the torch to the wall, and `axis` selects which of the two rotation
    // fields receives `angle`. Opposite walls share an axis and tilt by 45 or 315 degrees.
    CPosition3 wall;
    ERotation SDirectionInfo::*axis;
    ERotation angle;
};

constexpr STorchLean kTorchLeans[] = {
    {CPosition3::back, &SDirectionInfo::blockRotationX, ERotation::R45},
    {CPosition3::right, &SDirectionInfo::blockRotationZ, ERotation::R45},
    {CPosition3::forward, &SDirectionInfo::blockRotationX, ERotation::R315},
    {CPosition3::left, &SDirectionInfo::blockRotationZ, ERotation::R315},
};

}  // namespace

bool CBlock::IsSpikes() const {
    return CConfigBlocks::IsBlockSpikes(type);
}

bool CBlock::IsDoorOpen() const {
    return chunk->World().IsDoorOpen(GlobalPosition());
}

CPosition3 CBlock::GlobalPosition() const {
    return chunk->position + LocalPosition();
}

const CObjectModelComponent* CBlock::ModelComponent() const {
    // A fence must be handled first, as its model depends on the arms that this cell has and not
    // on the block data alone.
    if (type == EBlockType::Fence01) return static_cast<const CObjectFenceData*>(blockData)->SideModel(fenceModel);
    if (!blockData || !blockData->IsObject()) return nullptr;
    return static_cast<const CObjectBlockData*>(blockData)->ModelComponent();
}

std::shared_ptr<Engine::Texture> CBlock::Texture() const {
    return IsEmpty() ? nullptr : MainBlock().blockData->Texture();
}

std::shared_ptr<Engine::Texture> CBlock::TextureIcon() const {
    return IsEmpty() ? nullptr : MainBlock().blockData->TextureIcon();
}

std::int16_t CBlock::Health() const {
    // Without a handler nothing has hurt the block yet, so the maximum is its health.
    if (damageHandler) return static_cast<std::int16_t>(damageHandler->Health());
    return blockData ? blockData->maxHealth : 0;
}

SBlockInfo CBlock::BlockInfo() const {
    const auto& [facing, texture, rotationX, rotationZ] = directions;
    return {type, facing, texture, rotationX, rotationZ, Health()};
}

WeaponInfo CBlock::GetWeaponInfo() const {
    return CConfigWeapons::GetWeaponInfo(type);
}

bool CBlock::GetDamage(const DamageInfo& damageInfo, bool instantKill) {
    if (IsEmpty()) return true;
    // Handing the hit to the main cell plays the sound once and lets `Remove` start at the head of
    // the chain, which takes the whole object.
    if (CBlock* parent = ParentBlock()) return parent->GetDamage(damageInfo, instantKill);

    chunk->World().Host().PlayBlockSound(CUtility::ConvertDamageTypeToSound(CConfigBlocks::GetDamageType(type)));
    // This local pointer keeps the handler alive for the last `Dead` call, even when the removal
    // has dropped the cell's own reference.
    const auto handler = DamageHandler();
    if (instantKill) {
        handler->Die();
    } else {
        handler->Damage(damageInfo);
    }
    chunk->SaveNext();

    if (handler->Dead()) Remove(ESource::PlayerOrNPC);
    return handler->Dead();
}

bool CBlock::Dead() const {
    return MainBlock().Health() <= 0;
}

std::shared_ptr<CDamageHandlerBase> CBlock::DamageHandler() {
    if (!damageHandler && blockData) AssignDamageHandler(blockData->maxHealth);
    return damageHandler;
}

std::string CBlock::ToString() const {
    return fmt::format("Block: {}, local: {}, chunk: {}", Vornhold::ToString(type), LocalPosition().ToString(),
                       chunk->position.ToString());
}

void CBlock::Remove(ESource source) {
    // The recursion removes the cells from last to first. The main cell has to go last, because
    // unlinking it dissolves the chain and nothing would then lead to the other cells.
    if (multipleBlocks && multipleBlocks->nextBlock) multipleBlocks->nextBlock->Remove(source);
    chunk->RemoveBlock(LocalPosition(), source);
}

void CBlock::SetBlock(EBlockType newType) {
    const CBlockDataBase* shape = CConfigBlocks::GetBlockData(newType);
    if (shape && !IsEmpty()) SetShape(*shape);
}

// The shape is set before the health, since `SetShape` drops the handler. With a maximum of 10, a
// health of 4 makes a handler at once, while 0 or 10 makes none and the block stands at full
// health. The immortal value overrides the material's usual handler.
void CBlock::SetBlock(const CBlockDataBase& shape, const SDirectionInfo& newDirections, ESource source,
                      std::int16_t health) {
    directions = newDirections;
    SetShape(shape);

    if (type == EBlockType::Torch) {
        directions.textureDirection = EDirection::Front;
        if (IsPlayerSource(source)) SetTorchDirection();
        chunk->AddLight(LocalPosition());
    } else if (type == EBlockType::Fence01) {
        directions.textureDirection = EDirection::Front;
        CFenceUtility::ComputeFenceDirection(chunk->World(), GlobalPosition());
    }

    if (health == kImmortalHealth) {
        damageHandler = CDamageImmortalHandler::SharedInstance();
    } else if (health > 0 && health < shape.maxHealth) {
        AssignDamageHandler(health);
    }
}

void CBlock::SetShape(const CBlockDataBase& shape) {
    Unlink();
    blockData = &shape;
    type = shape.type;
    // The old handler carries the health and maximum of the former shape; the next one is made
    // from the new data.
    damageHandler.reset();
}

void CBlock::SetEmpty() {
    // The flag is cleared in the same step, so the chunk is asked only once to remove the box.
    if (std::exchange(hasBoxCollider, false)) chunk->RemoveBoxCollider(LocalPosition());
    Unlink();
    blockData = nullptr;
    type = EBlockType::None;
    damageHandler.reset();
}

void CBlock::SetFenceDirection(EFenceModel model, EDirection facing) {
    fenceModel = model;
    if (facing != EDirection::None) directions.blockDirection = facing;
}

// Leans the torch against the block that the player aims at, if that block fills its cell and
// stands directly beside the torch. When the player aims at the floor below, no row matches and
// the rotations stay as they were given.
void CBlock::SetTorchDirection() {
    directions.blockDirection = EDirection::Front;
    CWorld& world = chunk->World();
    const std::optional<CPosition3> aimed = world.Host().AimedBlockPos();
    const CBlock* wall = aimed ? world.GetBlock(*aimed, true) : nullptr;
    if (!wall || wall->HasEmptySpaces()) return;

    for (const STorchLean& lean : kTorchLeans) {
        if (GlobalPosition() + lean.wall == *aimed) directions.*lean.axis = lean.angle;
    }
}

void CBlock::AssignDamageHandler(int health) {
    // A part takes the main cell's handler and ignores `health`, so damage to any cell counts for
    // the whole object.
    if (CBlock* parent = ParentBlock()) {
        damageHandler = parent->DamageHandler();
        return;
    }

    const int maxHealth = blockData->maxHealth;
    const EGameMode mode = chunk->World().gameMode;
    switch (CConfigBlocks::GetDamageType(type)) {
        case EDamageType::DamageNone: damageHandler = CDamageImmortalHandler::SharedInstance(); break;
        case EDamageType::DamageHard:
            damageHandler = std::make_shared<CDamageHardHandler>(health, maxHealth, mode);
            break;
        case EDamageType::DamageWood:
            damageHandler = std::make_shared<CDamageWoodHandler>(health, maxHealth, mode);
            break;
        default: damageHandler = std::make_shared<CDamageSoftHandler>(health, maxHealth, mode); break;
    }
}

void CBlock::SetMultiObject(CBlock* parent, CBlock* next) {
    multipleBlocks = std::make_unique<CMultipleBlocksData>(CMultipleBlocksData{parent, next});
}

// Call this on the main cell only, since `this` becomes the part's parent. The first call gives
// the main cell an entry with null links, which marks it as the head; the walk then finds the end,
// so parts keep the order in which they were added.
void CBlock::AppendPart(CBlock& part) {
    if (!multipleBlocks) SetMultiObject(nullptr, nullptr);
    CBlock* last = this;
    while (last->multipleBlocks->nextBlock) last = last->multipleBlocks->nextBlock;
    last->multipleBlocks->nextBlock = &part;
    part.SetMultiObject(this, nullptr);
}

// Taking out a part closes the gap and leaves the rest linked: main, A, B without A becomes main,
// B. Taking out the main cell dissolves the whole chain, though the other cells keep their type
// and data.
void CBlock::Unlink() {
    if (!multipleBlocks) return;
    const auto link = std::move(multipleBlocks);

    // The walk starts at the main cell because links only run forward. It relies on this cell
    // being in that chain, as it has no check for the end.
    if (CBlock* previous = link->parentBlock) {
        while (previous->multipleBlocks->nextBlock != this) previous = previous->multipleBlocks->nextBlock;
        previous->multipleBlocks->nextBlock = link->nextBlock;
        return;
    }
    for (CBlock* part = link->nextBlock; part;) {
        // The part shared the main cell's handler, and must not go on sharing its health once it
        // stands alone.
        part->damageHandler.reset();
        // The exchanged entry lives until the end of the statement, so its next link can still be
        // read before it is freed.
        part = std::exchange(part->multipleBlocks, nullptr)->nextBlock;
    }
}

}  // namespace Vornhold
