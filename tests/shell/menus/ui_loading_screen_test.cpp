/*
 * Feeds percentages to a loading screen and reads its label back, then replaces the label with a
 * plain text.
 */
#include "shell/menus/ui_loading_screen.h"

#include "engine/ui/text.h"
#include "support/app_test.h"

namespace Vornhold {
namespace {

using LoadingScreen = Testing::AppTest;

TEST_F(LoadingScreen, ShowsWholePercentsAndHalvesGoToTheEvenOne) {
    Engine::Ref<CUILoadingScreen> screen;
    Engine::Ref<Engine::Text> label;
    Engine::BuildWhole([&] {
        Engine::SceneObject& object = Engine::SceneObject::Create("Loading");
        label = object.AddChild("Progress").AddComponent<Engine::Text>();
        label->SetText("unchanged");
        screen = object.AddComponent<CUILoadingScreen>();
        screen->progressText = label;
    });

    // Both .4 and .5 round to 0, and a zero leaves the label as it was. Of the halves, 1.5 and 2.5
    // both give 2 while 3.5 gives 4; rounding halves up would show 3 for 2.5.
    for (const auto& [percent, shown] : {std::pair(.4f, "unchanged"),
                                         {.5f, "unchanged"},
                                         {1.5f, "2 %"},
                                         {2.5f, "2 %"},
                                         {3.5f, "4 %"},
                                         {99.6f, "100 %"}}) {
        screen->SetProgress(percent);
        EXPECT_EQ(label->GetText(), shown) << percent;
    }
    screen->SetText("Reading the chunks");
    EXPECT_EQ(label->GetText(), "Reading the chunks");
}

}  // namespace
}  // namespace Vornhold
