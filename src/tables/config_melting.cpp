/*
 * Answers the furnace's questions from two constant tables, one of fuels and one of smelts.
 * Questions about a smelt go through `SmeltOf`, which searches by the item that comes out and not
 * by the ore. The two list functions walk the tables, so the order of the rows is the order of
 * their results.
 */
#include "tables/config_melting.h"

#include <algorithm>

namespace Vornhold {
namespace {

using enum EBlockType;

struct SFuel {
    EBlockType item;
    int energy;
};

struct SSmelt {
    SProduct yield;
    SResource ore;
    int energy = 0;
};

// clang-format off
constexpr SFuel meltingEnergy[] = {
    {PlankWood, 1},
    {PureCoal, 5},
};

constexpr SSmelt meltingCombos[] = {
    {{{PureRuby, 1}, 15.f}, {Ruby, 1}, 1},
    {{{PureCoal, 1}, 5.f}, {Coal, 1}, 1},
    {{{PureGold, 1}, 10.f}, {Gold, 1}, 1},
    {{{PureIron, 1}, 5.f}, {Iron, 1}, 1},
    {{{PureDiamond, 1}, 15.f}, {Diamond, 1}, 1},
};
// clang-format on

EBlockType ProductOf(const SSmelt& smelt) {
    return smelt.yield.product.blockType;
}

// Copies the product's row, or gives a default row whose item is None and whose energy is 0, so
// callers need no check. `PureRuby` finds the smelt that eats one `Ruby`; `Ruby` itself finds
// nothing.
SSmelt SmeltOf(EBlockType product) {
    const auto* found = std::ranges::find(meltingCombos, product, ProductOf);
    return found == std::end(meltingCombos) ? SSmelt{} : *found;
}

}  // namespace

std::vector<EBlockType> CConfigMelting::GetAllItems() {
    std::vector<EBlockType> products;
    for (const SSmelt& smelt : meltingCombos) products.push_back(ProductOf(smelt));
    return products;
}

std::vector<EBlockType> CConfigMelting::GetAllEnergies() {
    std::vector<EBlockType> fuels;
    for (const SFuel& fuel : meltingEnergy) fuels.push_back(fuel.item);
    return fuels;
}

bool CConfigMelting::CheckMeltingItemTab(EBlockType item, EMeltingTab tab) {
    // `PureCoal` passes for both tabs: it is the yield of `Coal` and also a fuel worth 5.
    if (tab == EMeltingTab::Resource) return ProductOf(SmeltOf(item)) != None;
    return tab == EMeltingTab::Energy && GetFuelEnergy(item) > 0;
}

int CConfigMelting::GetFuelEnergy(EBlockType fuel) {
    const auto* found = std::ranges::find(meltingEnergy, fuel, &SFuel::item);
    return found == std::end(meltingEnergy) ? 0 : found->energy;
}

SProduct CConfigMelting::GetProduct(EBlockType product) {
    return SmeltOf(product).yield;
}

SResource CConfigMelting::GetResource(EBlockType product) {
    return SmeltOf(product).ore;
}

int CConfigMelting::GetEnergyNeeded(EBlockType product) {
    return SmeltOf(product).energy;
}

}  // namespace Vornhold
