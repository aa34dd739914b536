#pragma once

#include "player/crafting/production_tab.h"
#include "tables/config_melting.h"

namespace Vornhold {

/// The row of a furnace product, of a fuel, or of an item that is both.
class CMeltingItemComponent : public CProductionRow {
public:
    Engine::Ref<Engine::Text> energyText;
    Engine::Ref<Engine::SceneObject> timeGroup;
    Engine::Ref<CItemSource> ore;

    void Init(EBlockType item, bool isFuel);
    /// As a fuel it shows the energy that it gives; as a product its ore, its time and the energy that it needs.
    void ChangeItemInfo(bool asFuel);
    /// The button's action.
    void Select();
};

/// A slot of the furnace queue, which holds the order's fuel.
class CMeltingItemWaiting : public CItemWaiting {
public:
    std::vector<SResource> InsertedEnergy;  ///< The fuel not yet burnt, in the order of burning.

    void SetParams(const SResource& fuel, const SProduct& ordered, int orderedPieces);
    void AddMultiplier(const SResource& fuel, int count);
    void SetItem(const CItemWaiting& other) override;
    void ResetTimer() override;

    /// Draws the energy of one piece, burning as much fuel as that takes.
    void MeltItem();

private:
    int actualUsingEnergy = 0;  ///< Drawn from fuel and not yet used.
};

/// The furnace tab. An order takes a product from one page and a fuel from the other; unburnt fuel is given back.
/// Its rows are `CMeltingItemComponent`s and its slots `CMeltingItemWaiting`s.
class CMeltingManager : public CProductionTab {
public:
    Engine::Ref<CItemSource> oreView;
    Engine::Ref<CItemSource> fuelView;
    Engine::Ref<CItemSource> productView;
    Engine::Ref<Engine::Text> energyNeededText;

    /// Makes the rows; products whose ore is at hand come first for good.
    void Init();

    void OnSelectItem(CMeltingItemComponent& row);
    void MeltingMenuClick(EMeltingTab page);
    void MeltingButtonClick();
    /// Cancels the slot's order, giving back its ore and the fuel not yet burnt.
    void MeltingItemWaitClick(int index);
    /// Forgets the product and the fuel.
    void ResetMeltingPanel();
    void ResetMultipliers() { meltingMultiplier = 1; }
    /// Takes as many whole pieces of the chosen fuel as cover the order.
    void RecomputeEnergy();

    void PauseMelting() { PauseQueue(); }
    void ResumeMelting() { ResumeQueue(); }

    void OnEnable() override { ReloadMeltingMenu(); }
    void OnDisable() override { ResetMeltingPanel(); }

private:
    void OnPieceStarted(CItemWaiting& slot) override;
    void OnOrderDone(CItemWaiting& slot) override { RefundEnergy(slot); }
    void ReloadMenu() override { ReloadMeltingMenu(); }
    EPlayerSound CompletionSound() const override { return EPlayerSound::MeltingComplete; }

    void LoadMeltingItems(std::vector<EBlockType> products);
    /// Only for the fuels that have no row as products.
    void LoadEnergyItems(const std::vector<EBlockType>& products, const std::vector<EBlockType>& fuels);
    void LoadMeltingItem(EBlockType item, bool isFuel);
    void ReloadMeltingMenu();
    void ReloadMeltingItems();
    /// Whether the inventory has what a row of that page needs, at a furnace.
    bool CheckMeltingItem(EBlockType item, EMeltingTab page) const;
    bool CheckNeedResources() const;
    int EnergyNeeded() const;
    /// One piece more, if the inventory has its ore.
    void AddMeltingProduct(EBlockType item);
    void ShowTooltipHelp() const;
    void ReloadMeltingPanel();
    /// Forgets the product, and the fuel too if asked.
    void ClearMeltingPanel(bool withFuel);
    void CheckMeltingButton();
    void StartCreating();
    void RefundEnergy(const CItemWaiting& slot);

    std::vector<Engine::Ref<CMeltingItemComponent>> multipleStateItems;  ///< Products that are fuels too.
    EMeltingTab selectedIndex = EMeltingTab::Resource;

    // The order that is being put together.
    EBlockType meltingProduct = EBlockType::None;
    SResource meltingEnergyResource;  ///< The fuel, and the pieces of it that the order needs.
    int meltingMultiplier = 1;        ///< Pieces of the product.
};

}  // namespace Vornhold
