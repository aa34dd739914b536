/*
 * Runs the furnace tab, where an order joins a product from one page with a fuel from the other.
 * Taps set the product, its count or the fuel, and ReloadMeltingPanel then works out the fuel
 * amount and redraws. StartCreating takes ore and fuel from the inventory and puts the fuel into
 * the slot, which burns it piece by piece as the queue starts each one. Whatever is unburnt goes
 * back when the order ends or is cancelled.
 */
#include "player/crafting/melting_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/tooltip_controller.h"
#include "player/inventory/inventory_manager.h"
#include "shell/root/game_controller.h"

namespace Vornhold {
namespace {

void ShowStack(CItemSource& view, const SResource& stack, int times = 1) {
    // ResetResource shows the view's default sprite, whereas SetResource with None would leave no
    // picture at all.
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
    // Called again at each page change for items that are both product and fuel, so it sets every
    // part that differs, in both directions.
    timeGroup->SetActive(!asFuel);
    energyText->SetText(
        std::to_string(asFuel ? CConfigMelting::GetFuelEnergy(Type) : CConfigMelting::GetEnergyNeeded(Type)));
    ShowStack(*ore, asFuel ? SResource() : CConfigMelting::GetResource(Type));
}

void CMeltingItemComponent::Select() {
    object->GetComponentInParent<CMeltingManager>()->OnSelectItem(*this);
}

// A queue slot

void CMeltingItemWaiting::SetParams(const SResource& fuel, const SProduct& ordered, int orderedPieces) {
    // Fuel is appended and not merged, so one order can burn different fuels in turn.
    InsertedEnergy.push_back(fuel);
    CItemWaiting::SetParams(ordered, orderedPieces);
}

void CMeltingItemWaiting::AddMultiplier(const SResource& fuel, int count) {
    InsertedEnergy.push_back(fuel);
    CItemWaiting::AddMultiplier(count);
}

void CMeltingItemWaiting::SetItem(const CItemWaiting& other) {
    // Only the unburnt fuel moves: a waiting order has started no piece and so has no drawn energy
    // to take along.
    InsertedEnergy = FuelOf(other);
    CItemWaiting::SetItem(other);
}

void CMeltingItemWaiting::ResetTimer() {
    InsertedEnergy.clear();
    actualUsingEnergy = 0;
    CItemWaiting::ResetTimer();
}

void CMeltingItemWaiting::MeltItem() {
    // The energy is charged first and fuel is burnt until the balance is no longer negative. With
    // 3 per piece and a fuel of 8, the first piece goes to -3, burns one and leaves 5; the second
    // leaves 2; the third goes to -1, burns another and leaves 7.
    actualUsingEnergy -= CConfigMelting::GetEnergyNeeded(ProductType());
    while (actualUsingEnergy < 0 && !InsertedEnergy.empty()) {
        SResource& burning = InsertedEnergy.front();
        actualUsingEnergy += CConfigMelting::GetFuelEnergy(burning.blockType);
        if (--burning.amount <= 0) InsertedEnergy.erase(InsertedEnergy.begin());
    }
}

// The list

void CMeltingManager::Init() {
    LoadMeltingItems(CConfigMelting::GetAllItems());
    LoadEnergyItems(CConfigMelting::GetAllItems(), CConfigMelting::GetAllEnergies());
    ShowPage(static_cast<size_t>(selectedIndex));
}

void CMeltingManager::LoadMeltingItems(std::vector<EBlockType> products) {
    // Ore alone counts here, not the furnace, and the order found now stays for good.
    std::stable_partition(products.begin(), products.end(),
                          [this](EBlockType item) { return Has(CConfigMelting::GetResource(item)); });
    for (const EBlockType item : products) LoadMeltingItem(item, false);
}

void CMeltingManager::LoadEnergyItems(const std::vector<EBlockType>& products, const std::vector<EBlockType>& fuels) {
    for (const EBlockType item : fuels) {
        // An item that is also a product already has a row, which serves both pages; a second one
        // would show it twice on the fuel page.
        if (std::ranges::count(products, item) == 0) LoadMeltingItem(item, true);
    }
}

void CMeltingManager::LoadMeltingItem(EBlockType item, bool isFuel) {
    auto& row = static_cast<CMeltingItemComponent&>(AddRow(item));
    row.Init(item, isFuel);
    if (!isFuel && CConfigMelting::CheckMeltingItemTab(item, EMeltingTab::Energy)) multipleStateItems.emplace_back(row);
}

void CMeltingManager::MeltingMenuClick(EMeltingTab page) {
    // The exchange stores the new page and returns the old, so a tap on the current page changes
    // nothing. The order being put together survives the switch, because its two halves come from
    // different pages.
    if (std::exchange(selectedIndex, page) == page) return;
    ShowPage(static_cast<size_t>(page));
    for (CMeltingItemComponent* row : multipleStateItems) row->ChangeItemInfo(page == EMeltingTab::Energy);
    ReloadMeltingMenu();
}

void CMeltingManager::ReloadMeltingMenu() {
    ReloadMeltingItems();
    ReloadMeltingPanel();
}

void CMeltingManager::ReloadMeltingItems() {
    ReloadRows([this](const CProductionRow& row) {
        if (!CConfigMelting::CheckMeltingItemTab(row.Type, selectedIndex)) return ERowState::Hidden;
        return CheckMeltingItem(row.Type, selectedIndex) ? ERowState::Lit : ERowState::Dimmed;
    });
}

bool CMeltingManager::CheckMeltingItem(EBlockType item, EMeltingTab page) const {
    // On the fuel page one piece is enough to light a row; the amount that the order needs is
    // checked later, in CheckNeedResources.
    return IsNearFurnace && Has(page == EMeltingTab::Energy ? SResource{item, 1} : CConfigMelting::GetResource(item));
}

// The order

void CMeltingManager::OnSelectItem(CMeltingItemComponent& row) {
    const bool isFuel = selectedIndex == EMeltingTab::Energy;
    // A tap on a fuel only chooses it, however often, since its amount follows from the product. A
    // further tap on the chosen product adds a piece. Another product starts again at one piece,
    // but keeps the fuel.
    if (isFuel || row.Type != meltingProduct) {
        (isFuel ? meltingEnergyResource.blockType : meltingProduct) = row.Type;
        if (!isFuel) ResetMultipliers();
        if (!row.IsActive) ShowTooltipHelp();
    } else if (row.IsActive) {
        AddMeltingProduct(row.Type);
    }
    ReloadMeltingPanel();
}

void CMeltingManager::AddMeltingProduct(EBlockType item) {
    if (CConfigMelting::GetResource(item).blockType == EBlockType::None)
        return Engine::Log::Warning("Produkt neni v dictionary, ikdyz by mel byt");
    if (Has(CConfigMelting::GetResource(item), meltingMultiplier + 1)) ++meltingMultiplier;
}

void CMeltingManager::ShowTooltipHelp() const {
    // No inventory is looked at here. At a furnace a dimmed row can only lack items; away from one
    // the furnace is named, unless more than one tooltip is queued already.
    const bool lacksResources = IsNearFurnace || Game().tooltipController->QueueSize() > 1;
    ShowHint(lacksResources ? "CrossMenu.Hint.Resources" : "CrossMenu.Hint.Furnace");
}

int CMeltingManager::EnergyNeeded() const {
    return meltingMultiplier * CConfigMelting::GetEnergyNeeded(meltingProduct);
}

void CMeltingManager::RecomputeEnergy() {
    const int meltingEnergyMultiplier = CConfigMelting::GetFuelEnergy(meltingEnergyResource.blockType);
    // Guards the division below when no usable fuel is chosen.
    if (meltingEnergyMultiplier <= 0) return;
    // Rounds up to whole pieces: 3 products at 3 energy need 9, and a fuel of 8 gives (9 + 7) / 8
    // = 2.
    meltingEnergyResource.amount = (EnergyNeeded() + meltingEnergyMultiplier - 1) / meltingEnergyMultiplier;
}

bool CMeltingManager::CheckNeedResources() const {
    return meltingProduct != EBlockType::None && IsNearFurnace &&
           Has(CConfigMelting::GetResource(meltingProduct), meltingMultiplier) && Has(meltingEnergyResource);
}

void CMeltingManager::ResetMeltingPanel() {
    ResetMultipliers();
    ClearMeltingPanel(true);
}

void CMeltingManager::ClearMeltingPanel(bool withFuel) {
    meltingProduct = EBlockType::None;
    if (withFuel) meltingEnergyResource = {};
    ReloadMeltingPanel();
}

void CMeltingManager::ReloadMeltingPanel() {
    // Has to run before the drawing and the button check, which both use the fuel amount; so every
    // change to the product, count or fuel ends in this method.
    RecomputeEnergy();
    const EBlockType chosen = selectedIndex == EMeltingTab::Energy ? meltingEnergyResource.blockType : meltingProduct;
    // Marks by type, so on each page the half of the order that was chosen there is shown as
    // selected.
    MarkRows([chosen](const CProductionRow& row) { return row.Type == chosen; });
    ShowStack(*oreView, CConfigMelting::GetResource(meltingProduct), meltingMultiplier);
    ShowStack(*fuelView, meltingEnergyResource);
    ShowStack(*productView, CConfigMelting::GetProduct(meltingProduct).product, meltingMultiplier);
    energyNeededText->SetText(fmt::format(
        "{}/{}", meltingEnergyResource.amount * CConfigMelting::GetFuelEnergy(meltingEnergyResource.blockType),
        EnergyNeeded()));
    CheckMeltingButton();
}

void CMeltingManager::CheckMeltingButton() {
    orderButton->SetInteractable(CheckNeedResources());
}

void CMeltingManager::MeltingButtonClick() {
    if (!CheckNeedResources()) return;
    // Reads the order's fields, so they are cleared only afterwards. The rows are reloaded last,
    // as the inventory has shrunk.
    StartCreating();
    ResetMultipliers();
    ClearMeltingPanel(false);  // The fuel stays chosen for the next order.
    ReloadMeltingItems();
}

// The queue

void CMeltingManager::StartCreating() {
    auto* slot = static_cast<CMeltingItemWaiting*>(
        FindSlot([this](const CItemWaiting& queued) { return queued.ProductType() == meltingProduct; }));
    // With every slot held by other products, nothing is taken from the inventory.
    if (!slot) return;
    const SResource meltingResource = CConfigMelting::GetResource(meltingProduct);
    Inventory().RemoveItemAmount(meltingResource.blockType, meltingResource.amount * meltingMultiplier);
    Inventory().RemoveItemAmount(meltingEnergyResource.blockType, meltingEnergyResource.amount);

    // Joining adds this order's fuel behind what is left in the slot. As each order rounds its
    // fuel up by itself, a joined one may end with whole pieces unburnt, which OnOrderDone
    // returns.
    if (slot->IsSetTimer()) return slot->AddMultiplier(meltingEnergyResource, meltingMultiplier);
    slot->SetParams(meltingEnergyResource, CConfigMelting::GetProduct(meltingProduct), meltingMultiplier);
    StartIfFirst(*slot);
}

void CMeltingManager::OnPieceStarted(CItemWaiting& slot) {
    // Runs when a piece starts and not when a paused one resumes, so a pause burns no extra fuel.
    static_cast<CMeltingItemWaiting&>(slot).MeltItem();
}

void CMeltingManager::MeltingItemWaitClick(int index) {
    const CItemWaiting& slot = *productList.at(index);
    const SResource ore = CConfigMelting::GetResource(slot.ProductType());
    // The count includes the piece in progress, so its ore comes back too, while the fuel it has
    // burnt does not.
    Inventory().AddItem(ore.blockType, ore.amount * slot.GetMultiplier());
    // Must come before RemoveOrder, which empties the slot's fuel list.
    RefundEnergy(slot);
    RemoveOrder(index);
    ReloadMeltingMenu();
}

void CMeltingManager::RefundEnergy(const CItemWaiting& slot) {
    for (const SResource& unburnt : FuelOf(slot)) Inventory().AddItem(unburnt.blockType, unburnt.amount);
}

}  // namespace Vornhold
