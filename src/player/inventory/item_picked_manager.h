#pragma once

#include <array>

#include "world/blocks/block_type.h"
#include "world/game_behaviour.h"

namespace Vornhold {

/// One toast: an item's icon and "+N", fading away.
class CUIItemPickedComponent : public CGameBehaviour {
public:
    Engine::Ref<Engine::Image> image;  ///< The background.
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemText;
    float fadeSpeed = 1;         ///< Alpha lost per second.
    float defaultYPosition = 0;  ///< The local height of a new toast.
    float moveYPosition = 0;     ///< How far it rises for each newer one.

    void Show(EBlockType type, int amount);
    void MoveUp();

    void OnUpdate() override;

private:
    void SetAlpha(float alpha);
    void SetHeight(float y);
};

/// Announces the items that arrive, reusing its oldest toast.
class CUIItemPickedManager : public CGameBehaviour {
public:
    std::array<Engine::Ref<CUIItemPickedComponent>, 3> uiItems;

    void PickedItem(EBlockType type, int amount);

private:
    size_t uiItemPointer = 0;
};

}  // namespace Vornhold
