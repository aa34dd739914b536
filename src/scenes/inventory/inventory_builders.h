#pragma once

#include "scenes/widgets/widgets.h"

namespace Vornhold {
class CArmorManager;
class CCraftingManager;
class CInventoryManager;
class CInventoryMenuScript;
class CMeltingManager;
}  // namespace Vornhold

/// The parts of `BuildInventory`. A page is a sheet of paper; its `body` is 1148 wide and at least 420 high.
namespace Scenes::Inventory {

struct Page {
    Widgets::Node root;  ///< Carries the page's manager, and is what is shown and hidden.
    Widgets::Node body;
};

Vornhold::CInventoryManager& BuildInventoryPage(const Page& page);
Vornhold::CArmorManager& BuildArmorPage(const Page& page);
Vornhold::CCraftingManager& BuildCraftingPage(const Page& page);
Vornhold::CMeltingManager& BuildMeltingPage(const Page& page);

/// Makes `scroll`, which is `width` wide, the grid of inventory items that `grid` runs.
void SetUpInventoryGrid(Vornhold::CInventoryMenuScript& grid, const Widgets::ScrollWidget& scroll, float width);

inline constexpr float bodyWidth = 1148;

}  // namespace Scenes::Inventory
