#pragma once

#include "shell/menus/ui_hud.h"

namespace KorvoEngine {
class CBookmarks;
}

namespace Vornhold {

class CArmorManager;
class CCraftingManager;
class CInventoryManager;
class CMeltingManager;

/// The menu with the armor, crafting, inventory and furnace tabs. The game goes on while it is open.
class CCrossMenuManager : public CGameBehaviour {
public:
    /// In the order of the bookmarks.
    enum class ETab { Armor, Craft, Inventory, Melting };

    Engine::Ref<CInventoryManager> inventoryManager;
    Engine::Ref<CCraftingManager> craftingManager;
    Engine::Ref<CArmorManager> armorManager;
    Engine::Ref<CMeltingManager> meltingManager;
    Engine::Ref<KorvoEngine::CBookmarks> tabsManager;
    bool DoPulseArmor = false;  ///< The HUD's armor icon is to pulse when the menu has closed.

    /// Builds and measures the tabs while the level loads, after the inventory has been filled.
    Engine::Routine CacheMenu();

    /// Also while it is still opening.
    bool IsOpen() const;
    bool IsInventoryOpen() const;
    ETab ActiveTab() const;

    void ToogleMenu();
    void Close();
    void ButtonBackToGameAction() { Close(); }
    /// The menu has finished closing, whoever asked for it.
    void OnClosed();

    void ArmorClick() { TabClick(ETab::Armor); }
    void CraftClick() { TabClick(ETab::Craft); }
    void BlockClick() { TabClick(ETab::Inventory); }
    void MeltingClick() { TabClick(ETab::Melting); }

    /// Locks the bottom bar: in sight for the inventory tab, out of sight for the others.
    void CheckBottomBarVisibility();
    void SetBottomBarVisibility(CUIHud::EVisibleState state, bool lock);

    CArmorManager& GetArmorManager() const;
    CCraftingManager& GetCraftManager() const;
    CInventoryManager& GetBlockManager() const;
    CMeltingManager& GetMeltingManager() const;

private:
    void TabClick(ETab tab);
    void ShowTab(ETab tab);
};

}  // namespace Vornhold
