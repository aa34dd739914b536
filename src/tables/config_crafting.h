#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tables/crafting_combo.h"
#include "tables/items.h"

namespace Vornhold {

/// The tabs of the crafting menu. Favorite lists the favourites of all others.
enum class ECraftingTab { Favorite, Block, Weapon, Armor, Food, Other };

/// The station that the player must stand near.
enum class ECraftingSource { None, CraftingTable, Furnace };

struct SCraftingCategory {
    ECraftingTab tab = ECraftingTab::Other;
    ECraftingSource source = ECraftingSource::None;
    bool isFavorite = false;
};

/// The recipe book. Only the favourite flags ever change, and they last until the app ends.
struct CConfigCrafting {
    /// Every recipe that has a product, in the order of the menu's rows.
    static std::vector<ECraftingCombo> GetAllItems();

    /// The stacks that one piece consumes, in the order shown; empty for an unknown recipe.
    static std::span<const SResource> GetResources(ECraftingCombo combo);
    static std::optional<SProduct> GetProduct(ECraftingCombo combo);
    static std::optional<SCraftingCategory> GetCategory(ECraftingCombo combo);

    /// Other for a recipe without a category, although no tab lists such a recipe.
    static ECraftingTab GetComboCategoryTab(ECraftingCombo combo);
    /// Whether the tab lists the recipe.
    static bool CheckCraftComboTab(ECraftingCombo combo, ECraftingTab tab);
    static ECraftingSource GetComboSource(ECraftingCombo combo);
    static bool GetComboFavoriteInfo(ECraftingCombo combo);
    /// Has no effect on a recipe without a category.
    static void SetCraftComboFavorite(ECraftingCombo combo, bool isFavorite);
};

}  // namespace Vornhold
