/*
 * Keeps a recorded state beside each HUD object and uses it to decide what is shown. The two lists
 * run in parallel by index, so hudObjects must not be reordered or shortened after OnCreate.
 * Hiding the HUD records the current view first, and loading applies the record again. Apart from
 * that, the HUD gives up a strip at its top while a banner is loaded.
 */
#include "shell/menus/ui_hud.h"

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "shell/menus/menu_managers.h"
#include "shell/root/game_controller.h"

namespace Vornhold {
namespace {

using enum CUIHud::EVisibleState;

constexpr float bannerReferenceHeight = 768;

}  // namespace

void CUIHud::OnCreate() {
    // The loops below run over this list, so they do nothing until it is filled. SaveHudState then
    // replaces NotSet by what the scene shows.
    hudObjectsState.assign(hudObjects.size(), NotSet);
    SaveHudState();
}

void CUIHud::SetHud(bool toggle) {
    for (size_t i = 0; i < hudObjectsState.size(); ++i)
        if (!IsLocked(hudObjectsState[i])) hudObjects[i]->SetActive(toggle);
}

void CUIHud::SetHudObject(const Engine::SceneObject* hudObject, EVisibleState state, bool onlyState) {
    for (size_t i = 0; i < hudObjectsState.size(); ++i) {
        if (hudObjects[i] != hudObject || IsLocked(hudObjectsState[i])) continue;
        // NotSet leaves the object as it is. Passing LockVisible or LockInvisible applies the
        // state and locks it in one step.
        if (!onlyState) hudObjects[i]->SetActive(ConvertEVisibleStateToBool(hudObjects[i]->IsActiveSelf(), state));
        hudObjectsState[i] = state;
    }
}

void CUIHud::SetHudObject(const Engine::SceneObject* hudObject, bool toggle, bool onlyState) {
    SetHudObject(hudObject, toggle ? Visible : Invisible, onlyState);
}

void CUIHud::LockVisibility(const Engine::SceneObject* hudObject, bool lockAll) {
    SetLocked(hudObject, lockAll, true);
}

void CUIHud::UnlockVisibility(const Engine::SceneObject* hudObject, bool lockAll) {
    SetLocked(hudObject, lockAll, false);
}

void CUIHud::SetLocked(const Engine::SceneObject* hudObject, bool all, bool locked) {
    for (size_t i = 0; i < hudObjectsState.size(); ++i) {
        if (!all && hudObjects[i] != hudObject) continue;
        EVisibleState& state = hudObjectsState[i];
        // The lock keeps the side it was set on: Visible becomes LockVisible and returns to
        // Visible. NotSet matches neither test, so such an object cannot be locked.
        if (state == Visible || state == LockVisible) state = locked ? LockVisible : Visible;
        if (state == Invisible || state == LockInvisible) state = locked ? LockInvisible : Invisible;
        if (!all) return;
    }
}

bool CUIHud::IsLocked(const Engine::SceneObject* hudObject) const {
    for (size_t i = 0; i < hudObjectsState.size(); ++i)
        if (hudObjects[i] == hudObject) return IsLocked(hudObjectsState[i]);
    // An object that is not listed counts as unlocked.
    return false;
}

void CUIHud::SaveHudState() {
    for (size_t i = 0; i < hudObjectsState.size(); ++i)
        if (!IsLocked(hudObjectsState[i])) hudObjectsState[i] = hudObjects[i]->IsActiveSelf() ? Visible : Invisible;
}

void CUIHud::LoadHudState(bool setIfNotDefined) {
    for (size_t i = 0; i < hudObjectsState.size(); ++i) {
        // Only matters for NotSet: the object is either shown or left as it is.
        const bool whenNotSet = setIfNotDefined || hudObjects[i]->IsActiveSelf();
        hudObjects[i]->SetActive(ConvertEVisibleStateToBool(whenNotSet, hudObjectsState[i]));
    }
}

void CUIHud::HideHud() {
    // This has to come first; after SetHud(false) the unlocked objects would be recorded as
    // invisible.
    SaveHudState();
    SetHud(false);
}

bool CUIHud::ConvertEVisibleStateToBool(bool actual, EVisibleState state) {
    return state == NotSet ? actual : state == Visible || state == LockVisible;
}

void CUIHud::ButtonPausaMenuAction() {
    Game().menuManager->OpenMenu(EGameMenuId::InGame_Pause, false);
}

void CUIHud::OnBannerLoaded(float /*width*/, float height) {
    // Converts pixels to layout units on a height of 768: a banner of 100 pixels on a 1080 pixel
    // screen takes about 71 units.
    const float room = height / static_cast<float>(Engine::Screen::Height()) * bannerReferenceHeight;
    // Read before SetTopOffset overwrites it, because OnBannerClosed puts this value back.
    originYOffsetMax = rectTrans()->OffsetMax().y;
    SetTopOffset(-room);
    bannerBackground->SetSizeDelta({bannerBackground->SizeDelta().x, room});
    bannerBackground->object->SetActive(true);
}

void CUIHud::OnBannerClosed() {
    SetTopOffset(originYOffsetMax);
    bannerBackground->object->SetActive(false);
}

void CUIHud::SetTopOffset(float y) {
    // Only the top edge moves; the other three offsets are written back unchanged.
    rectTrans()->SetOffsets(rectTrans()->OffsetMin(), {rectTrans()->OffsetMax().x, y});
}

}  // namespace Vornhold
