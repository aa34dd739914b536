/*
 * Plays a first-person character with simulated keys and fingers in a small physics scene, and
 * measures where the body, the view and the HUD end up. Build makes the ground, the player with
 * its camera rig, and a canvas whose stick and jump button are registered as places where a finger
 * does not turn the view. The tests press input, let time run, and compare positions, angles,
 * touch flags or UI state. The fixture's pointers are filled by Build, so they can be used only
 * after SetUp.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "scenes/common/first_person_rig.h"
#include "scenes/common/hud.h"
#include "support/app_test.h"

namespace KorvoEngine::Mobile {
namespace {

using namespace Engine;
using namespace Scenes::Widgets;
using Testing::IsNear;

struct PainHud : CPainHudBase {
    Transform& GetCameraTransform() const override { return *Camera::Main()->transform; }
};

struct Crosshair : CCrosshairBase {
    // The one crosshair in the scene has type 1, so another number passed to EnableCrosshair
    // matches nothing.
    int GetCrosshairType() const override { return 1; }
    std::type_index GetCrosshairEnumType() const override { return typeid(int); }
};

constexpr Vector2 middle{640, 400};

/// A player on a meadow, with the whole HUD.
class FirstPerson : public Testing::AppTest {
protected:
    CFirstPersonController* player = nullptr;
    CCameraShaker* shaker = nullptr;
    Transform* view = nullptr;
    PainHud* pain = nullptr;
    CCrosshairController* crosshairs = nullptr;
    CTooltipController* tooltips = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        BuildScene([this] { Build(); });
        // Lets the player settle on the ground, whose top is at y 0: centre -1 plus half of the
        // height 2.
        RunFor(0.5f);
    }

    static SceneObject& Box(Vector3 center, Vector3 size) {
        SceneObject& box = SceneObject::Create("Box");
        box.transform->SetPosition(center);
        box.AddComponent<BoxCollider>().SetSize(size);
        box.AddComponent<MeshRenderer>().Set(Primitives::Cube(size), Material::Unlit(nullptr, Color::Hex(0x6CA848)));
        return box;
    }

    // The player's position is the middle of the body, so half the height is taken off to reach
    // the soles.
    Vector3 Feet() const { return player->transform->Position() + Axis::down * (Scenes::FirstPersonRig::height / 2); }
    // The angle is signed, so a small turn to the left reads as a small negative number and not as
    // nearly 360.
    float Yaw() const { return DeltaAngle(0, player->transform->EulerAngles().y); }

    Vector3 TravelIn(float seconds) {
        // The first 0.1 s is left out so that getting up to speed or coming to a stop does not
        // count in the distance.
        RunFor(0.1f);
        const Vector3 start = Feet();
        RunFor(seconds);
        return Feet() - start;
    }

private:
    void Build() {
        Box({0, -1, 0}, {200, 2, 200});
        player = &SceneObject::Create("Player").AddComponent<CFirstPersonController>();
        player->transform->SetPosition({0, 1, 0});
        const Scenes::FirstPersonRig rig = Scenes::BuildFirstPersonRig(*player);
        rig.camera.backgroundColor = Color::Hex(0x8CC8F0);
        // rig is a local, but its members refer to components of the scene, so pointers taken from
        // them outlast it.
        shaker = &rig.shaker;
        view = rig.camera.transform;

        const Node canvas = MakeCanvas("HUD");
        Scenes::BuildPainHud(*(pain = &canvas.Group("Pain").Add<PainHud>()));
        crosshairs = &canvas.Add<CCrosshairController>();
        Scenes::BuildCrosshair(*crosshairs->crosshairs.emplace_back(canvas.Group("Crosshair").Add<Crosshair>()));
        tooltips = &Scenes::MakeTooltipStrip(canvas, Top(0, 100, 300, 50));
        player->touchController.uiObjectsToIgnore = {
            Scenes::MakeStick(canvas),
            Scenes::MakeVirtualButton(canvas, "Jump", Icon::jump, BottomRight(60, 60, 120, 120))};
    }
};

TEST_F(FirstPerson, WalksByKeysAndByStick) {
    HoldKey(Key::W);
    EXPECT_THAT(TravelIn(1), IsNear(Vector3(0, 0, 4.5f), 0.1f));
    player->enabledMove = false;
    EXPECT_THAT(TravelIn(0.5f), IsNear(Axis::zero, 0.01f));
    player->enabledMove = true;
    ReleaseKey(Key::W);

    const Vector2 restingRing = UiPosition("Ring");
    PressFinger({100, 200});
    MoveFinger({500, 200});
    EXPECT_THAT(TravelIn(1), IsNear(Vector3(4.5f, 0, 0), 0.1f));
    // The finger is 400 to the right, yet the knob stops 60 from where the finger came down: 100 +
    // 60 = 160. The ring follows the finger down and returns to its resting place on release.
    EXPECT_THAT(UiPosition("HeldKnob"), IsNear(Vector2(160, 200), 0.5f));
    LiftFinger();
    EXPECT_THAT(TravelIn(0.5f), IsNear(Axis::zero, 0.01f));
    EXPECT_EQ(UiPosition("Ring"), restingRing);
    EXPECT_EQ(Yaw(), 0);
}

TEST_F(FirstPerson, AHiddenControlLetsGo) {
    PressFinger({100, 200}, 0);
    MoveFinger({100, 300}, 0);
    PressFinger(UiPosition("Jump"), 1);
    // Moving 100 up gives half deflection, while the second finger holds the button independently.
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.5f);
    EXPECT_TRUE(Input::IsButtonHeld("Jump"));
    // Both fingers are still down and no frame is run before the checks, so hiding the HUD must
    // itself reset the axis and the button.
    Scene::FindObject("HUD")->SetActive(false);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Input::IsButtonHeld("Jump"));
}

TEST_F(FirstPerson, JumpsOntoOneBlockButNotTwo) {
    // This block spans z 1 to 5 with its top at 1. The next spans z 5 to 7 with its top at 3,
    // which is 2 above the first and too high for a jump.
    Box({0, 0.5f, 3}, {4, 1, 4});
    Box({0, 1.5f, 6}, {4, 3, 2});
    HoldKey(Key::W);
    RunFor(1);
    // Walking into the block does not lift the player onto it.
    EXPECT_NEAR(Feet().y, 0, 0.05f);
    TapUi("Jump");
    RunFor(2);
    EXPECT_NEAR(Feet().y, 1, 0.05f);
    PressKey(Key::Space);
    EXPECT_GT(TravelIn(0.2f).y, 0.3f);
    RunFor(2);
    EXPECT_NEAR(Feet().y, 1, 0.05f);
}

TEST_F(FirstPerson, FliesAlongTheViewAndFallsAfterwards) {
    player->TurnFlyMode(true);
    HoldKey(Key::Space);
    EXPECT_GT(TravelIn(1).y, 5);
    ReleaseKey(Key::Space);
    EXPECT_THAT(TravelIn(1), IsNear(Axis::zero, 0.01f));

    view->SetLocalEulerAngles({45, 0, 0});
    PressFinger({100, 100});
    MoveFinger({100, 300});
    // Looking 45 degrees down costs no horizontal speed: the player still covers 4.5 forward, and
    // sinks by a quarter of that, 1.125.
    EXPECT_THAT(TravelIn(1), IsNear(Vector3(0, -4.5f / 4, 4.5f), 0.1f));
    LiftFinger();
    player->TurnFlyMode(false);
    RunFor(2);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_F(FirstPerson, PushesALooseBody) {
    // The crate's bottom is at 0.51 - 0.5 = 0.01, so it does not start out overlapping the ground.
    SceneObject& crate = Box({0, 0.51f, 2}, Axis::one);
    crate.AddComponent<Rigidbody>().mass = 0.2f;
    HoldKey(Key::W);
    RunFor(2);
    EXPECT_GT(crate.transform->Position().z, 2.1f);
}

TEST_F(FirstPerson, ADragTurnsTheViewAlikeAtAnyFrameRateAndWindowSize) {
    Drag(middle, middle + Vector2(150, 0));
    EXPECT_NEAR(Yaw(), 40, 0.1f);
    frameTime = 1.f / 20;
    TheApp().Resize(2400, 1080);
    RunFrames();
    // After the resize a drag of 300 must add the same 40 degrees that 150 gave before, now in
    // frames of 1/20 s.
    Drag(middle, middle + Vector2(300, 0));
    EXPECT_NEAR(Yaw(), 80, 0.1f);
}

TEST_F(FirstPerson, TheViewStopsStraightUpAndDownHoweverHardItIsFlicked) {
    for (const float way : {1.f, -1.f}) {
        // With frameTime as its duration, the whole travel of 600 is meant to arrive in one step.
        // For 1 the finger goes from y 60 to 660, for -1 from 660 to 60.
        for (int flick = 0; flick < 4; ++flick) Drag({640, 360 - 300 * way}, {640, 360 + 300 * way}, frameTime);
        EXPECT_THAT(view->Forward(), IsNear(Axis::up * way, 0.001f));
        // Forward alone would miss a twist, because turning about the vertical leaves a vertical
        // view direction unchanged. Right also shows whether the view has tipped over backwards.
        EXPECT_THAT(view->Right(), IsNear(Axis::right, 0.001f));
    }
}

TEST_F(FirstPerson, ATwistLeftByRoundingDoesNotGrowAtTheLimit) {
    // Setting a world rotation leaves such a trace; each step clamped at the limit used to multiply it.
    view->SetLocalRotation(Euler(10, 0.001f, 0));
    // Many steps at the limit make even a modest gain visible: doubling 0.001 degrees twenty times
    // gives more than 1000.
    for (int flick = 0; flick < 20; ++flick) Drag({640, 60}, {640, 660}, frameTime);
    EXPECT_THAT(view->Forward(), IsNear(Axis::up, 0.001f));
    EXPECT_THAT(view->Right(), IsNear(Axis::right, 0.001f));
}

TEST_F(FirstPerson, OnlyTheFirstFingerBesideTheControlsLooks) {
    // The place where a finger comes down decides its role, so this one does not turn the view
    // although it leaves the button.
    Drag(UiPosition("Jump"), middle);
    PressFinger(middle, 0);
    Drag({900, 500}, {1100, 500}, 0.2f, 1);
    EXPECT_EQ(Yaw(), 0);
    // Finger 0 still owns the view after finger 1 has come and gone.
    MoveFinger(middle + Vector2(30, 0), 0);
    EXPECT_GT(Yaw(), 0);
}

TEST_F(FirstPerson, TellsTapsFromHolds) {
    const CTouchController& touch = player->touchController;
    PressFinger(middle);
    // A shift of 3 is small enough for the touch to remain a tap.
    MoveFinger(middle + Vector2(3, 0));
    LiftFinger();
    EXPECT_TRUE(touch.isTap);
    // A tap is reported for one frame, so code that reads isTap has to look in that frame.
    RunFrames();
    EXPECT_FALSE(touch.isTap);

    PressFinger(middle);
    RunFor(1.2f);
    // A touch that has become a hold stays one when the finger moves afterwards.
    MoveFinger(middle + Vector2(50, 0));
    EXPECT_TRUE(touch.isHold && touch.hasMoved);
    LiftFinger();
    EXPECT_TRUE(touch.wasHold);
    EXPECT_FALSE(touch.isTap || touch.isAnyTouch);
}

TEST_F(FirstPerson, AFingerLiftedDuringAPauseIsDroppedWithoutATap) {
    PressFinger(middle);
    player->SetEnabled(false);
    LiftFinger();

    // The finger that ends the pause has the same id, and is lifted in the very frame in which the game resumes.
    PressFinger(middle);
    player->SetEnabled(true);
    LiftFinger();
    EXPECT_FALSE(player->touchController.isTap || player->touchController.isAnyTouch);
    // The full 40 degrees of an undisturbed drag show that no position from before the pause is
    // left to distort the travel.
    Drag(middle, middle + Vector2(150, 0));
    EXPECT_NEAR(Yaw(), 40, 0.1f);
}

TEST_F(FirstPerson, ShakesStayWithinTheirMagnitudeAndLeaveTheCameraAtRest) {
    const Vector3 rest = view->Position();
    shaker->Shake(1, 20, 0.25f);
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        furthest = std::max(furthest, Distance(view->Position(), rest));
    }
    // The lower bound proves that the camera moved at all; without it a shake that did nothing
    // would pass.
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.36f)));
    RunFor(0.6f);
    EXPECT_THAT(view->Position(), IsNear(rest, 0.001f));

    // StopShaker takes what Shake returns, so this huge shake is ended in the statement that
    // starts it.
    shaker->StopShaker(shaker->Shake(100, 2000, 1));
    shaker->StartFire(20, 0.1f, 0.5f);
    RunFor(2.2f);
    // The fire shake is still going after 2.2 s, since it lasts until StopFireShake, and then
    // needs a moment to die down.
    EXPECT_NE(view->Position(), rest);
    shaker->StopFireShake();
    RunFor(1);
    EXPECT_THAT(view->Position(), IsNear(rest, 0.001f));
}

TEST_F(FirstPerson, TheArrowPointsAtTheFirstAttackerUntilTheHitsStop) {
    // The direction from the middle of the screen to the arrow, with y pointing up: (0, 1) means
    // straight ahead and (0, -1) behind.
    const auto bearing = [this] { return Normalized(UiPosition("Arrow") - Vector2(640, 360)); };
    Transform* first = Box(view->Position() + Axis::right * 3.f, Axis::one).transform;
    Transform* second = Box(view->Position() + Axis::left * 3.f, Axis::one).transform;
    pain->HudDamageApply(first, 10);
    RunFor(1);
    // The second hit prolongs the arrow but does not turn it. It lands at about 1 s, and the arrow
    // is still up at 2.3 s and gone by 2.6 s, so the time runs from the latest hit.
    pain->HudDamageApply(second, 10);
    tooltips->AddTooltip("箭用完了 Out of arrows", 2);
    RunFor(0.3f);
    EXPECT_THAT(bearing(), IsNear(Vector2(1, 0), 0.01f));
    Screenshot("first_person_hud");

    // The player now faces +x, which puts the first attacker straight ahead and the second one
    // behind.
    player->transform->SetEulerAngles({0, 90, 0});
    RunFor(1);
    EXPECT_THAT(bearing(), IsNear(Vector2(0, 1), 0.02f));
    RunFor(0.3f);
    EXPECT_FALSE(IsUiShown("Arrow"));

    pain->HudDamageApply(second, 10);
    RunFrames();
    EXPECT_THAT(bearing(), IsNear(Vector2(0, -1), 0.02f));
    // The attacker vanishes while the arrow points at it, so the HUD has to notice that its target
    // is gone and hide the arrow.
    second->object->Destroy();
    RunFrames(2);
    EXPECT_FALSE(IsUiShown("Arrow"));
}

TEST_F(FirstPerson, TheFlashFadesAndNoDamageClearsIt) {
    pain->HudDamageApply(nullptr, 20);
    RunFor(0.5f);
    // The alpha falls from 0.6 by a factor of e in 0.5 s, to about 0.22. A null attacker is
    // allowed.
    EXPECT_NEAR(pain->painImage->Alpha(), 0.6f / std::exp(1.f), 0.02f);
    pain->HudDamageApply(nullptr, 0);
    RunFrames();
    EXPECT_EQ(pain->painImage->Alpha(), 0);
}

TEST_F(FirstPerson, RecoilOpensTheCrosshairWhichThenSettles) {
    // A type that matches nothing must not keep the next call from enabling type 1.
    crosshairs->EnableCrosshair(7);
    crosshairs->EnableCrosshair(1);
    const auto reach = [this] { return Length(crosshairs->CurrentActive->parts[1]->transform->LocalPosition()); };
    const float rest = reach();
    crosshairs->AddImpulse(1000);
    RunFor(0.2f);
    // The impulse spreads the parts by a bounded amount: more than 15, but less than 50.
    EXPECT_THAT(reach() - rest, testing::AllOf(testing::Gt(15), testing::Lt(50)));
    RunFor(3);
    EXPECT_NEAR(reach(), rest, 0.1f);
    crosshairs->EnableCrosshair(7);
    EXPECT_FALSE(IsUiShown("Crosshair"));
}

TEST_F(FirstPerson, TooltipsShowOneAfterAnotherEachInAStripOfItsSize) {
    std::vector<std::string> shown;
    tooltips->OnTooltipShowAction = [&] { shown.push_back(tooltips->tooltipText->GetText()); };
    tooltips->AddTooltip("short", 1);
    tooltips->AddTooltip("a much longer message", 1);
    tooltips->AddTooltip("none", 0);
    RunFor(0.5f);
    // The message on show counts as queued until its time is over.
    EXPECT_EQ(tooltips->QueueSize(), 3);
    EXPECT_THAT(ShownTexts(), testing::ElementsAre("short"));
    const float narrow = tooltips->tooltipBg->rectTransform->Width();
    RunFor(1.2f);
    EXPECT_GT(tooltips->tooltipBg->rectTransform->Width(), narrow + 100);

    // Hiding the strip in the middle of a message must not hold up the others.
    tooltips->object->SetActive(false);
    tooltips->object->SetActive(true);
    RunFor(0.5f);
    // A message of zero seconds still raises the show action, although nothing of it stays on the
    // screen.
    EXPECT_THAT(shown, testing::ElementsAre("short", "a much longer message", "none"));
    EXPECT_EQ(tooltips->QueueSize(), 0);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace KorvoEngine::Mobile
