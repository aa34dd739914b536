#include "world/blocks/config_blocks.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"
#include "world/blocks/block_rows.h"

namespace Vornhold {
namespace {

struct STable {
    const std::vector<SBlockRow> rows = MakeBlockRows();
    std::array<const CBlockDataBase*, 256> shapes{};
    std::array<EDamageType, 256> damageTypes{};

    STable() {
        damageTypes[Index(EBlockType::None)] = EDamageType::DamageEnemy;
        for (const SBlockRow& row : rows) {
            shapes[Index(row.shape->type)] = row.shape.get();
            damageTypes[Index(row.shape->type)] = row.damageType;
        }
    }

    static std::size_t Index(EBlockType type) { return static_cast<std::size_t>(type); }
};

const STable& Table() {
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

void CConfigBlocks::ClearCache() {
    for (const SBlockRow& row : Table().rows) row.shape->ClearCache();
}

const CBlockDataBase* CConfigBlocks::GetBlockData(EBlockType type) {
    return Table().shapes[STable::Index(type)];
}

std::shared_ptr<Engine::Sprite> CConfigBlocks::GetBlockSprite(EBlockType type) {
    const CBlockDataBase* shape = GetBlockData(type);
    return shape ? shape->Sprite() : nullptr;
}

EBlockCategory CConfigBlocks::GetBlockCategory(EBlockType type) {
    const CBlockDataBase* shape = GetBlockData(type);
    return shape ? shape->category : EBlockCategory::None;
}

EDamageType CConfigBlocks::GetDamageType(EBlockType type) {
    return Table().damageTypes[STable::Index(type)];
}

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

    const auto index = static_cast<std::size_t>(Engine::Random::Value() * static_cast<float>(candidates.size()));
    return candidates[std::min(index, candidates.size() - 1)];
}

bool CConfigBlocks::HasBlockObjectModel(EBlockType type) {
    const CBlockDataBase* shape = GetBlockData(type);
    return shape && shape->IsObject();
}

EWeaponMaterial CConfigBlocks::GetWeaponType(EBlockType weapon) {
    using enum EBlockType;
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
