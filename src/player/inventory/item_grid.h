#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "player/inventory/item_view.h"

namespace Vornhold {

/// The views of a grid in the order shown, one for each type. Two grids may take turns at showing the same list.
struct SItemViews {
    std::vector<Engine::Ref<CItemView>> inventoryItemList;
    bool needToReloadGUI = true;

    CItemView* Find(EBlockType type) const;
};

/// A scrolling grid of item views, of which the one tapped last is highlighted.
class CItemGrid : public CGameBehaviour {
public:
    Engine::Template inventoryItemTemplate;  ///< Carries a `CItemView`.
    std::shared_ptr<Engine::Sprite> defaultFrame;
    std::shared_ptr<Engine::Sprite> selectedFrame;
    Engine::Ref<Engine::RectTransform> itemsTableTransform;  ///< Holds the views; it hangs from its top edge.
    float inventoryItemSpace = 75;                           ///< From one cell to the next.
    Engine::Vector2 startPos{0.f};                           ///< The first view's anchored position.
    float endPosX = 10;                                      ///< The right margin.
    std::shared_ptr<SItemViews> items = std::make_shared<SItemViews>();

    /// Counts the columns once the screen has been laid out. Until then `ReloadGUI` does nothing.
    Engine::Routine SetSize();
    /// Has the next `ReloadGUI` place the views again.
    void SetReloadGUI() { items->needToReloadGUI = true; }
    /// Takes the views into this grid and places them, if they have changed or `reloadAnyway`.
    void ReloadGUI(bool reloadAnyway);

    /// Shows the amount in the type's view. A new view comes last.
    void LoadItemView(EBlockType type, int amount);
    void UnloadItemView(EBlockType type);
    void UnloadAllItemViews();

protected:
    void HighlightItem(CItemView& view);
    /// Lets a view show another type where it stands.
    void ReplaceItem(CItemView& view, EBlockType type, int amount) const;

    std::string viewPrefix = "Item";  ///< A view's object is named this and its type.
    Engine::Ref<CItemView> selectedItem;

private:
    int columns = 0;
};

}  // namespace Vornhold
