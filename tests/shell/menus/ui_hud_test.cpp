/*
 * Takes one HUD with a shown and a hidden object through hiding, restoring and locking, and checks
 * after each stage which of the two is active.
 */
#include "shell/menus/ui_hud.h"

#include "support/app_test.h"

namespace Vornhold {
namespace {

using Engine::SceneObject;
using HudVisibility = Testing::AppTest;

TEST_F(HudVisibility, HidingRestoresExactlyWhatWasShownAndLocksHoldAgainstEverythingElse) {
    SceneObject &shown = SceneObject::Create("shown"), &hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    Engine::Ref<CUIHud> hud;
    Engine::BuildWhole([&] {
        hud = SceneObject::Create("hud").AddComponent<CUIHud>();
        hud->hudObjects = {shown, hidden};
    });

    hud->HideHud();
    EXPECT_FALSE(shown.IsActive());
    hud->LoadHudState(true);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_FALSE(hidden.IsActive());

    hud->LockVisibility(&shown);
    hud->HideHud();
    hud->SetHudObject(&shown, false, false);
    // The object stays inactive for now, but the state stored for it changes, and the last
    // LoadHudState brings it out. That is why both objects are active at the end.
    hud->SetHudObject(&hidden, true, true);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_FALSE(hidden.IsActive()) << "Only its state was to change";

    hud->UnlockVisibilityAll();
    hud->SetHud(false);
    hud->LoadHudState(false);
    EXPECT_TRUE(shown.IsActive() && hidden.IsActive());
}

}  // namespace
}  // namespace Vornhold
