// Walking, climbing and flying, and what the surroundings do to the player.

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "fixtures/hands_on_test.h"
#include "player/fps_controller.h"
#include "player/hud/compass.h"

namespace {

using namespace Engine;
using namespace Vornhold;
using enum EBlockType;

class Movement : public Testing::HandsOnTest {
protected:
    /// The feet, from the middle of the lawn's surface.
    Vector3 Feet() const { return Player().BottomPosition() - Cell(0, 0, 0).ToVector3() + Axis::up * .5f; }

    // A positive pitch turns the camera down, hence the minus sign. Zero looks straight ahead.
    void LookUpBy(float degrees) { Game().playeraCamera3D->transform->SetLocalEulerAngles({-degrees, 0, 0}); }
};

TEST_F(Movement, OneBlockIsJumpedUnaskedAndTwoStopThePlayer) {
    StartOnLawn();
    Fill(Stones, Cell(-2, 0, 2), Cell(2, 0, 6));
    Fill(Stones, Cell(-2, 1, 6), Cell(2, 2, 6));
    WalkFor(2.5f);
    // The wall fills the cells at z 6, so its face is at 5.5 and the player's middle stops about
    // .35 in front of it.
    EXPECT_NEAR(Feet().z, 5.15f, .1f);

    PushStick();
    // Pushing against two blocks must not set off the jump that a single block does. The button
    // still jumps, but the wall's top at 3 is too high, so the player lands on the step again.
    EXPECT_FALSE(RunUntil([&] { return std::abs(Feet().y - 1) > .1f; }, 1));
    TapUi("Jump");
    EXPECT_TRUE(RunUntil([&] { return Feet().y > 2; }, 1));
    RunFor(1);
    EXPECT_NEAR(Feet().y, 1, .1f);
}

TEST_F(Movement, ALadderIsClimbedHeldOnToAndLeftAtTheTop) {
    StartOnLawn();
    Fill(Stones, Cell(-1, 0, 3), Cell(1, 3, 8));
    Hold(WoodLadder, 4);
    for (int y = 3; y >= 0; --y) {
        LookAt(Cell(0, y, 3).ToVector3() + Axis::back * .5f);
        Tap();
        ASSERT_EQ(BlockAt(Cell(0, y, 2)), WoodLadder);
    }

    // Climbing has to work with a steep view and with a nearly level one.
    for (const float pitch : {70.f, 20.f}) {
        StandAt(Cell(0, 0, 0));
        LookUpBy(pitch);
        PushStick();
        ASSERT_TRUE(RunUntil([&] { return Feet().y > 1.5f; }, 5)) << pitch;
        ReleaseStick();
        RunFor(.1f);
        // Measured a moment after the stick is released, so that the last movement has died down.
        // The player must then hang at this height instead of sliding.
        const float height = Feet().y;
        RunFor(1);
        EXPECT_NEAR(Feet().y, height, .01f);

        PushStick();
        // Past 3.5 the player's middle is beyond the first row of the wall, whose four blocks put
        // the feet at height 4.
        EXPECT_TRUE(RunUntil([&] { return Feet().z > 3.5f; }, 6)) << pitch;
        ReleaseStick();
        RunFor(1);
        EXPECT_NEAR(Feet().y, 4, .1f);
    }
}

TEST_F(Movement, SpikesHurtOnceASecondAndGiveNothingWhenDug) {
    StartOnLawn();
    const CPosition3 spikes = Place(WoodSpikes, Cell(0, 0, 2));
    const int damage = World().GetBlock(spikes, true)->GetWeaponInfo().damage;
    StandAt(Cell(0, 1, 2));
    RunFor(.5f);
    // The first hit falls within half a second. One second later there must be two in all, not one
    // for each frame of contact.
    EXPECT_EQ(Player().Health(), 100 - damage);
    RunFor(1);
    EXPECT_EQ(Player().Health(), 100 - 2 * damage);

    StandAt(Cell(0, 0, 0));
    Hold(StoneAxe);
    const int stock = Amount(WoodSpikes);
    EXPECT_GT(TapUntilGone(spikes), 0);
    // The spikes do break, as the positive count of taps shows, yet the stock stays the same.
    EXPECT_EQ(Amount(WoodSpikes), stock);
}

TEST_F(Movement, CreativeFlightFollowsTheViewAndHoldsItsHeight) {
    StartOnLawn(EGameMode::CreativeMode);
    LookUpBy(45);
    WalkFor(1);
    RunFor(.1f);
    const Vector3 risen = Feet();
    // The expected rise comes to 1.075, with .15 allowed on either side.
    EXPECT_NEAR(risen.y, 4.3f * .5f * .5f, .15f);

    LookUpBy(0);
    WalkFor(.5f);
    RunFor(2);
    EXPECT_GT(Feet().z, risen.z + 2);
    // Two seconds without input must not let the player sink, so the height is compared almost
    // exactly.
    EXPECT_NEAR(Feet().y, risen.y, .001f);
}

TEST_F(Movement, KeysAndOnePointerWalkLookAndDigAtOnce) {
    StartOnLawn();
    Fill(Grass, Cell(-6, 0, 4), Cell(6, 4, 4));
    Hold(DiaShovel, 1);
    const int grass = Amount(Grass);
    PressFinger(ScreenCentre());
    RunFor(.8f);
    HoldKey(Key::D);
    // Counts what was dug while standing still, so that the last check can ask for at least two
    // more blocks dug during the walk and the turn.
    const int dugAtRest = Amount(Grass) - grass;
    for (int frame = 1; frame <= 60; ++frame) MoveFinger(ScreenCentre() + Vector2(-frame, 0));

    EXPECT_GT(Feet().x, 3);
    // DeltaAngle gives the signed short way round: a heading of 350 counts as -10, a turn to the
    // left, and not as a large turn to the right.
    EXPECT_LT(DeltaAngle(0, Player().transform->EulerAngles().y), -5);
    EXPECT_GE(Amount(Grass) - grass, dugAtRest + 2);
}

TEST_F(Movement, WaterTintsTheViewAndFootstepsReturnAfterwards) {
    StartOnLawn();
    const CVHFpsController& feet = *Game().firstPersonController;
    const auto& tint = FindUi("WaterTint").Require<Image>();
    Fill(Water01, Cell(2, 0, 0), Cell(2, 2, 0));

    StandAt(Cell(2, 0, 0));
    EXPECT_TRUE(feet.m_FootstepSounds.empty());
    EXPECT_FLOAT_EQ(tint.Alpha(), .2f);
    EXPECT_EQ(Game().playeraCamera3D->fieldOfView, 90);

    StandAt(Cell(0, 0, 0));
    // Compares the two sets of sounds without regard to order, so the controller may shuffle them.
    EXPECT_TRUE(std::ranges::is_permutation(feet.m_FootstepSounds, feet.normalFootstepSounds));
    EXPECT_EQ(tint.Alpha(), 0);
    EXPECT_EQ(Game().playeraCamera3D->fieldOfView, 85);

    // The sand replaces a block of the ground layer, and the player stands in the cell above it.
    StandAt(Place(Sand, Cell(-2, -1, 0)) + CPosition3::up);
    EXPECT_TRUE(std::ranges::is_permutation(feet.m_FootstepSounds, feet.sandFootstepSounds));
}

TEST_F(Movement, APlayerBelowTheWorldIsPutBackOnTop) {
    StartOnLawn();
    // Keeps x and z and changes only the height, because the player must come back on top of the
    // same column, and without harm.
    Player().transform->SetPosition(WithY(Cell(3, 0, 3).ToVector3(), -2));
    RunFor(1);
    EXPECT_LT(Distance(Feet(), {3, 0, 3}), .1f);
    EXPECT_EQ(Player().Health(), 100);
}

TEST_F(Movement, TheCompassPointsAtTheBed) {
    StartOnLawn();
    const CCompass& compass = *Scene::Find<CCompass>();
    EXPECT_FALSE(compass.bedIcon->IsActive());
    EXPECT_NEAR(compass.strip->uvRect.x, 194.f / 360, 1e-4f);

    Hold(Bed, 1);
    BuildAt(Cell(4, 0, 0));
    const RectTransform& marker = RectTransform::Of(*compass.bedIcon);
    EXPECT_TRUE(compass.bedIcon->IsActive());
    EXPECT_FALSE(compass.flagIcon->IsActive());
    // Building the bed has turned the player towards it, so its marker is in the middle of the
    // strip.
    EXPECT_NEAR(marker.AnchoredPosition().x, 0, 1);
    LookAt(Cell(0, 1, -5));
    // Facing backwards puts the bed 90 degrees to the left. The strip spans a full circle, so that
    // is a quarter of its width, with a minus sign for left.
    EXPECT_NEAR(marker.AnchoredPosition().x, -compass.strip->rectTransform->Width() / 4, 1);
}

}  // namespace
