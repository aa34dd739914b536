// Popups that come while the player's fingers are busy.

#include "engine/core/time.h"
#include "fixtures/hands_on_test.h"
#include "shell/menus/menu_managers.h"

namespace {

using namespace Engine;
using namespace Vornhold;

class Interruptions : public Testing::HandsOnTest {
protected:
    /// Lets the help pack's own timer bring it in the next frame.
    static void PackIsDue() {
        CInGameMenuManager& menus = *Game().menuManager;
        menus.packInterval = 90;
        menus.PackTiming = Time::Now() - 91;
    }

    /// A finger that was on its way when the pack came: it lands in the next frame.
    void LandFinger(Vector2 position, int finger = 0) {
        Input::Feed::TouchDown(finger, position);
        MoveFinger(position, finger);
    }

    void PackComes() {
        PackIsDue();
        RunFrames();
        ASSERT_TRUE(IsUiShown("HelpPack"));
    }

    static int Planks() { return Amount(EBlockType::PlankOak); }
};

TEST_F(Interruptions, ATapThatBeganBeforeThePackCameEndsOnWhatItBeganOn) {
    StartOnLawn();
    PressFinger(UiPosition("BottomBar/Backpack"));
    PackComes();
    LiftFinger();
    RunFor(.5f);
    EXPECT_TRUE(IsUiShown("CrossMenu"));
    EXPECT_TRUE(IsUiShown("HelpPack"));
}

TEST_F(Interruptions, OnlyAFingerThatCameDownAfterThePackHadShownPressesIt) {
    StartOnLawn();
    PackComes();
    RunFor(1);
    const Vector2 ok = UiPosition("HelpPack/Ok");
    TapMenu("HelpPack/No");

    // The pack shows, and in the next frame a finger that was already on its way lands where its button comes.
    PackComes();
    LandFinger(ok);
    RunFor(1);
    LiftFinger();
    RunFor(.5f);
    EXPECT_TRUE(IsUiShown("HelpPack"));
    EXPECT_EQ(Planks(), 0);

    TapMenu("HelpPack/Ok");
    EXPECT_GT(Planks(), 0);
}

TEST_F(Interruptions, AHoldAndAWalkThatBeganAsThePackCameGoOnOnceItIsClosed) {
    StartOnLawn();
    Hold(EBlockType::StoneAxe);
    const CPosition3 block = Place(EBlockType::Stones, Cell(0, 1, 2));
    LookAt(block);
    PackComes();
    LandFinger(ScreenCentre());
    RunFor(.5f);
    PressKey(Key::Back);
    RunFor(.5f);
    EXPECT_FALSE(IsUiShown("HelpPack"));
    EXPECT_TRUE(RunUntil([&] { return BlockAt(block) == EBlockType::None; }, 30));
    LiftFinger();

    PackComes();
    const Vector2 stick = UiPosition("Stick");
    LandFinger(stick, 1);
    MoveFinger(stick + Vector2(0, 120), 1);
    RunFor(.5f);
    TapUi("HelpPack/No", 0);
    RunFor(.5f);
    const Vector3 before = Player().transform->Position();
    RunFor(1);
    EXPECT_GT(Distance(Player().transform->Position(), before), 1);
    ReleaseStick();
}

}  // namespace
