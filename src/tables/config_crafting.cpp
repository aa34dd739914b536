/*
 * Answers what a recipe costs, what it makes and where it is listed, from one table that is fixed
 * once built. A lookup of a single combo goes through Find, which yields the table row or null,
 * and null becomes an empty answer. The tab, source and favourite queries do not read the row
 * themselves but ask GetCategory, the one place where the player's switches are laid over the
 * table's defaults. Those switches, held in switchedFavorites, are the only state that changes:
 * SetCraftComboFavorite writes them and the next query sees them.
 */
#include "tables/config_crafting.h"

#include <algorithm>
#include <map>

#include "engine/core/run_local.h"

namespace Vornhold {
namespace {

using Combo = ECraftingCombo;
using Tab = ECraftingTab;

// One row of the table. The rows are written as plain brace lists, so the order of these fields is
// the order of the columns: combo, product, ingredients, category. Moving a field means rewriting
// every row.
struct SRecipe {
    Combo combo;
    // Empty where a row has {} in the second column, as for StoneKnife. Such a row still answers
    // for its ingredients and category, but GetAllItems leaves it out.
    std::optional<SProduct> product;
    std::vector<SResource> resources;
    // Empty where a row ends in {}, as for Glass01. That recipe has a product and so appears in
    // GetAllItems, yet no tab accepts it, because CheckCraftComboTab needs a category.
    std::optional<SCraftingCategory> category;
};

// Short names that keep a table row on one line. This one stands for no station at all, so the
// recipe can be made wherever the player is.
constexpr ECraftingSource anywhere = ECraftingSource::None;
constexpr ECraftingSource atTable = ECraftingSource::CraftingTable;
constexpr ECraftingSource atFurnace = ECraftingSource::Furnace;
// Names the third argument of In, which would otherwise be a bare true in the rows.
constexpr bool favorite = true;

// Nests the item and amount as a stack inside the product. Makes(PlankWood, 32, 3) is a stack of
// 32 PlankWood that takes 3 seconds.
SProduct Makes(EBlockType item, int amount, float seconds) {
    return {{item, amount}, seconds};
}

// The flag given here is only the starting value of the favourite mark; a switch made by the
// player takes precedence over it in GetCategory.
SCraftingCategory In(Tab tab, ECraftingSource source, bool isFavorite = false) {
    return {tab, source, isFavorite};
}

/// In the order of the crafting menu. A recipe without a product or without a category cannot be made.
const std::vector<SRecipe>& Recipes() {
    using enum EBlockType;
    // clang-format off
    static const std::vector<SRecipe> recipes = {
        {Combo::Glass01, Makes(Glass, 1, 5), {{Grass, 2}}, {}},
        {Combo::Glass02, Makes(Glass, 1, 5), {{Ground, 2}}, {}},
        {Combo::PlankWood01, Makes(PlankWood, 2, 3), {{Birch, 1}}, In(Tab::Block, anywhere)},
        {Combo::PlankWood02, Makes(PlankWood, 32, 3), {{BigOak, 1}}, In(Tab::Block, anywhere)},
        {Combo::PlankWood03, Makes(PlankWood, 8, 3), {{Spruce, 1}}, In(Tab::Block, anywhere)},
        {Combo::PlankWood04, Makes(PlankWood, 4, 3), {{Oak, 1}}, In(Tab::Block, anywhere)},
        {Combo::PlankWood05, Makes(PlankWood, 16, 3), {{TreeJungle, 1}}, In(Tab::Block, anywhere)},
        {Combo::ObliquePlank, Makes(ObliquePlank, 2, 5), {{PlankSpruce, 1}}, {}},
        {Combo::ObliqueBigOak, Makes(ObliqueBigOak, 2, 5), {{PlankBigOak, 1}}, {}},
        {Combo::ObliqueBirch, Makes(ObliqueBirch, 2, 5), {{PlankBirch, 1}}, {}},
        {Combo::ObliqueJungle, Makes(ObliqueJungle, 2, 5), {{PlankJungle, 1}}, {}},
        {Combo::ObliqueOak, Makes(ObliqueOak, 2, 5), {{PlankOak, 1}}, {}},
        {Combo::ObliqueStone, Makes(ObliqueStone, 2, 5), {{Stones, 1}}, In(Tab::Block, atFurnace)},
        {Combo::ObliqueStoneBrick, Makes(ObliqueStoneBrick, 2, 5), {{StoneBrick, 1}}, In(Tab::Block, atFurnace)},
        {Combo::ObliquePlankWood, Makes(ObliquePlankWood, 2, 5), {{PlankWood, 1}}, In(Tab::Block, anywhere)},
        {Combo::StairStone01, Makes(StairStone, 1, 5), {{Stones, 1}}, In(Tab::Block, atFurnace)},
        {Combo::StairStoneBrick, Makes(StairStoneBrick, 1, 5), {{StoneBrick, 1}}, In(Tab::Block, atFurnace)},
        {Combo::HalfStone01, Makes(HalfStone, 2, 5), {{Stones, 1}}, In(Tab::Block, atFurnace)},
        {Combo::HalfPlankWood, Makes(HalfPlankWood, 2, 5), {{PlankWood, 1}}, In(Tab::Block, anywhere)},
        {Combo::StairPlankWood, Makes(StairPlankWood, 1, 5), {{PlankWood, 1}}, In(Tab::Block, anywhere)},
        {Combo::StoneShovel01, Makes(StoneShovel, 1, 10), {{Stones, 1}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::IronShovel, Makes(IronShovel, 1, 15), {{PureIron, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::GoldShovel, Makes(GoldShovel, 1, 20), {{PureGold, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::DiaShovel, Makes(DiaShovel, 1, 30), {{PureDiamond, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::StoneAxe01, Makes(StoneAxe, 1, 10), {{Stones, 1}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::IronAxe, Makes(IronAxe, 1, 15), {{PureIron, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::GoldAxe, Makes(GoldAxe, 1, 20), {{PureGold, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::DiaAxe, Makes(DiaAxe, 1, 30), {{PureDiamond, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::StonePickAxe01, Makes(StonePickAxe, 1, 10), {{Stones, 2}, {PlankWood, 2}}, In(Tab::Weapon, atTable)},
        {Combo::IronPickAxe, Makes(IronPickAxe, 1, 15), {{PureIron, 5}, {PlankWood, 2}}, In(Tab::Weapon, atTable)},
        {Combo::GoldPickAxe, Makes(GoldPickAxe, 1, 20), {{PureGold, 5}, {PlankWood, 2}}, In(Tab::Weapon, atTable)},
        {Combo::DiaPickAxe, Makes(DiaPickAxe, 1, 30), {{PureDiamond, 5}, {PlankWood, 2}}, In(Tab::Weapon, atTable)},
        {Combo::StoneHammer01, Makes(StoneHammer, 1, 10), {{Stones, 1}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::IronHammer, Makes(IronHammer, 1, 15), {{PureIron, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::GoldHammer, Makes(GoldHammer, 1, 20), {{PureGold, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::DiaHammer, Makes(DiaHammer, 1, 30), {{PureDiamond, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::StoneSpear, Makes(StoneSpear, 1, 10), {{Stones, 2}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::IronSpear, Makes(IronSpear, 1, 15), {{PureIron, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::GoldSpear, Makes(GoldSpear, 1, 20), {{PureGold, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::DiaSpear, Makes(DiaSpear, 1, 30), {{PureDiamond, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::StoneSword, Makes(StoneSword, 1, 10), {{Stones, 3}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::IronSword, Makes(IronSword, 1, 15), {{PureIron, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::GoldSword, Makes(GoldSword, 1, 20), {{PureGold, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::DiaSword, Makes(DiaSword, 1, 30), {{PureDiamond, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::StoneBow, Makes(StoneBow, 1, 10), {{PlankWood, 5}}, In(Tab::Weapon, atTable)},
        {Combo::IronBow, Makes(IronBow, 1, 15), {{PureIron, 5}, {PlankWood, 5}}, In(Tab::Weapon, atTable)},
        {Combo::GoldBow, Makes(GoldBow, 1, 20), {{PureGold, 5}, {PlankWood, 5}}, In(Tab::Weapon, atTable)},
        {Combo::DiaBow, Makes(DiaBow, 1, 30), {{PureDiamond, 5}, {PlankWood, 5}}, In(Tab::Weapon, atTable)},
        {Combo::Arrow, Makes(StoneArrow, 1, 2), {{PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::IronArrow, Makes(IronArrow, 1, 2), {{PureIron, 1}, {PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::GoldArrow, Makes(GoldArrow, 1, 2), {{PureGold, 1}, {PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::DiaArrow, Makes(DiaArrow, 1, 2), {{PureDiamond, 1}, {PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::WoodSpikes, Makes(WoodSpikes, 1, 5), {{PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::IronSpikes, Makes(IronSpikes, 1, 5), {{PureIron, 1}, {PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::GoldSpikes, Makes(GoldSpikes, 1, 5), {{PureGold, 1}, {PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::DiaSpikes, Makes(DiaSpikes, 1, 5), {{PureDiamond, 1}, {PlankWood, 1}}, In(Tab::Weapon, atTable)},
        {Combo::StoneBrick01, Makes(StoneBrick, 1, 5), {{Stones, 4}}, In(Tab::Block, atFurnace)},
        {Combo::Bed01, Makes(Bed, 1, 5), {{PlankWood, 1}}, In(Tab::Block, anywhere, favorite)},
        {Combo::BowlEmpty, Makes(BowlEmpty, 1, 5), {{PlankWood, 1}}, In(Tab::Food, anywhere)},
        {Combo::BowlMushroom, Makes(BowlMushroom, 1, 5), {{BowlEmpty, 1}, {MushroomBrown, 6}}, In(Tab::Food, anywhere)},
        {Combo::Hat, Makes(Hat, 1, 5), {{WheatStage4, 10}}, In(Tab::Armor, anywhere)},
        {Combo::Helmet, Makes(Helmet, 1, 20), {{WheatStage4, 10}}, In(Tab::Armor, anywhere)},
        {Combo::IronHelmet, Makes(IronHelmet, 1, 30), {{PureIron, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::GoldHelmet, Makes(GoldHelmet, 1, 40), {{PureGold, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::DiaHelmet, Makes(DiaHelmet, 1, 50), {{PureDiamond, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::Vest, Makes(Vest, 1, 20), {{WheatStage4, 10}}, In(Tab::Armor, anywhere)},
        {Combo::IronVest, Makes(IronVest, 1, 30), {{PureIron, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::GoldVest, Makes(GoldVest, 1, 40), {{PureGold, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::DiaVest, Makes(DiaVest, 1, 50), {{PureDiamond, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::Pants, Makes(Pants, 1, 20), {{WheatStage4, 10}}, In(Tab::Armor, anywhere)},
        {Combo::IronPants, Makes(IronPants, 1, 30), {{PureIron, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::GoldPants, Makes(GoldPants, 1, 40), {{PureGold, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::DiaPants, Makes(DiaPants, 1, 50), {{PureDiamond, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::Boots, Makes(Boots, 1, 20), {{WheatStage4, 10}}, In(Tab::Armor, anywhere)},
        {Combo::IronBoots, Makes(IronBoots, 1, 30), {{PureIron, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::GoldBoots, Makes(GoldBoots, 1, 40), {{PureGold, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::DiaBoots, Makes(DiaBoots, 1, 50), {{PureDiamond, 10}}, In(Tab::Armor, atFurnace)},
        {Combo::RoastedMeat, Makes(RoastedMeat, 1, 10), {{Meat, 1}, {PureCoal, 1}}, In(Tab::Food, atFurnace)},
        {Combo::Torch, Makes(Torch, 1, 5), {{PureCoal, 1}, {PlankWood, 1}}, In(Tab::Block, anywhere, favorite)},
        {Combo::DoorIron, Makes(DoorIron, 1, 5), {{PlankWood, 50}, {PureIron, 1}}, In(Tab::Block, atFurnace)},
        {Combo::DoorWood, Makes(DoorWood, 1, 5), {{PlankWood, 5}}, In(Tab::Block, anywhere, favorite)},
        {Combo::DoorGold, Makes(DoorGold, 1, 5), {{PlankWood, 50}, {PureGold, 1}}, In(Tab::Block, atFurnace)},
        {Combo::DoorDia, Makes(DoorDia, 1, 5), {{PlankWood, 50}, {PureDiamond, 1}}, In(Tab::Block, atFurnace)},
        {Combo::CraftingTable, Makes(CraftingTable, 1, 10), {{PlankWood, 5}}, In(Tab::Block, anywhere, favorite)},
        {Combo::Chest, Makes(Chest, 1, 10), {{PlankWood, 10}}, In(Tab::Block, anywhere, favorite)},
        {Combo::Furnace, Makes(Furnace, 1, 10), {{Stones, 5}}, In(Tab::Block, anywhere, favorite)},
        {Combo::Bookshelf, Makes(Bookshelf, 1, 15), {{PlankWood, 5}}, In(Tab::Block, anywhere)},
        {Combo::WoodLadder, Makes(WoodLadder, 1, 5), {{PlankWood, 1}}, In(Tab::Block, anywhere)},
        {Combo::MetalBar, Makes(MetalBar, 1, 5), {{PureIron, 1}}, In(Tab::Block, atFurnace)},
        {Combo::Fence01, Makes(Fence01, 1, 5), {{PlankWood, 2}}, In(Tab::Block, anywhere)},
        {Combo::Flag, Makes(Flag, 1, 5), {{PlankWood, 5}}, In(Tab::Block, atTable, favorite)},
        {Combo::Table, Makes(Table, 1, 10), {{PlankWood, 10}}, In(Tab::Block, atTable)},
        {Combo::PlankBirch01, {}, {{Birch, 4}}, In(Tab::Block, anywhere)},
        {Combo::PlankBigOak01, {}, {{BigOak, 4}}, In(Tab::Block, anywhere)},
        {Combo::PlankSpruce01, {}, {{Spruce, 4}}, In(Tab::Block, anywhere)},
        {Combo::PlankOak01, {}, {{Oak, 4}}, In(Tab::Block, anywhere)},
        {Combo::PlankJungle01, {}, {{TreeJungle, 4}}, In(Tab::Block, anywhere)},
        {Combo::ObliqueGreyBrick, {}, {{GreyBrick, 1}}, {}},
        {Combo::StairBigOak, {}, {{PlankBigOak, 1}}, In(Tab::Block, anywhere)},
        {Combo::StairBirch, {}, {{PlankBirch, 1}}, In(Tab::Block, anywhere)},
        {Combo::StairMossy, {}, {{StoneBrickMossy, 1}}, In(Tab::Block, anywhere)},
        {Combo::StoneKnife, {}, {{Stones, 1}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::IronKnife, {}, {{PureIron, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::GoldKnife, {}, {{PureGold, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
        {Combo::DiaKnife, {}, {{PureDiamond, 5}, {PlankWood, 4}}, In(Tab::Weapon, atTable)},
    };
    // clang-format on
    return recipes;
}

// Walks the table from the top and compares only the combo, so a second row with the same combo
// would never be found. The pointer leads into the static vector that Recipes builds on its first
// call; nothing changes that vector afterwards, so the pointer stays good and callers may keep
// views into the row. Null means that the combo has no row.
const SRecipe* Find(Combo combo) {
    const auto found = std::ranges::find(Recipes(), combo, &SRecipe::combo);
    return found == Recipes().end() ? nullptr : &*found;
}

/// The favourites that the player has switched since the app started.
Engine::RunLocal<std::map<Combo, bool>> switchedFavorites;

}  // namespace

// Builds a new list at each call, in table order, so moving a row moves its entry in the menu.
std::vector<ECraftingCombo> CConfigCrafting::GetAllItems() {
    std::vector<Combo> combos;
    for (const SRecipe& recipe : Recipes()) {
        // Only the product counts here, not the category. Glass01 is included although it has no
        // category, and PlankBirch01 is left out although it has one.
        if (recipe.product) combos.push_back(recipe.combo);
    }
    return combos;
}

// The span looks straight into the table row and copies nothing, which is possible because the
// table outlives the call. A recipe without a product still lists its ingredients: StoneKnife
// gives one Stones and four PlankWood.
std::span<const SResource> CConfigCrafting::GetResources(ECraftingCombo combo) {
    const SRecipe* recipe = Find(combo);
    return recipe ? std::span(recipe->resources) : std::span<const SResource>();
}

// An empty result has two causes that the caller cannot tell apart: the combo has no row, or its
// row has no product.
std::optional<SProduct> CConfigCrafting::GetProduct(ECraftingCombo combo) {
    const SRecipe* recipe = Find(combo);
    return recipe ? recipe->product : std::nullopt;
}

// Combines the table's category with the player's switch. Tab and source come from the row
// unchanged; only the favourite mark can differ from it. Code that needs the current mark must
// come through here, since the row holds just the default.
std::optional<SCraftingCategory> CConfigCrafting::GetCategory(ECraftingCombo combo) {
    const SRecipe* recipe = Find(combo);
    // Leaving before the switches are looked up is what makes a switch on a recipe without a
    // category harmless: it may sit in the map, but it is not read.
    if (!recipe || !recipe->category) return std::nullopt;
    // A copy, so that the change below touches the answer and not the shared table.
    SCraftingCategory category = *recipe->category;
    // An entry wins in both directions, and a missing entry means the default. Bed01 starts as a
    // favourite; once it is switched off, the map holds false for it and the answer is the Block
    // tab with the mark cleared. Hence the test is for the presence of an entry, not for its
    // value.
    if (const auto switched = switchedFavorites->find(combo); switched != switchedFavorites->end()) {
        category.isFavorite = switched->second;
    }
    return category;
}

// Names the recipe's home tab and never Favorite, since no row is filed under that tab. Bed01
// gives Block even while it is a favourite.
ECraftingTab CConfigCrafting::GetComboCategoryTab(ECraftingCombo combo) {
    const auto category = GetCategory(combo);
    return category ? category->tab : Tab::Other;
}

bool CConfigCrafting::CheckCraftComboTab(ECraftingCombo combo, ECraftingTab tab) {
    const auto category = GetCategory(combo);
    // A recipe can be on two tabs at once. Torch is accepted for Block by its own tab and for
    // Favorite by its mark, and refused for Weapon. Without a category the answer is false even
    // for Other, although GetComboCategoryTab reports Other for such a recipe.
    return category && (category->tab == tab || (tab == Tab::Favorite && category->isFavorite));
}

// None is returned both for a recipe that needs no station, such as PlankWood01, and for one
// without a category, such as Glass01. A caller that must tell them apart has to ask GetCategory.
ECraftingSource CConfigCrafting::GetComboSource(ECraftingCombo combo) {
    const auto category = GetCategory(combo);
    return category ? category->source : ECraftingSource::None;
}

// Reads the mark after the player's switches have been applied, so it agrees with what
// CheckCraftComboTab says for the Favorite tab.
bool CConfigCrafting::GetComboFavoriteInfo(ECraftingCombo combo) {
    const auto category = GetCategory(combo);
    return category && category->isFavorite;
}

// Records the choice beside the table and replaces an earlier one for the same combo. The value is
// stored even when it equals the default, which gives the same answer as no entry. The combo is
// not looked up here; GetCategory decides whether the entry matters.
void CConfigCrafting::SetCraftComboFavorite(ECraftingCombo combo, bool isFavorite) {
    (*switchedFavorites)[combo] = isFavorite;
}

}  // namespace Vornhold
