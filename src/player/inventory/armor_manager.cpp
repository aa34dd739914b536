/*
 * Moves armor between the list of owned items and the worn slots. A tapped view finds the manager
 * among its parents and hands itself to SelectedItem, which updates the equipped flags in
 * blockManager, then the views, then the armor total. Amounts are read from blockManager, so it
 * has to change before the views do.
 */
#include "player/inventory/armor_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/translation.h"
#include "player/inventory/cross_menu_manager.h"
#include "player/inventory/inventory_manager.h"
#include "player/player_manager.h"
#include "shell/root/game_controller.h"
#include "tables/config_armor.h"

namespace Vornhold {

void CArmorItemComponent::Select() {
    object->GetComponentInParent<CArmorManager>()->SelectedItem(*this);
    Pulse();
}

void CArmorItemComponent::Reset() {
    type = EBlockType::None;
    itemImage->SetSprite(defaultIcon);
    itemAmountText->SetText("");
}

void CArmorItemComponent::ChangeAmountText(int pAmount) {
    // Relies on the type the view already has. Zero or less leaves the view as it is.
    if (pAmount > 0) Show(type, pAmount);
}

void CArmorItemComponent::Hide() {
    object->SetActive(false);
}

void CArmorManager::LoadItemsViews() {
    for (const auto& [type, item] : blockManager->GetItemsByCategory(EBlockCategory::Armor, false)) {
        if (CArmorItemComponent* slot = SlotFor(type); slot && item.isEquipped) {
            slot->Show(type, item.amount);
        } else if (slot) {
            LoadItemView(type, item.amount);
        }
    }
}

void CArmorManager::OnEnable() {
    ReloadGUI(false);
    RecalculateArmor(false);
}

void CArmorManager::AddItem(EBlockType pArmor) {
    const int amount = blockManager->GetItemAmount(pArmor);
    if (CArmorItemComponent* slot = SlotWearing(pArmor)) {
        slot->ChangeAmountText(amount);
    } else {
        LoadItemView(pArmor, amount);
    }
}

void CArmorManager::RemoveItem(EBlockType pArmor) {
    // While some pieces remain, a removal only changes the amount, which AddItem refreshes.
    if (blockManager->IsInInventory(pArmor)) return AddItem(pArmor);
    UnloadItemView(pArmor);
    if (CArmorItemComponent* slot = SlotWearing(pArmor)) {
        slot->Reset();
        RecalculateArmor(false);
    }
}

void CArmorManager::RecalculateArmor(bool pPulse) {
    int sum = 0;
    for (const auto& slot : playerArmor) sum += CConfigArmor::GetArmorPower(slot->Type());
    armorText->SetText(fmt::format("{}{} %", KorvoEngine::Translated("CrossMenu.Armor.Armor"), sum));
    Game().playerManager->UpdateArmor(sum, false);
    Game().crossMenu->DoPulseArmor = pPulse;
}

void CArmorManager::SelectedItem(CArmorItemComponent& view) {
    HighlightItem(view);
    // Copied before the slot is reset: the tapped view may be that slot, whose type would then be
    // None.
    const EBlockType tapped = view.Type();
    CArmorItemComponent* slot = SlotFor(tapped);
    if (!slot) return;

    if (const EBlockType worn = slot->Type(); worn != EBlockType::None) {
        blockManager->EquipItem(worn, false);
        // Has to come before AddItem, which would otherwise find the piece still worn and update
        // the slot instead of the list.
        slot->Reset();
        if (!view.IsEquiped) ReplaceItem(view, worn, blockManager->GetItemAmount(worn));
        AddItem(worn);
    }
    // False when the worn piece itself was tapped: it has just been taken off, and nothing
    // replaces it.
    if (!view.IsEquiped) {
        blockManager->EquipItem(tapped, true);
        slot->Show(tapped, blockManager->GetItemAmount(tapped));
        UnloadItemView(tapped);
    }
    RecalculateArmor(true);
}

CArmorItemComponent* CArmorManager::SlotFor(EBlockType type) const {
    const auto category = CConfigArmor::GetArmorCategory(type);
    // The armor category is the index, so playerArmor must hold a slot for each category in the
    // enum's order.
    return category ? playerArmor[static_cast<size_t>(*category)].Get() : nullptr;
}

CArmorItemComponent* CArmorManager::SlotWearing(EBlockType type) const {
    CArmorItemComponent* slot = SlotFor(type);
    return slot && slot->Type() == type ? slot : nullptr;
}

}  // namespace Vornhold
