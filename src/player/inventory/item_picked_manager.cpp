/*
 * Shows arriving items as toasts that are reused in turn. A pickup first lifts each toast, then
 * restarts the one under the pointer at the default height. From then on a toast fades by itself,
 * frame by frame, until it switches its own object off.
 */
#include "player/inventory/item_picked_manager.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {

void CUIItemPickedComponent::Show(EBlockType type, int amount) {
    itemImage->SetSprite(CConfigBlocks::GetBlockSprite(type));
    itemText->SetText(fmt::format("+{}", amount));
    SetAlpha(1);
    SetHeight(defaultYPosition);
    object->SetActive(true);
}

void CUIItemPickedComponent::MoveUp() {
    SetHeight(transform->LocalPosition().y + moveYPosition);
}

void CUIItemPickedComponent::OnUpdate() {
    // The background's alpha doubles as the clock of the fade, so no separate timer is kept: at a
    // speed of 1 a toast lasts one second.
    const float alpha = image->Alpha() - fadeSpeed * Engine::Time::Delta();
    if (alpha > 0) {
        SetAlpha(alpha);
    } else {
        object->SetActive(false);
    }
}

void CUIItemPickedComponent::SetAlpha(float alpha) {
    image->SetAlpha(alpha);
    itemImage->SetAlpha(alpha);
    itemText->SetAlpha(alpha);
}

void CUIItemPickedComponent::SetHeight(float y) {
    transform->SetLocalPosition({transform->LocalPosition().x, y, 0});
}

void CUIItemPickedManager::PickedItem(EBlockType type, int amount) {
    // The lift comes before Show, which resets the height, so the newest toast stays at the
    // bottom.
    for (const auto& toast : uiItems) toast->MoveUp();
    uiItems[uiItemPointer]->Show(type, amount);
    // With three toasts the pointer runs 0, 1, 2, 0, so a fourth pickup takes over the first toast
    // even if it is still fading.
    uiItemPointer = (uiItemPointer + 1) % uiItems.size();
}

}  // namespace Vornhold
