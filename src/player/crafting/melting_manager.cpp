#include "player/crafting/melting_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/tooltip_controller.h"
#include "player/inventory/inventory_manager.h"
#include "shell/root/game_controller.h"

namespace Vornhold {
namespace {

void ShowStack(CItemSource& view, const SResource& stack, int times = 1) {
    if (stack.blockType == EBlockType::None) return view.ResetResource();
    view.SetResource(stack.blockType, stack.amount * times);
}

const std::vector<SResource>& FuelOf(const CItemWaiting& slot) {
    return static_cast<const CMeltingItemWaiting&>(slot).InsertedEnergy;
}

}  // namespace

// A row

void CMeltingItemComponent::Init(EBlockType item, bool isFuel) {
    ShowItem(item, "CrossMenu.MeltingItem.", CConfigMelting::GetProduct(item).produceTime);
    ChangeItemInfo(isFuel);
}

void CMeltingItemComponent::ChangeItemInfo(bool asFuel) {
    timeGroup->SetActive(!asFuel);
    energyText->SetText(std::to_string(asFuel ? CConfigMelting::GetFuelEnergy(Type) : CConfigMelting::GetEnergyNeeded(Type)));
    ShowStack(*ore, asFuel ? SResource() : CConfigMelting::GetResource(Type));
}

void CMeltingItemComponent::Select() { object->GetComponentInParent<CMeltingManager>()->OnSelectItem(*this); }

// A queue slot

void CMeltingItemWaiting::SetParams(const SResource& fuel, const SProduct& ordered, int orderedPieces) {
    InsertedEnergy.push_back(fuel);
    CItemWaiting::SetParams(ordered, orderedPieces);
}

void CMeltingItemWaiting::AddMultiplier(const SResource& fuel, int count) {
    InsertedEnergy.push_back(fuel);
    CItemWaiting::AddMultiplier(count);
}

void CMeltingItemWaiting::SetItem(const CItemWaiting& other) {
    InsertedEnergy = FuelOf(other);
    CItemWaiting::SetItem(other);
}

void CMeltingItemWaiting::ResetTimer() {
    InsertedEnergy.clear();
    actualUsingEnergy = 0;
    CItemWaiting::ResetTimer();
}

void CMeltingItemWaiting::MeltItem() {
    actualUsingEnergy -= CConfigMelting::GetEnergyNeeded(ProductType());
    while (actualUsingEnergy < 0 && !InsertedEnergy.empty()) {
        SResource& burning = InsertedEnergy.front();
        actualUsingEnergy += CConfigMelting::GetFuelEnergy(burning.blockType);
        if (--burning.amount <= 0) InsertedEnergy.erase(InsertedEnergy.begin());
    }
}

// The list

void CMeltingManager::Init() {
    std::vector<EBlockType> products = CConfigMelting::GetAllItems();
    std::ranges::stable_partition(products, [this](EBlockType item) { return Has(CConfigMelting::GetResource(item)); });
    for (const EBlockType item : products) LoadMeltingItem(item, false);
    for (const EBlockType item : CConfigMelting::GetAllEnergies()) {
        if (std::ranges::count(products, item) == 0) LoadMeltingItem(item, true);
    }
    ShowPage(static_cast<size_t>(selectedIndex));
}

void CMeltingManager::LoadMeltingItem(EBlockType item, bool isFuel) {
    auto& row = static_cast<CMeltingItemComponent&>(AddRow(item));
    row.Init(item, isFuel);
    if (!isFuel && CConfigMelting::CheckMeltingItemTab(item, EMeltingTab::Energy)) multipleStateItems.emplace_back(row);
}

void CMeltingManager::MeltingMenuClick(EMeltingTab page) {
    if (std::exchange(selectedIndex, page) == page) return;
    ShowPage(static_cast<size_t>(page));
    for (CMeltingItemComponent* row : multipleStateItems) row->ChangeItemInfo(page == EMeltingTab::Energy);
    ReloadMenu();
}

void CMeltingManager::ReloadMenu() {
    ReloadRows([this](const CProductionRow& row) {
        if (!CConfigMelting::CheckMeltingItemTab(row.Type, selectedIndex)) return ERowState::Hidden;
        return CheckMeltingItem(row.Type, selectedIndex) ? ERowState::Lit : ERowState::Dimmed;
    });
    ReloadMeltingPanel();
}

bool CMeltingManager::CheckMeltingItem(EBlockType item, EMeltingTab page) const {
    return IsNearFurnace && Has(page == EMeltingTab::Energy ? SResource{item, 1} : CConfigMelting::GetResource(item));
}

// The order

void CMeltingManager::OnSelectItem(CMeltingItemComponent& row) {
    const bool isFuel = selectedIndex == EMeltingTab::Energy;
    if (isFuel || row.Type != product) {
        (isFuel ? fuel : product) = row.Type;
        if (!isFuel) pieces = 1;
        if (!row.IsActive) ShowTooltipHelp();
    } else if (row.IsActive && Has(CConfigMelting::GetResource(product), pieces + 1)) {
        ++pieces;
    }
    ReloadMeltingPanel();
}

void CMeltingManager::ShowTooltipHelp() const {
    const bool lacksResources = IsNearFurnace || Game().tooltipController->QueueSize() > 1;
    ShowHint(lacksResources ? "CrossMenu.Hint.Resources" : "CrossMenu.Hint.Furnace");
}

int CMeltingManager::EnergyNeeded() const { return pieces * CConfigMelting::GetEnergyNeeded(product); }

SResource CMeltingManager::FuelNeeded() const {
    const int energyEach = CConfigMelting::GetFuelEnergy(fuel);
    return energyEach > 0 ? SResource{fuel, (EnergyNeeded() + energyEach - 1) / energyEach} : SResource();
}

bool CMeltingManager::CheckNeedResources() const {
    return product != EBlockType::None && IsNearFurnace && Has(CConfigMelting::GetResource(product), pieces) && Has(FuelNeeded());
}

void CMeltingManager::ResetMeltingPanel() {
    product = fuel = EBlockType::None;
    pieces = 1;
    ReloadMeltingPanel();
}

void CMeltingManager::ReloadMeltingPanel() {
    const EBlockType chosen = selectedIndex == EMeltingTab::Energy ? fuel : product;
    MarkRows([chosen](const CProductionRow& row) { return row.Type == chosen; });
    ShowStack(*oreView, CConfigMelting::GetResource(product), pieces);
    ShowStack(*fuelView, FuelNeeded());
    ShowStack(*productView, CConfigMelting::GetProduct(product).product, pieces);
    energyNeededText->SetText(fmt::format("{}/{}", FuelNeeded().amount * CConfigMelting::GetFuelEnergy(fuel), EnergyNeeded()));
    orderButton->SetInteractable(CheckNeedResources());
}

void CMeltingManager::MeltingButtonClick() {
    if (!CheckNeedResources()) return;
    StartCreating();
    // The fuel stays chosen for the next order.
    product = EBlockType::None;
    pieces = 1;
    ReloadMenu();
}

// The queue

void CMeltingManager::StartCreating() {
    auto* slot = static_cast<CMeltingItemWaiting*>(
        FindSlot([this](const CItemWaiting& queued) { return queued.ProductType() == product; }));
    if (!slot) return;
    const SResource ore = CConfigMelting::GetResource(product), burnt = FuelNeeded();
    Inventory().RemoveItemAmount(ore.blockType, ore.amount * pieces);
    Inventory().RemoveItemAmount(burnt.blockType, burnt.amount);

    if (slot->IsSetTimer()) return slot->AddMultiplier(burnt, pieces);
    slot->SetParams(burnt, CConfigMelting::GetProduct(product), pieces);
    StartIfFirst(*slot);
}

void CMeltingManager::OnPieceStarted(CItemWaiting& slot) { static_cast<CMeltingItemWaiting&>(slot).MeltItem(); }

void CMeltingManager::MeltingItemWaitClick(int index) {
    const CItemWaiting& slot = *productList.at(index);
    const SResource ore = CConfigMelting::GetResource(slot.ProductType());
    Inventory().AddItem(ore.blockType, ore.amount * slot.GetMultiplier());
    RefundEnergy(slot);
    RemoveOrder(index);
    ReloadMenu();
}

void CMeltingManager::RefundEnergy(const CItemWaiting& slot) {
    for (const SResource& unburnt : FuelOf(slot)) Inventory().AddItem(unburnt.blockType, unburnt.amount);
}

}  // namespace Vornhold
