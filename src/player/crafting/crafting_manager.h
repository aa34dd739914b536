#pragma once

#include "player/crafting/production_tab.h"
#include "tables/config_crafting.h"

namespace Vornhold {

/// The row of one recipe.
class CCraftingItemComponent : public CProductionRow {
public:
    Engine::Ref<Engine::Image> abilityIcon;
    Engine::Ref<Engine::Text> abilityText;  ///< The product's health, damage, armor points or food value.
    Engine::Ref<Engine::Image> stationIcon;
    Engine::Ref<Engine::Transform> timeTransform;
    std::array<std::shared_ptr<Engine::Sprite>, 4> abilitySprites;  ///< Block, food, armor, weapon.
    std::array<std::shared_ptr<Engine::Sprite>, 2> stationSprites;  ///< Crafting table, furnace.
    std::vector<Engine::Ref<CItemSource>> ingredients;              ///< They tell recipes of the same product apart.

    ECraftingCombo CraftCombo = ECraftingCombo::None;

    void Init(ECraftingCombo recipe, const SProduct& product);
    bool IsFavorite() const { return CConfigCrafting::GetComboFavoriteInfo(CraftCombo); }
    /// The button's action.
    void Select();

private:
    void ShowAbility();
    void SetIntensity(float intensity) override;
};

/// A slot of the crafting queue, which knows its recipe.
class CCraftingItemWaiting : public CItemWaiting {
public:
    ECraftingCombo CraftCombo = ECraftingCombo::None;

    void SetParams(ECraftingCombo recipe, const SProduct& ordered, int orderedPieces);
    void SetItem(const CItemWaiting& other) override;
    void ResetTimer() override;
};

/// The crafting tab. A tap chooses a recipe, more taps add batches, and the button queues the order.
/// Its rows are `CCraftingItemComponent`s and its slots `CCraftingItemWaiting`s.
class CCraftingManager : public CProductionTab {
public:
    static constexpr int NUM_RESOURCES = 4;
    static constexpr int PRODUCT_POS = 4;

    std::array<Engine::Ref<CItemSource>, NUM_RESOURCES + 1> resourceList;  ///< The ingredients, then the product.
    Engine::Ref<Engine::Button> favoriteButton;
    Engine::Ref<Engine::Image> favoriteImage;
    std::shared_ptr<Engine::Sprite> addFavoriteSprite;
    std::shared_ptr<Engine::Sprite> removeFavoriteSprite;

    bool IsNearCraftingTable = false;  ///< Set each time the cross menu opens.

    /// Makes the rows; those that the inventory can pay for come first for good.
    void Init();

    void OnSelectItem(CCraftingItemComponent& row);
    void CraftingMenuClick(ECraftingTab tab);
    /// Makes the selected recipe a favourite or, on the favourites' own page, takes it off.
    void SetFavorite();
    void CraftingButtonClick();
    /// Cancels the slot's order for a full refund.
    void CraftingItemWaitClick(int index);
    void ResetCraftPanel();

    void PauseCrafting() { PauseQueue(); }
    void ResumeCrafting() { ResumeQueue(); }
    /// Refunds and empties the whole queue.
    void ResetCraftingItems();

    void OnEnable() override { ReloadCraftMenu(); }
    void OnDisable() override { ResetCraftPanel(); }

private:
    void ReloadMenu() override { ReloadCraftMenu(); }
    EPlayerSound CompletionSound() const override { return EPlayerSound::CraftingComplete; }

    void LoadCraftItems(std::vector<ECraftingCombo> recipes);
    void LoadCraftItem(ECraftingCombo recipe);
    void ShowTab(ECraftingTab tab);
    void ReloadCraftMenu();
    void ReloadCraftItems();
    bool CheckCraftItem(ECraftingCombo recipe, int times = 1) const;
    bool CheckCraftComboSource(ECraftingCombo recipe) const;
    void ShowTooltipHelp(ECraftingCombo recipe) const;
    /// One batch more, if the inventory can pay for it.
    void AddCraftProduct(ECraftingCombo recipe);
    void ResetMultipliers() { craftingProductMultiplier = 1; }
    bool CheckNeedResources() const;
    void ReloadCraftPanel();
    void ClearCraftPanel();
    void CheckCraftButton();
    void StartCreating(ECraftingCombo recipe);
    void Refund(const CItemWaiting& slot);

    ECraftingTab selectedIndex = ECraftingTab::Favorite;
    Engine::Ref<CCraftingItemComponent> selectedItem;
    int craftingProductMultiplier = 1;  ///< The batches of the order that is being put together.
};

}  // namespace Vornhold
