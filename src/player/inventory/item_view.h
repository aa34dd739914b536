#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "world/blocks/block_type.h"
#include "world/game_behaviour.h"

namespace Engine {
struct Sprite;
}

namespace Vornhold {

/// One tappable item of a grid: its frame, icon and amount.
class CItemView : public CGameBehaviour {
public:
    Engine::Ref<Engine::Image> frameImage;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemAmountText;

    EBlockType Type() const { return type; }
    /// Amounts are shown in survival mode only, and a negative one never.
    void Show(EBlockType item, int amount);
    void SetFrameImage(std::shared_ptr<Engine::Sprite> frame);

protected:
    /// Answers a tap by growing for a moment.
    void Pulse();

    EBlockType type = EBlockType::None;

private:
    Engine::Tween tween;
};

}  // namespace Vornhold
