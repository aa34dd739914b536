/*
 * Lays out item views in rows and keeps one view for each type. Loading and unloading change the
 * list and request a new layout, which ReloadGUI carries out later. SetSize has to run first,
 * because the number of columns is 0 until then. ReloadGUI also moves the views under its own
 * table, so grids that share a list can take them over from each other.
 */
#include "player/inventory/item_grid.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Vornhold {

using namespace Engine;

namespace {

constexpr float bottomMargin = 25;

}  // namespace

CItemView* SItemViews::Find(EBlockType type) const {
    const auto found = std::ranges::find(inventoryItemList, type, [](const auto& view) { return view->Type(); });
    return found == inventoryItemList.end() ? nullptr : found->Get();
}

Routine CItemGrid::SetSize() {
    co_await NextFrame();
    // A width of 500 with an endPosX of 20 and a spacing of 60 gives 8 columns.
    columns = std::max(1, static_cast<int>((itemsTableTransform->Width() - endPosX) / inventoryItemSpace));
}

void CItemGrid::ReloadGUI(bool reloadAnyway) {
    // Without columns the request stays set, and the divisions below are not reached.
    if (columns == 0 || !(reloadAnyway || items->needToReloadGUI)) return;
    int count = 0;
    for (CItemView* view : items->inventoryItemList) {
        view->transform->SetParent(itemsTableTransform->transform, false);
        view->transform->SetLocalScale(Axis::one);
        // With 3 columns, the view at index 7 goes to column 1 of row 2, counted from 0 and
        // downwards.
        view->rectTrans()->SetAnchoredPosition(startPos +
                                               inventoryItemSpace * Vector2(count % columns, -(count / columns)));
        view->SetFrameImage(view == selectedItem.Get() ? selectedFrame : defaultFrame);
        view->object->SetActive(true);
        ++count;
    }
    const float rows = static_cast<float>(count) / static_cast<float>(columns) + 1;
    itemsTableTransform->SetSize({itemsTableTransform->Width(), rows * (inventoryItemSpace - 1) + bottomMargin});
    items->needToReloadGUI = false;
}

void CItemGrid::LoadItemView(EBlockType type, int amount) {
    CItemView* view = items->Find(type);
    if (!view) {
        view = &InstantiateInactive(inventoryItemTemplate, itemsTableTransform->transform).Require<CItemView>();
        items->inventoryItemList.emplace_back(view);
        SetReloadGUI();
    }
    // An existing view is changed in place and keeps its position, so no new layout is requested.
    ReplaceItem(*view, type, amount);
}

void CItemGrid::UnloadItemView(EBlockType type) {
    CItemView* view = items->Find(type);
    if (!view) return;
    view->object->SetActive(false);
    view->object->Destroy();
    std::erase(items->inventoryItemList, view);
    SetReloadGUI();
}

void CItemGrid::UnloadAllItemViews() {
    while (!items->inventoryItemList.empty()) UnloadItemView(items->inventoryItemList.back()->Type());
}

void CItemGrid::HighlightItem(CItemView& view) {
    if (selectedItem) selectedItem->SetFrameImage(defaultFrame);
    view.SetFrameImage(selectedFrame);
    selectedItem = view;
}

void CItemGrid::ReplaceItem(CItemView& view, EBlockType type, int amount) const {
    view.object->name = viewPrefix + ToString(type);
    view.Show(type, amount);
}

}  // namespace Vornhold
