#pragma once

#include <span>

#include "raft/items/item.h"

namespace Raft {

class PlayerAttack;

/// What the player carries. A kind takes one slot, whatever its count.
struct Backpack {
    std::vector<Ref<Item>> items;          ///< By slot: the template of its kind, or null.
    std::vector<Ref<Item>> itemsOriginal;  ///< The templates of all kinds.
    std::vector<int> count;                ///< By slot.

    /// What crafting may spend. Every addition raises a counter, and only crafting lowers it.
    std::array<int, countedKinds.size()> countRes{};

    Item* GetItemById(int id) const { return items.at(id); }
    std::optional<int> SlotOf(ItemType type) const;
    int CountOf(ItemType type) const;
};

/// The player's inventory and its panel. Every pickup, reward, purchase, craft and load goes through it.
class BackpackSystem : public Behaviour {
public:
    static inline Ref<BackpackSystem> instance;

    Backpack backpack;
    std::vector<std::shared_ptr<Sprite>> spriteItems;  ///< The icons of `announcedKinds`.
    std::vector<Ref<Image>> backpackImgs;              ///< By slot.
    std::vector<Ref<Text>> itemCountText;              ///< By slot.
    std::vector<Ref<SceneObject>> outlines;            ///< By slot: shown around the selected one.
    Ref<SceneObject> backpackPanel;
    int selectedItemId = -1;  ///< A slot that holds an item, or -1.

    /// With no room the items are lost, but still counted and announced.
    void AddItems(ItemType iType, int count);
    void AddItems(std::span<const ItemStack> stacks);
    void RemoveItem(ItemType iType);
    /// `numres` is the index of a resource counter or, above those, an `ItemType` value.
    void RemoveItem(int numres, int count);

    void UpdateBackPackUI();
    void GUIUpdItemCount();

    // Buttons.
    void OpenBackPack();
    void BtnSelectItem(int id);
    /// Starts building the selected item, takes it in hand or eats it, and closes the panel.
    void UseSelectedItem();
    void DropSelectedItem();
    /// Picks up the item that the player looks at.
    void AddBackPack();
    void TestButton(int i);

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    void Use(ItemType type);
    void ClearSelection();

    Ref<PlayerAttack> pAttack;
    int prevSelect = 0;  ///< The slot whose outline was last shown.
};

}  // namespace Raft
