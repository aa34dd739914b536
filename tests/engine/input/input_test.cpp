/*
 * Feeds touches and keys and checks what Input reports. NextFingers runs a frame and returns ids
 * and phases in the order Input lists them, so that order is compared too. The ids are Input's
 * own, not the numbers given to the feed.
 */
#include "support/app_test.h"

namespace Engine {
namespace {

using enum TouchPhase;
using Fingers = std::vector<std::pair<int, TouchPhase>>;

class Inputs : public Testing::AppTest {
protected:
    Fingers NextFingers() {
        RunFrames();
        Fingers fingers;
        for (const Touch& touch : Input::Touches()) fingers.emplace_back(touch.id, touch.phase);
        return fingers;
    }
};

TEST_F(Inputs, TapsWithinOneFrameAreSpreadOut) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Feed::TouchDown(5, {1, 1});
        Input::Feed::TouchUp(5, {1, 1});
    }
    // Four events fed in one frame come out one per frame, so neither tap is lost.
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) EXPECT_EQ(NextFingers(), (Fingers{{0, phase}}));
    EXPECT_EQ(NextFingers(), Fingers{});
}

TEST_F(Inputs, IdsAreReusedLowestFirstAndLosingFocusCancelsEverything) {
    PressFinger({10, 10}, 3);
    PressFinger({20, 20}, 4);
    HoldKey(Key::W);
    LiftFinger(3);
    // Finger 3 had id 0 and gave it up, so finger 5 takes 0 while finger 4 keeps 1.
    Input::Feed::TouchDown(5, {30, 30});
    EXPECT_EQ(NextFingers(), (Fingers{{1, Stationary}, {0, Began}}));

    Input::Feed::LoseFocus();
    EXPECT_EQ(NextFingers(), (Fingers{{1, Canceled}, {0, Canceled}}));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(Inputs, KeysActAsAFullStickUnlessTextIsBeingTyped) {
    HoldKey(Key::W);
    HoldKey(Key::Left);
    HoldKey(Key::Space);
    // Left and W together are scaled to length 1, which leaves 0.707 for each axis.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -.707f, .001f);
    EXPECT_TRUE(Input::WasButtonPressed("Jump"));

    Input::SetTyping(true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Input::IsButtonHeld("Jump"));
}

}  // namespace
}  // namespace Engine
