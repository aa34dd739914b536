/*
 * Answers questions about block types from one table that is built on first use and kept until the
 * program ends. STable owns the rows and adds two arrays indexed by type, so a lookup costs one
 * array access. Init and LoadModels walk the rows ahead of use, to find missing pictures and to
 * load models. Food values, weapon materials and angles do not come from the table but from the
 * code below.
 */
#include "world/blocks/config_blocks.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"
#include "framework/core/debug.h"
#include "world/blocks/block_rows.h"
#include "world/shapes/object_block_data.h"

namespace Vornhold {
namespace {

using KorvoEngine::CDebug;

struct STable {
    const std::vector<SBlockRow> rows = MakeBlockRows();
    // Borrowed pointers into rows, which is const and so keeps the shapes in place; null for a
    // type without a row. The index is not checked, so type values must stay below 256.
    std::array<const CBlockDataBase*, 256> blocksCache{};
    std::array<EDamageType, 256> damageTypesCache{};

    STable() {
        // None has no row, so without this line GetDamageType would have no entry of its own for
        // it.
        damageTypesCache[Index(EBlockType::None)] = EDamageType::DamageEnemy;
        for (const SBlockRow& row : rows) {
            blocksCache[Index(row.shape->type)] = row.shape.get();
            damageTypesCache[Index(row.shape->type)] = row.damageType;
        }
    }

    static std::size_t Index(EBlockType type) { return static_cast<std::size_t>(type); }
};

const STable& Table() {
    // Built by whichever caller comes first; the language guards against two threads doing so at
    // once.
    static const STable table;
    return table;
}

}  // namespace

void CConfigBlocks::Init() {
    for (const SBlockRow& row : Table().rows) {
        if (!row.shape->Sprite()) throw std::runtime_error(ToString(row.shape->type) + " nema definovany sprite");
        if (!row.shape->Texture()) throw std::runtime_error(ToString(row.shape->type) + " ma zle definovanu texturu");
    }
}

void CConfigBlocks::LoadModels() {
    for (const SBlockRow& row : Table().rows) {
        if (!row.shape->IsObject()) continue;
        // The unchecked cast relies on IsObject being true only for shapes derived from
        // CObjectBlockData.
        const auto& shape = static_cast<const CObjectBlockData&>(*row.shape);
        shape.ModelComponent();
        if (const auto* fence = dynamic_cast<const CObjectFenceData*>(&shape)) {
            // Counts by value, so EFenceModel must run from 0 without gaps and end with TwoSide90.
            for (int arms = 0; arms <= static_cast<int>(EFenceModel::TwoSide90); ++arms)
                fence->SideModel(static_cast<EFenceModel>(arms));
        }
    }
}

void CConfigBlocks::ClearCache() {
    for (const SBlockRow& row : Table().rows) row.shape->ClearCache();
}

const CBlockDataBase* CConfigBlocks::GetBlockData(EBlockType type) {
    const CBlockDataBase* shape = Table().blocksCache[STable::Index(type)];
    // None gives null silently, while another type without a row also logs an error. Callers have
    // to expect null.
    if (!shape && type != EBlockType::None) CDebug::LogError(type, " neni definovany v CConfigBlocks.blocks");
    return shape;
}

std::shared_ptr<Engine::Sprite> CConfigBlocks::GetBlockSprite(EBlockType type) {
    const CBlockDataBase* shape = GetBlockData(type);
    if (!shape) return nullptr;
    auto sprite = shape->Sprite();
    if (!sprite && type != EBlockType::Placeholder) CDebug::LogError(type, " nema definovany sprite");
    return sprite;
}

EBlockCategory CConfigBlocks::GetBlockCategory(EBlockType type) {
    if (const CBlockDataBase* shape = Table().blocksCache[STable::Index(type)]) return shape->category;
    if (type != EBlockType::None) CDebug::LogError(type, " neni v CConfigBlocks.categories");
    return EBlockCategory::None;
}

EDamageType CConfigBlocks::GetDamageType(EBlockType type) {
    const EDamageType damageType = Table().damageTypesCache[STable::Index(type)];
    if (damageType == EDamageType::None) CDebug::LogError(type, " neni definovany v CConfigBlocks.damageTypes");
    return damageType;
}

// The category does not decide this: the mushrooms are blocks and BowlMushroom is a craft item,
// yet all have a value.
int CConfigBlocks::GetFoodData(EBlockType type) {
    switch (type) {
        case EBlockType::Meat: return 5;
        case EBlockType::MushroomRed: return -1;
        case EBlockType::MushroomBrown: return 1;
        case EBlockType::BowlMushroom: return 10;
        case EBlockType::RoastedMeat: return 25;
        case EBlockType::Seed: return 2;
        case EBlockType::Plant: return 10;
        case EBlockType::Egg: return 15;
        default: return 0;
    }
}

EBlockType CConfigBlocks::GetRandomBlock(EBlockCategory category) {
    std::vector<EBlockType> candidates;
    for (const SBlockRow& row : Table().rows) {
        if (row.shape->category == category) candidates.push_back(row.shape->type);
    }
    if (category == EBlockCategory::None || candidates.empty()) throw std::out_of_range("The category has no types");

    // Food has five rows, so a value of 0.5 gives 2.5, cut to index 2, which is Seed. A value of 1
    // would give 5, one past the end, and is held at 4.
    const auto index = static_cast<std::size_t>(Engine::Random::Value() * static_cast<float>(candidates.size()));
    return candidates[std::min(index, candidates.size() - 1)];
}

bool CConfigBlocks::HasBlockObjectModel(EBlockType type) {
    const CBlockDataBase* shape = GetBlockData(type);
    return shape && shape->IsObject();
}

EWeaponMaterial CConfigBlocks::GetWeaponType(EBlockType weapon) {
    using enum EBlockType;
    // Relies on the numeric order of EBlockType: a type placed inside a range takes on its
    // material. IronBow and the swords lie outside the ranges and are named singly. Whatever is
    // left, non-weapons included, comes out as Stone.
    const auto within = [&](EBlockType first, EBlockType last) { return weapon >= first && weapon <= last; };
    if (within(GoldHammer, GoldPickAxe) || weapon == GoldSword) return EWeaponMaterial::Gold;
    if (within(DiaHammer, DiaPickAxe) || weapon == DiaSword) return EWeaponMaterial::Diamond;
    if (within(IronKnife, IronHammer) || weapon == IronBow || weapon == IronSword) return EWeaponMaterial::Iron;
    return EWeaponMaterial::Stone;
}

int CConfigBlocks::GetAngleFromDirection(EDirection direction) {
    switch (direction) {
        case EDirection::LeftFrontDiag: return 45;
        case EDirection::LeftBackDiag: return 135;
        case EDirection::RightBackDiag: return 225;
        case EDirection::RightFrontDiag: return 315;
        default: return YawOf(direction);
    }
}

}  // namespace Vornhold
