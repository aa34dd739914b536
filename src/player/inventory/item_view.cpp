/*
 * Fills a view's icon, amount and frame, and plays a short pulse in which one scale tween starts
 * the next.
 */
#include "player/inventory/item_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/root/game_controller.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {
namespace {

constexpr Engine::Vector3 pulseSize{1.2f, 1.2f, 1.2f};
constexpr float pulseTime = .1f;  // Seconds each way.

}  // namespace

void CItemView::Show(EBlockType item, int amount) {
    type = item;
    itemImage->SetSprite(CConfigBlocks::GetBlockSprite(item));
    // In survival an amount of 0 is still written as "0", while -1 leaves the text empty.
    const bool counted = amount >= 0 && Game().gameMode() == EGameMode::SurvivalMode;
    itemAmountText->SetText(counted ? std::to_string(amount) : "");
}

void CItemView::SetFrameImage(std::shared_ptr<Engine::Sprite> frame) {
    frameImage->SetSprite(std::move(frame));
}

void CItemView::Pulse() {
    if (!IsActiveAndEnabled() || type == EBlockType::None) return;
    // A pulse under way is stopped first, or two tweens would pull at the same scale.
    tween.Cancel();
    tween = Engine::Tween::Scale(*object, pulseSize, pulseTime).OnComplete([this] {
        // The way back replaces the handle, so a tap during it can cancel this half too.
        tween = Engine::Tween::Scale(*object, Engine::Axis::one, pulseTime);
    });
}

}  // namespace Vornhold
