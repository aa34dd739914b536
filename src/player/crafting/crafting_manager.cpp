/*
 * Runs the crafting tab from the recipe list to the queue. A tap on a row reaches OnSelectItem,
 * which picks the recipe or adds a batch; the button hands that choice to StartCreating, which
 * takes the ingredients and fills a slot. Selection, batch count and page are shared state that
 * the reload methods draw from, so they change first and the redraw follows. Ingredients are paid
 * when an order is queued, and a cancelled order returns them for the batches not yet finished.
 */
#include "player/crafting/crafting_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/inventory/inventory_manager.h"
#include "tables/config_armor.h"
#include "tables/config_weapons.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {
namespace {

/// Where the time goes in a row without a station icon.
constexpr Engine::Vector3 timeVector1{0, 20, 0};

// The cast is unchecked, so the tab's row template must carry a CCraftingItemComponent; the
// overload below asks the same of the slots.
ECraftingCombo RecipeOf(const CProductionRow& row) {
    return static_cast<const CCraftingItemComponent&>(row).CraftCombo;
}

ECraftingCombo RecipeOf(const CItemWaiting& slot) {
    return static_cast<const CCraftingItemWaiting&>(slot).CraftCombo;
}

}  // namespace

// A row

void CCraftingItemComponent::Init(ECraftingCombo recipe, const SProduct& product) {
    // Set before ShowAbility, which looks up the category by recipe; ShowItem likewise has to set
    // Type first.
    CraftCombo = recipe;
    ShowItem(product.product.blockType, "CrossMenu.CraftItem.", product.produceTime);
    ShowAbility();

    const auto resources = CConfigCrafting::GetResources(recipe);
    // Stops at the shorter list: ingredients beyond the row's views are not shown, and views
    // beyond the ingredients stay as they are.
    for (size_t i = 0; i < std::min(resources.size(), ingredients.size()); ++i)
        ingredients[i]->SetResource(resources[i].blockType, resources[i].amount);

    if (const ECraftingSource station = CConfigCrafting::GetComboSource(recipe); station != ECraftingSource::None) {
        // The comparison is the index: false (0) picks the crafting table's sprite, true (1) the
        // furnace's.
        stationIcon->SetSprite(stationSprites[station == ECraftingSource::Furnace]);
    } else {
        stationIcon->object->SetActive(false);
        // The shift is relative, so Init may run just once per row; a second call would move the
        // time by 40 in all.
        timeTransform->SetLocalPosition(timeTransform->LocalPosition() + timeVector1);
    }
}

// The sprite index follows the order of abilitySprites. A recipe of another category keeps the
// icon and text that the row came with.
void CCraftingItemComponent::ShowAbility() {
    const auto show = [this](size_t sprite, int value) {
        abilityIcon->SetSprite(abilitySprites[sprite]);
        abilityText->SetText(std::to_string(value));
    };
    switch (CConfigCrafting::GetComboCategoryTab(CraftCombo)) {
        case ECraftingTab::Block: return show(0, CConfigBlocks::GetBlockData(Type)->maxHealth);
        case ECraftingTab::Food: return show(1, CConfigBlocks::GetFoodData(Type));
        case ECraftingTab::Armor: return show(2, CConfigArmor::GetArmorPower(Type));
        case ECraftingTab::Weapon: return show(3, CConfigWeapons::GetWeaponInfo(Type).damage);
        default: return;
    }
}

void CCraftingItemComponent::SetIntensity(float intensity) {
    CProductionRow::SetIntensity(intensity);
    abilityIcon->SetAlpha(intensity);
}

void CCraftingItemComponent::Select() {
    object->GetComponentInParent<CCraftingManager>()->OnSelectItem(*this);
}

// A queue slot

void CCraftingItemWaiting::SetParams(ECraftingCombo recipe, const SProduct& ordered, int orderedPieces) {
    CraftCombo = recipe;
    CItemWaiting::SetParams(ordered, orderedPieces);
}

// The recipe has to move along with the order, since both the refund and the joining of equal
// orders go by it.
void CCraftingItemWaiting::SetItem(const CItemWaiting& other) {
    CraftCombo = RecipeOf(other);
    CItemWaiting::SetItem(other);
}

void CCraftingItemWaiting::ResetTimer() {
    CraftCombo = ECraftingCombo::None;
    CItemWaiting::ResetTimer();
}

// The list

void CCraftingManager::Init() {
    LoadCraftItems(CConfigCrafting::GetAllItems());
    // CraftingMenuClick ignores the page that is already selected, as this one is from the start,
    // so ShowTab is called directly.
    ShowTab(ECraftingTab::Favorite);
}

void CCraftingManager::LoadCraftItems(std::vector<ECraftingCombo> recipes) {
    // Decides the rows' lasting order, as ReloadRows keeps the order of creation within lit and
    // dimmed rows. If only C of A, B, C can be paid for, the rows are made as C, A, B.
    std::stable_partition(recipes.begin(), recipes.end(),
                          [this](ECraftingCombo recipe) { return CheckCraftItem(recipe); });
    for (const ECraftingCombo recipe : recipes) LoadCraftItem(recipe);
}

void CCraftingManager::LoadCraftItem(ECraftingCombo recipe) {
    const SProduct product = CConfigCrafting::GetProduct(recipe).value();
    static_cast<CCraftingItemComponent&>(AddRow(product.product.blockType)).Init(recipe, product);
}

void CCraftingManager::CraftingMenuClick(ECraftingTab tab) {
    if (tab != selectedIndex) ShowTab(tab);
}

void CCraftingManager::ShowTab(ECraftingTab tab) {
    // Comes first because the row filter and the favourite logic read it. The selection is then
    // dropped, so an order can't carry over to another page.
    selectedIndex = tab;
    ResetCraftPanel();
    ShowPage(static_cast<size_t>(tab));
    favoriteImage->SetSprite(tab == ECraftingTab::Favorite ? removeFavoriteSprite : addFavoriteSprite);
    ReloadCraftMenu();
}

void CCraftingManager::ReloadCraftMenu() {
    // Rows go first: they refresh the IsActive flag that CheckCraftButton reads from the selected
    // row.
    ReloadCraftItems();
    CheckCraftButton();
}

void CCraftingManager::ReloadCraftItems() {
    ReloadRows([this](const CProductionRow& row) {
        const ECraftingCombo recipe = RecipeOf(row);
        if (!CConfigCrafting::CheckCraftComboTab(recipe, selectedIndex)) return ERowState::Hidden;
        return CheckCraftItem(recipe) && CheckCraftComboSource(recipe) ? ERowState::Lit : ERowState::Dimmed;
    });
}

bool CCraftingManager::CheckCraftItem(ECraftingCombo recipe, int times) const {
    // An empty list means no known recipe and must fail here, because all_of is true for an empty
    // range. Each stack is tested times over: 4 of an item for 3 batches asks for 12.
    const auto resources = CConfigCrafting::GetResources(recipe);
    return !resources.empty() &&
           std::ranges::all_of(resources, [&](const SResource& stack) { return Has(stack, times); });
}

bool CCraftingManager::CheckCraftComboSource(ECraftingCombo recipe) const {
    switch (CConfigCrafting::GetComboSource(recipe)) {
        case ECraftingSource::CraftingTable: return IsNearCraftingTable;
        case ECraftingSource::Furnace: return IsNearFurnace;
        default: return true;
    }
}

void CCraftingManager::SetFavorite() {
    if (!selectedItem) return;
    // The page decides the direction: the favourites' page clears the mark, any other sets it. The
    // button is then turned off until the next tap on a row, since the same action is already
    // done.
    CConfigCrafting::SetCraftComboFavorite(selectedItem->CraftCombo, selectedIndex != ECraftingTab::Favorite);
    favoriteButton->SetInteractable(false);
    ReloadCraftMenu();
}

// The order

void CCraftingManager::OnSelectItem(CCraftingItemComponent& row) {
    // Elsewhere than on the favourites' page the button can just add, so it is off for a recipe
    // that is a favourite already.
    favoriteButton->SetInteractable(selectedIndex == ECraftingTab::Favorite || !row.IsFavorite());
    // The first tap selects with one batch, and each further tap on the same lit row adds one, so
    // three taps order three batches if the inventory allows. A dimmed row can be selected to see
    // what it needs, but gains no batches.
    if (selectedItem.Get() != &row) {
        selectedItem = row;
        ResetMultipliers();
        if (!row.IsActive) ShowTooltipHelp(row.CraftCombo);
    } else if (row.IsActive) {
        AddCraftProduct(row.CraftCombo);
    }
    ReloadCraftPanel();
}

void CCraftingManager::AddCraftProduct(ECraftingCombo recipe) {
    if (CConfigCrafting::GetResources(recipe).empty())
        return Engine::Log::Warning("Produkt neni v dictionary, ikdyz by mel byt");
    // Tests the raised count before taking it, so a tap can't push the order beyond what the
    // inventory holds.
    if (CheckCraftItem(recipe, craftingProductMultiplier + 1)) ++craftingProductMultiplier;
}

bool CCraftingManager::CheckNeedResources() const {
    return selectedItem && CheckCraftItem(selectedItem->CraftCombo, craftingProductMultiplier);
}

void CCraftingManager::ShowTooltipHelp(ECraftingCombo recipe) const {
    // With the station at hand, a dimmed row can only lack ingredients. If both are missing, the
    // hint names the station.
    if (CheckCraftComboSource(recipe)) return ShowHint("CrossMenu.Hint.Resources");
    const bool atFurnace = CConfigCrafting::GetComboSource(recipe) == ECraftingSource::Furnace;
    ShowHint(atFurnace ? "CrossMenu.Hint.Furnace" : "CrossMenu.Hint.CraftingTable");
}

void CCraftingManager::ResetCraftPanel() {
    selectedItem = nullptr;
    ResetMultipliers();
    favoriteButton->SetInteractable(false);
    ReloadCraftPanel();
}

void CCraftingManager::ReloadCraftPanel() {
    // Compares addresses and not item types, because several recipes may make the same product.
    MarkRows([this](const CProductionRow& row) { return &row == selectedItem.Get(); });
    CheckCraftButton();
    ClearCraftPanel();
    if (!selectedItem) return;

    const auto show = [this](size_t view, const SResource& stack) {
        resourceList.at(view)->SetResource(stack.blockType, stack.amount * craftingProductMultiplier);
    };
    // Ingredients fill the views from 0 and the product goes to view 4, so a recipe may have at
    // most four ingredients. Views left over stay cleared.
    size_t view = 0;
    for (const SResource& stack : CConfigCrafting::GetResources(selectedItem->CraftCombo)) show(view++, stack);
    show(PRODUCT_POS, CConfigCrafting::GetProduct(selectedItem->CraftCombo)->product);
}

void CCraftingManager::ClearCraftPanel() {
    for (CItemSource* view : resourceList) view->ResetResource();
}

void CCraftingManager::CheckCraftButton() {
    // CheckNeedResources is false without a selection, which keeps the dereference after it valid.
    // IsActive adds the station check from the last row reload.
    orderButton->SetInteractable(CheckNeedResources() && selectedItem->IsActive);
}

void CCraftingManager::CraftingButtonClick() {
    if (!CheckNeedResources()) return;
    StartCreating(selectedItem->CraftCombo);
    ResetCraftPanel();
    ReloadCraftMenu();
}

// The queue

void CCraftingManager::StartCreating(ECraftingCombo recipe) {
    // Recipes of the same product differ in yield and refund, so only equal recipes share a slot.
    CItemWaiting* slot = FindSlot([recipe](const CItemWaiting& queued) { return RecipeOf(queued) == recipe; });
    if (!slot) return;
    for (const SResource& stack : CConfigCrafting::GetResources(recipe))
        Inventory().RemoveItemAmount(stack.blockType, stack.amount * craftingProductMultiplier);

    // A slot with an order holds this same recipe, so only its count grows and a running piece
    // keeps its time.
    if (slot->IsSetTimer()) return slot->AddMultiplier(craftingProductMultiplier);
    static_cast<CCraftingItemWaiting*>(slot)->SetParams(recipe, CConfigCrafting::GetProduct(recipe).value(),
                                                        craftingProductMultiplier);
    StartIfFirst(*slot);
}

void CCraftingManager::CraftingItemWaitClick(int index) {
    // Must precede RemoveOrder, which clears the slot's recipe and may move the next order into
    // it. Three batches of 2 planks, one of them in progress, give back 6.
    Refund(*productList.at(index));
    RemoveOrder(index);
    ReloadCraftMenu();
}

// Resets the slots directly instead of through RemoveOrder, so that no waiting order moves up and
// starts meanwhile.
void CCraftingManager::ResetCraftingItems() {
    for (CItemWaiting* slot : productList) {
        Refund(*slot);
        slot->ResetTimer();
    }
}

void CCraftingManager::Refund(const CItemWaiting& slot) {
    for (const SResource& stack : CConfigCrafting::GetResources(RecipeOf(slot)))
        Inventory().AddItem(stack.blockType, stack.amount * slot.GetMultiplier());
}

}  // namespace Vornhold
