/*
 * Maps block types to names and back, and tells which numeric values are block types at all. One
 * table, kNames, is the source, and kTypes is its type column, copied at compile time. IsDefined
 * and ToString search by type and need the table sorted that way, while ParseBlockType scans the
 * names. A type missing from kNames counts as undefined, also for BlockBytes::IsValid, which then
 * turns down blocks of that type.
 */
#include "world/blocks/block_type.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vornhold {
namespace {

using enum EBlockType;
using NameRow = std::pair<EBlockType, std::string_view>;

// Rows stand in ascending numeric order of their type, so a new type goes where its value falls
// and not simply at the end. ToString writes these names and ParseBlockType accepts them: once a
// name changes, text that holds the old one no longer parses.
constexpr auto kNames = std::to_array<NameRow>({
    {None, "None"},
    {Stones, "Stones"},
    {Ground, "Ground"},
    {HalfStone, "HalfStone"},
    {StairStone, "StairStone"},
    {StairBigOak, "StairBigOak"},
    {Leafs1, "Leafs1"},
    {Leafs2, "Leafs2"},
    {Leafs3, "Leafs3"},
    {Grass, "Grass"},
    {RedBrick, "RedBrick"},
    {GreyBrick, "GreyBrick"},
    {Gold, "Gold"},
    {Coal, "Coal"},
    {Diamond, "Diamond"},
    {Ruby, "Ruby"},
    {Clay, "Clay"},
    {Bookshelf, "Bookshelf"},
    {Melon, "Melon"},
    {PlankBigOak, "PlankBigOak"},
    {PlankBirch, "PlankBirch"},
    {PlankJungle, "PlankJungle"},
    {PlankOak, "PlankOak"},
    {PlankSpruce, "PlankSpruce"},
    {StoneHammer, "StoneHammer"},
    {StonePickAxe, "StonePickAxe"},
    {StoneShovel, "StoneShovel"},
    {StoneAxe, "StoneAxe"},
    {Oak, "Oak"},
    {BigOak, "BigOak"},
    {Birch, "Birch"},
    {TreeJungle, "TreeJungle"},
    {Spruce, "Spruce"},
    {Deadbush, "Deadbush"},
    {MushroomBrown, "MushroomBrown"},
    {MushroomRed, "MushroomRed"},
    {SaplingOak, "SaplingOak"},
    {WheatStage4, "WheatStage4"},
    {WheatStage6, "WheatStage6"},
    {WheatStage7, "WheatStage7"},
    {StoneBrick, "StoneBrick"},
    {HalfStoneBrick, "HalfStoneBrick"},
    {StairStoneBrick, "StairStoneBrick"},
    {StoneBrickMossy, "StoneBrickMossy"},
    {HalfStoneBrickMossy, "HalfStoneBrickMossy"},
    {StairStoneBrickMossy, "StairStoneBrickMossy"},
    {HalfBirch, "HalfBirch"},
    {StairBirch, "StairBirch"},
    {MetalBar, "MetalBar"},
    {Glass, "Glass"},
    {WoodLadder, "WoodLadder"},
    {PlankWood, "PlankWood"},
    {Placeholder, "Placeholder"},
    {Bed, "Bed"},
    {DoorIron, "DoorIron"},
    {DoorWood, "DoorWood"},
    {Fence01, "Fence01"},
    {WoodSpikes, "WoodSpikes"},
    {CraftingTable, "CraftingTable"},
    {Chest, "Chest"},
    {Furnace, "Furnace"},
    {Torch, "Torch"},
    {ObliqueStone, "ObliqueStone"},
    {Sand, "Sand"},
    {Sand01, "Sand01"},
    {Sand02, "Sand02"},
    {SandBricks, "SandBricks"},
    {SandBricks01, "SandBricks01"},
    {SandStones, "SandStones"},
    {SandDark, "SandDark"},
    {BricksDark, "BricksDark"},
    {Tntblock, "Tntblock"},
    {Water01, "Water01"},
    {IronBow, "IronBow"},
    {StoneKnife, "StoneKnife"},
    {StoneSpear, "StoneSpear"},
    {ObliquePlank, "ObliquePlank"},
    {ObliqueBigOak, "ObliqueBigOak"},
    {ObliqueBirch, "ObliqueBirch"},
    {ObliqueJungle, "ObliqueJungle"},
    {ObliqueOak, "ObliqueOak"},
    {ObliqueRedBrick, "ObliqueRedBrick"},
    {ObliqueGreyBrick, "ObliqueGreyBrick"},
    {GoldenBrick, "GoldenBrick"},
    {ObliqueGoldenBrick, "ObliqueGoldenBrick"},
    {Meat, "Meat"},
    {BowlEmpty, "BowlEmpty"},
    {BowlMushroom, "BowlMushroom"},
    {PureIron, "PureIron"},
    {PureCoal, "PureCoal"},
    {PureGold, "PureGold"},
    {PureDiamond, "PureDiamond"},
    {Hat, "Hat"},
    {Iron, "Iron"},
    {IronSpikes, "IronSpikes"},
    {StoneArrow, "StoneArrow"},
    {IronArrow, "IronArrow"},
    {GoldArrow, "GoldArrow"},
    {DiaArrow, "DiaArrow"},
    {DoorGold, "DoorGold"},
    {DoorDia, "DoorDia"},
    {GoldSpikes, "GoldSpikes"},
    {DiaSpikes, "DiaSpikes"},
    {GoldHammer, "GoldHammer"},
    {GoldBow, "GoldBow"},
    {GoldAxe, "GoldAxe"},
    {GoldKnife, "GoldKnife"},
    {GoldShovel, "GoldShovel"},
    {GoldSpear, "GoldSpear"},
    {GoldPickAxe, "GoldPickAxe"},
    {DiaHammer, "DiaHammer"},
    {DiaBow, "DiaBow"},
    {DiaAxe, "DiaAxe"},
    {DiaKnife, "DiaKnife"},
    {DiaShovel, "DiaShovel"},
    {DiaSpear, "DiaSpear"},
    {DiaPickAxe, "DiaPickAxe"},
    {StoneBow, "StoneBow"},
    {IronKnife, "IronKnife"},
    {IronSpear, "IronSpear"},
    {IronShovel, "IronShovel"},
    {IronAxe, "IronAxe"},
    {IronPickAxe, "IronPickAxe"},
    {IronHammer, "IronHammer"},
    {PureRuby, "PureRuby"},
    {HalfPlankWood, "HalfPlankWood"},
    {ObliquePlankWood, "ObliquePlankWood"},
    {ObliqueStoneBrick, "ObliqueStoneBrick"},
    {StairPlankWood, "StairPlankWood"},
    {Cactus, "Cactus"},
    {Helmet, "Helmet"},
    {Vest, "Vest"},
    {Pants, "Pants"},
    {Boots, "Boots"},
    {IronHelmet, "IronHelmet"},
    {IronVest, "IronVest"},
    {IronPants, "IronPants"},
    {IronBoots, "IronBoots"},
    {GoldHelmet, "GoldHelmet"},
    {GoldVest, "GoldVest"},
    {GoldPants, "GoldPants"},
    {GoldBoots, "GoldBoots"},
    {DiaHelmet, "DiaHelmet"},
    {DiaVest, "DiaVest"},
    {DiaPants, "DiaPants"},
    {DiaBoots, "DiaBoots"},
    {RoastedMeat, "RoastedMeat"},
    {Seed, "Seed"},
    {Plant, "Plant"},
    {Egg, "Egg"},
    {SnowGround, "SnowGround"},
    {Snow, "Snow"},
    {SnowLeaf, "SnowLeaf"},
    {SnowLeaf2, "SnowLeaf2"},
    {TundraPlant, "TundraPlant"},
    {TundraPlant2, "TundraPlant2"},
    {Flag, "Flag"},
    {Table, "Table"},
    {StoneSword, "StoneSword"},
    {IronSword, "IronSword"},
    {GoldSword, "GoldSword"},
    {DiaSword, "DiaSword"},
    {mushroom, "mushroom"},
    {DarkMaterial, "DarkMaterial"},
});
// The binary searches below give wrong answers on an unsorted table, so a misplaced row stops the
// build. Pairs compare by type first and by name only on a tie, so a type listed twice can still
// pass.
static_assert(std::ranges::is_sorted(kNames));

// Derived from kNames, so the two cannot drift apart, and in the same order, so it can be searched
// the same way. A separate array is needed because a span must cover types that lie side by side,
// without names between them.
constexpr auto kTypes = [] {
    std::array<EBlockType, kNames.size()> types{};
    std::ranges::transform(kNames, types.begin(), &NameRow::first);
    return types;
}();

}  // namespace

// The span views static data and stays valid for the whole run. It includes None, so callers that
// want real blocks have to skip it.
std::span<const EBlockType> AllBlockTypes() {
    return kTypes;
}

// A byte from a file can be cast to EBlockType without naming a type, which is what this finds
// out. None counts as defined.
bool IsDefined(EBlockType type) {
    return std::ranges::binary_search(kTypes, type);
}

std::string ToString(EBlockType type) {
    // An unknown value becomes its number as text, which ParseBlockType does not accept. The check
    // also ensures that lower_bound lands on the type's own row; without it, the name of the next
    // higher type could come back.
    if (!IsDefined(type)) return std::to_string(static_cast<int>(type));
    return std::string(std::ranges::lower_bound(kNames, type, {}, &NameRow::first)->second);
}

std::optional<EBlockType> ParseBlockType(std::string_view name) {
    // The table is sorted by type and not by name, so this is a linear scan. Case counts. The text
    // "None" gives EBlockType::None, which is not the same as the empty result for an unknown
    // name.
    const auto row = std::ranges::find(kNames, name, &NameRow::second);
    if (row == kNames.end()) return std::nullopt;
    return row->first;
}

}  // namespace Vornhold
