#pragma once

#include "player/inventory/inventory_manager.h"
#include "player/inventory/inventory_menu_script.h"
#include "world/chunks/object_chest.h"

namespace Vornhold {

/// The chest screen's pane for the inventory, which borrows the inventory tab's views. A tap stores the whole stack.
class CInventoryChestMenuScript : public CInventoryMenuScript {
public:
    void SelectedItem(CInventoryItemComponent& view) override;
};

/// The chest screen's pane for the chest. A tap takes the whole stack out.
class CChestChestMenuScript : public CInventoryMenuScript {
public:
    void SelectedItem(CInventoryItemComponent& view) override;
};

/// The screen on which stacks move between the inventory and the world's current chest. It holds no items itself.
class CChestMenuManager : public CInventoryManager {
public:
    Engine::Ref<CChestChestMenuScript> chestChestMenuScript;
    Engine::Ref<CInventoryChestMenuScript> inventoryChestMenuScript;
    Engine::Ref<CInventoryManager> inventoryManager;  ///< The player's.

    /// Measures the panes while the level loads.
    Engine::Routine CacheMenu();

    /// Makes the chest in that cell the current one and opens the screen on it. Without a record it gets an empty one.
    void OpenChest(CPosition3 cell);
    /// Also while it is still opening.
    bool IsOpen() const;
    void ToogleMenu();
    void Close();
    void ButtonBackToGameAction() { Close(); }
    /// The screen has finished closing, whoever asked for it.
    void OnClosed();

    // For the chest that is shown.
    void LoadItemsToMenu(const CObjectChest& chest);
    void MoveItemToChest(EBlockType type, CObjectChest& chest);
    void MoveItemFromChest(ChestItem stack, CObjectChest& chest);
    void MoveAllItemsFromChest(CObjectChest& chest);

    /// The types in the current chest.
    std::vector<EBlockType> GetAllItemsType(bool ignoreBottomBar) const override;
    void ReloadGUI(bool reloadAnyway) override;

    /// Closes the screen when a chest is broken.
    void OnUpdate() override;
};

}  // namespace Vornhold
