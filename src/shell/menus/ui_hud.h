#pragma once

#include <vector>

#include "world/game_behaviour.h"

namespace Vornhold {

/// Decides which HUD objects are shown, so that the parts of the game that show and hide them do not undo each other.
/// Every object has a recorded state, which can be locked; a locked one ignores all but `LoadHudState` and unlocking.
/// Objects that are not listed are ignored.
class CUIHud : public CGameBehaviour {
public:
    enum class EVisibleState { NotSet, Visible, Invisible, LockVisible, LockInvisible };

    std::vector<Engine::Ref<Engine::SceneObject>> hudObjects;
    Engine::Ref<Engine::RectTransform> bannerBackground;

    /// Switches all objects without recording it.
    void SetHud(bool toggle);

    /// Records the state and, unless `onlyState`, applies it.
    void SetHudObject(const Engine::SceneObject* hudObject, EVisibleState state, bool onlyState);
    void SetHudObject(const Engine::SceneObject* hudObject, bool toggle, bool onlyState);

    void LockVisibility(const Engine::SceneObject* hudObject, bool lockAll = false);
    void UnlockVisibility(const Engine::SceneObject* hudObject, bool lockAll = false);
    void LockVisibilityAll() { LockVisibility(nullptr, true); }
    void UnlockVisibilityAll() { UnlockVisibility(nullptr, true); }
    bool IsLocked(const Engine::SceneObject* hudObject) const;
    static bool IsLocked(EVisibleState state) { return state >= EVisibleState::LockVisible; }

    /// Records what is shown now.
    void SaveHudState();

    /// Applies the recorded states. With `setIfNotDefined`, objects without one are shown.
    void LoadHudState(bool setIfNotDefined);
    void HideHud();

    /// Whether an object that is now `actual` is shown once `state` has been applied.
    static bool ConvertEVisibleStateToBool(bool actual, EVisibleState state);

    void ButtonPausaMenuAction();

    /// Makes room for a banner at the top of the screen, given in pixels, and gives it back.
    void OnBannerLoaded(float width, float height);
    void OnBannerClosed();

    void OnCreate() override;

private:
    void SetLocked(const Engine::SceneObject* hudObject, bool all, bool locked);
    void SetTopOffset(float y);

    std::vector<EVisibleState> hudObjectsState;
    float originYOffsetMax = 0;
};

}  // namespace Vornhold
