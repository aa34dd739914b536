#pragma once

#include <array>

#include "player/inventory/item_grid.h"

namespace Vornhold {

class CInventoryManager;

/// An item of the armor tab: one of the four worn slots, or a piece in the grid.
class CArmorItemComponent : public CItemView {
public:
    std::shared_ptr<Engine::Sprite> defaultIcon;  ///< That of an empty worn slot.
    bool IsEquiped = false;                       ///< This is a worn slot.

    /// The button's action.
    void Select();
    /// Empties a worn slot.
    void Reset();
    /// An amount that is not above 0 changes nothing.
    void ChangeAmountText(int pAmount);
    void Hide();
};

/// The armor tab: what is worn, and a grid of the other pieces. A tap puts a piece on or takes it off.
class CArmorManager : public CItemGrid {
public:
    Engine::Ref<CInventoryManager> blockManager;
    std::array<Engine::Ref<CArmorItemComponent>, 4> playerArmor;  ///< By `CConfigArmor::EArmorType`.
    Engine::Ref<Engine::Text> armorText;

    CArmorManager() { viewPrefix = "ItemA"; }

    /// Fills the slots and the grid from the inventory.
    void Init() { LoadItemsViews(); }

    // The inventory's reports that the amount of a piece has changed.
    void AddItem(EBlockType pArmor);
    /// A worn piece that is gone leaves its slot and stops protecting.
    void RemoveItem(EBlockType pArmor);

    /// Gives the player the sum of the worn pieces' points.
    void RecalculateArmor(bool pPulse);
    virtual void SelectedItem(CArmorItemComponent& view);

    void OnEnable() override;
    void OnLateUpdate() override { ReloadGUI(false); }

private:
    void LoadItemsViews();
    /// The slot where the type belongs; null when it has none.
    CArmorItemComponent* SlotFor(EBlockType type) const;
    /// The slot where the type is being worn, or null.
    CArmorItemComponent* SlotWearing(EBlockType type) const;
};

}  // namespace Vornhold
