#pragma once

#include "raft/items/item.h"

namespace Raft {

/// Makes one item of up to three of the `countedKinds`, each named once.
struct Recipe {
    ItemType product;
    std::vector<ItemStack> ingredients;
};

/// A crafting panel. It judges by the backpack's resource counters, and pays from both the counters and the slots.
class ReceptManager : public Behaviour {
public:
    std::vector<Recipe> recipe;
    std::vector<Ref<SceneObject>> buttons;   ///< By recipe. The image on the first child shows if it can be paid.
    std::vector<Ref<SceneObject>> outlines;  ///< By recipe: shown around the selected one.
    Ref<Text> craftText;                     ///< Its parent is the progress panel, which must block all input.
    std::string craftingWord = "制作中";
    Ref<Button> craftButton;
    Ref<AudioSource> craftSource;
    std::shared_ptr<AudioClip> craftClip;

    int numRecipe = 0;
    ItemType numItem{};  ///< The product.

    /// Runs whenever the panel is shown.
    void OpenCraftPanel();
    void SelectItem(int numButton);
    void ChoiceItem(ItemType product) { numItem = product; }
    void Craft();
    /// Makes the product without paying.
    void RewardCraft();

    void OnCreate() override { ChoiceItem(recipe.at(numRecipe).product); }
    void OnEnable() override { OpenCraftPanel(); }

private:
    Routine Produce(ItemType product);

    RoutineHandle production;
};

}  // namespace Raft
