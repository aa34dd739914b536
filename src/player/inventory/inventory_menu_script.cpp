/*
 * Routes a tapped view to the grid it currently sits in, which marks it and has the inventory swap
 * it with the bar.
 */
#include "player/inventory/inventory_menu_script.h"

#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/inventory_manager.h"
#include "shell/root/game_controller.h"

namespace Vornhold {

void CInventoryItemComponent::Select() {
    object->GetComponentInParent<CInventoryMenuScript>()->SelectedItem(*this);
    Pulse();
}

void CInventoryMenuScript::SelectedItem(CInventoryItemComponent& view) {
    // Comes first, since SwitchItems puts the old item into the view marked here.
    HighlightItem(view);
    Game().crossMenu->inventoryManager->SwitchItems(view.Type());
}

void CInventoryMenuScript::SetGuiItemOnSelectedPlace(EBlockType type, int amount) {
    if (selectedItem && type != EBlockType::None) ReplaceItem(*selectedItem, type, amount);
}

}  // namespace Vornhold
