#pragma once

#include <vector>

#include "tables/items.h"

namespace Vornhold {

/// The tabs of the furnace menu: its products and its fuels.
enum class EMeltingTab { Resource, Energy };

/// The furnace's rules, by the item that comes out or is burnt. An item without a row gives zero or an empty stack.
struct CConfigMelting {
    /// The products, in the order of the menu's rows.
    static std::vector<EBlockType> GetAllItems();
    /// The fuels, in the order of the menu's rows.
    static std::vector<EBlockType> GetAllEnergies();
    static bool CheckMeltingItemTab(EBlockType item, EMeltingTab tab);

    /// The energy that burning one piece of the fuel gives.
    static int GetFuelEnergy(EBlockType fuel);
    static SProduct GetProduct(EBlockType product);
    /// The ore that one piece of the product consumes.
    static SResource GetResource(EBlockType product);
    /// The energy that one piece of the product consumes.
    static int GetEnergyNeeded(EBlockType product);
};

}  // namespace Vornhold
