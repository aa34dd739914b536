// The components of the publisher's kit that no game scene uses.

#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "fixtures/launched_test.h"
#include "publisher/rewards/decal_testing.h"
#include "publisher/rewards/level_select_btn.h"
#include "publisher/rewards/reward_controller.h"
#include "publisher/shell/buttons.h"
#include "scenes/widgets/widgets.h"

namespace Rewards {
namespace {

using namespace Engine;
using namespace Scenes::Widgets;

using Kit = Testing::LaunchedTest;

TEST_F(Kit, LevelsAreUnlockedOneAfterTheOtherByVideos) {
    // The scene has to exist under the level's number, since the last tap opens it by that name.
    Scene::Register({"2", [] {}});
    Prefs::SetInt("UnlockLevel", 0);
    BuildScene([] {
        SceneObject::Create("Rewards").AddComponent<RewardController>();
        const Node row = MakeCanvas("Canvas").Row("Levels", Fill());
        for (const int level : {1, 2, 3}) {
            const Node button = row.CardButton(fmt::format("Level{}", level), Sized(100, 100));
            button.Label("Num", "", Fill());
            button.Picture("Lock", Icon::lock, Fill());
            // LevelSelectBtn writes the number into the empty Num label, which is how Level3 comes
            // to read 3.
            button.Add<LevelSelectBtn>().levelName = level;
        }
    });
    EXPECT_EQ(UiText("Level3"), "3");
    TapUi("Level3");
    EXPECT_EQ(CountLogged("请先解锁之前的关卡"), 1);

    // With isReward false the tap is refused and the lock stays; with true the same tap unlocks
    // the level. Entering it takes a further tap.
    RewardController::Instance()->isReward = false;
    TapUi("Level2");
    EXPECT_EQ(CountLogged("关卡还未解锁"), 1);
    EXPECT_TRUE(IsUiShown("Level2/Lock"));

    RewardController::Instance()->isReward = true;
    TapUi("Level2");
    RunFor(.1f);
    EXPECT_FALSE(IsUiShown("Level2/Lock"));
    // Unlocking goes one level at a time: 2 is open now, 3 stays locked.
    EXPECT_TRUE(IsUiShown("Level3/Lock"));
    TapUi("Level2");
    EXPECT_EQ(Scene::Name(), "2");
    EXPECT_EQ(Prefs::GetInt("Current_Level"), 2);
}

TEST_F(Kit, ATakenPropIsBackAfterHalfAMinuteEveryTime) {
    BuildScene([] {
        const Node canvas = MakeCanvas("Canvas");
        // GameReward sits on the canvas, not on the prop, as the prop itself is hidden during the
        // wait.
        auto& reward = canvas.Add<GameReward>();
        const Node prop = canvas.Button("Prop", "Take", Sized(200, 80));
        reward.RewardProps = prop;
        reward.btns.push_back(prop);
    });
    // The prop is still hidden at 29.5 s and back at 30.5 s. The second round shows that the wait
    // can start again.
    for (int round = 0; round < 2; ++round) {
        TapUi("Prop");
        RunFor(29.5f);
        EXPECT_FALSE(IsUiShown("Prop"));
        RunFor(1);
        EXPECT_TRUE(IsUiShown("Prop"));
    }
}

TEST_F(Kit, TheDecalTesterStampsWhatIsClicked) {
    Ref<DecalTesting> tester;
    BuildScene([&] {
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject& wall = SceneObject::Create("Wall");
        wall.transform->SetPosition({0, 0, 5});
        wall.AddComponent<BoxCollider>();
        wall.AddComponent<MeshRenderer>().mesh = Primitives::Cube();
        tester = SceneObject::Create("Tester").AddComponent<DecalTesting>();
        tester->decalManager = tester->object->AddComponent<KorvoEngine::CDecalManager>();
        tester->material = std::make_shared<Material>();
    });
    // The ray through the corner passes the wall, so no decal appears. The tap at the centre hits
    // the cube at z = 5, whose near face is at 4.5, and the tester moves to that point.
    TapAt({10, 10});
    EXPECT_FALSE(Scene::FindObject("Decal"));
    TapAt({640, 360});
    EXPECT_TRUE(Scene::FindObject("Decal"));
    EXPECT_THAT(tester->transform->Position(), Testing::IsNear(Vector3(0, 0, 4.5f), .01f));
}

}  // namespace
}  // namespace Rewards
