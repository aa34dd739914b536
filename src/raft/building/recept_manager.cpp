/*
 * Shows which recipes can be paid for, takes the ingredients and delivers the product after a
 * progress display. Craft pays at once and starts Produce, which hands over the item only at the
 * end and hides the panel, so the next showing colours the lamps afresh. The price follows
 * numRecipe but the product follows numItem, so a choice has to set both.
 */
#include "raft/building/recept_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "publisher/bridge/constant.h"
#include "raft/items/backpack_system.h"
#include "raft/progress/experience_controller.h"

namespace Raft {

using namespace Engine;

namespace {

int& Counter(ItemType type) {
    return BackpackSystem::instance->backpack.countRes[CounterOf(type).value()];
}

bool IsAffordable(const Recipe& recipe) {
    return std::ranges::all_of(recipe.ingredients,
                               [](const ItemStack& cost) { return Counter(cost.type) >= cost.count; });
}

}  // namespace

void ReceptManager::OpenCraftPanel() {
    Constant::Instance()->changeState(5);
    for (size_t i = 0; i < recipe.size(); ++i) {
        auto& lamp = buttons[i]->transform->Child(0).object->Require<Image>();
        lamp.SetColor(IsAffordable(recipe[i]) ? Color{0, .8f, 0, .7f} : Color{.8f, 0, 0, .7f});
    }
    SelectItem(numRecipe);
}

// The old outline goes first, so choosing the selected recipe again leaves its outline shown.
void ReceptManager::SelectItem(int numButton) {
    outlines[numRecipe]->SetActive(false);
    outlines.at(numButton)->SetActive(true);
    numRecipe = numButton;
    craftButton->SetInteractable(IsAffordable(recipe[numRecipe]));
}

void ReceptManager::Craft() {
    craftButton->SetInteractable(false);
    if (production.IsRunning() || !IsAffordable(recipe[numRecipe])) return;
    for (const ItemStack& cost : recipe[numRecipe].ingredients) {
        Counter(cost.type) -= cost.count;
        // This overload takes the counter's index, not the kind: a cost of 3 STONE lowers
        // countRes[1] by 3 and calls RemoveItem(1, 3).
        BackpackSystem::instance->RemoveItem(*CounterOf(cost.type), cost.count);
    }
    outlines[numRecipe]->SetActive(false);
    production = StartRoutine(Produce(numItem));
}

void ReceptManager::RewardCraft() {
    Log::Info("RewardCraft");
    production = StartRoutine(Produce(numItem));
}

// The product is a copy, so a later ChoiceItem does not change what is being made.
Routine ReceptManager::Produce(ItemType product) {
    Routine progress = ShowProgress(craftText, craftingWord);
    co_await progress;
    BackpackSystem::instance->AddItems(product, 1);
    ExperienceController::instance->AddPoint();
    Log::Info(ToString(product));
    craftSource->PlayOneShot(craftClip);
    object->SetActive(false);
}

}  // namespace Raft
