/*
 * Drives the rate prompt, the bonus button and the real-time counter through simulated time, and
 * checks when they end and what they show. Their stamps live in the preferences store, so a test
 * fakes elapsed time by writing a stamp before the component is built. RunFor then advances the
 * frames, and callbacks, label texts or log lines tell whether the end has come.
 */
#include "engine/platform/prefs.h"
#include "framework/ui/hour_bonus_button.h"
#include "scenes/widgets/widgets.h"
#include "support/app_test.h"

namespace KorvoEngine {
namespace {

using namespace Engine;
using namespace Scenes::Widgets;
using namespace std::chrono_literals;

class Countdowns : public Testing::AppTest {
protected:
    template <class T>
    T& Make(std::function<void(T&)> configure) {
        T* made = nullptr;
        // The pointer is set before configure runs, so a component gets its fields while the scene
        // is still being built.
        BuildScene([&] { configure(*(made = &SceneObject::Create("Countdown").AddComponent<T>())); });
        return *made;
    }

    CRateController& MakeRatePrompt(int seconds) {
        return Make<CRateController>([=](auto& rate) { rate.SetRateMenuTime(seconds); });
    }

    CHourBonusButton& MakeBonusButton(Ticks sinceStart) {
        // Has to precede Make, since the button works out its remaining time from this stamp.
        WriteTimestamp("hourButton", WallClockNow() - sinceStart);
        return Make<CHourBonusButton>([](auto& bonus) {
            const auto button = MakeCanvas("Canvas").Button("Bonus", "?", Sized(240, 76));
            button.OnClick(bonus, &CHourBonusButton::ResetClickAction);
            bonus.eventTimeData = "";
            bonus.finalTextId = "Dialog.Yes";
            bonus.thisButton = button;
            bonus.timeText = button.label;
            bonus.scaleAnimation = button.Add<CScaleAnimationComponent>();
            bonus.scaleAnimation->autoActive = false;
        });
    }
};

TEST_F(Countdowns, StampsCountTicksFromTheYearOne) {
    WriteTimestamp("stamp", Timestamp(1s));
    // A tick is 100 ns: 621'355'968'000'000'000 of them lead up to 1970, and one second adds
    // 10'000'000. INT64_MIN sets the top bit beside the count.
    EXPECT_EQ(Prefs::GetString("stamp"), std::to_string(INT64_MIN + 621'355'968'010'000'000));
    EXPECT_EQ(ReadTimestamp("stamp", {}), Timestamp(1s));
    Prefs::SetString("stamp", "yesterday");
    EXPECT_EQ(ReadTimestamp("stamp", Timestamp(5s)), Timestamp(5s));
}

TEST_F(Countdowns, AnIntervalGoesOnAfterARestartAndBeginsAnewOnceItIsOver) {
    WriteTimestamp("CRateControllerRateTime", WallClockNow() - 50min);
    MakeRatePrompt(3600);
    // With the store emptied here, the 600 s expected below (3600 less 50 minutes) must come from
    // a stamp saved during the restart.
    Prefs::DeleteAll();
    RestartApp();
    EXPECT_NEAR(MakeRatePrompt(3600).GetRemainingTime(), 600, 30);

    // The stamp is older than 60 s, so the interval starts over at full length and the callback
    // must not fire.
    auto& shorter = MakeRatePrompt(60);
    shorter.StartTimer([] { FAIL(); });
    EXPECT_EQ(shorter.GetRemainingTime(), 60);
}

TEST_F(Countdowns, TheRatePromptWaitsForItsMenuAndComesSixTimes) {
    int prompts = 0;
    auto& rate = MakeRatePrompt(2);
    ASSERT_TRUE(rate.StartTimer([&] { ++prompts; }));
    RunFor(3);
    // Restarting alone brings no second prompt; that takes a menu action as well.
    rate.RestartTimer();
    RunFor(3);
    EXPECT_EQ(prompts, 1);

    for (int i = 0; i < 8; ++i) {
        rate.OnMenuAction();
        RunFor(2.5f);
    }
    EXPECT_EQ(prompts, 6);
}

TEST_F(Countdowns, OnASlowDeviceTheyEndOnTime) {
    frameTime = .25f;
    int prompts = 0;
    auto& rate = MakeRatePrompt(3);
    ASSERT_TRUE(rate.StartTimer([&] { ++prompts; }));
    RunFor(1.6f);
    EXPECT_EQ(prompts, 0);
    RunFor(1.6f);
    EXPECT_EQ(prompts, 1);
}

TEST_F(Countdowns, ATimeSavedFarAheadCountsFromNow) {
    constexpr auto farAhead = 1000 * 8766h;
    WriteTimestamp("CRateControllerRateTime", WallClockNow() + farAhead);
    WriteTimestamp("gift", WallClockNow() + farAhead);
    int prompts = 0;
    ASSERT_TRUE(MakeRatePrompt(2).StartTimer([&] { ++prompts; }));
    RunFor(2.5f);
    EXPECT_EQ(prompts, 1);

    Make<CRealTimeCounter>([](auto& counter) {
        counter.key = "gift";
        counter.timeToCountdown = 2;
    });
    RunFor(3.5f);
    EXPECT_EQ(CountLogged("countdown finished"), 1);
}

TEST_F(Countdowns, ZeroSecondsLeftIsFinished) {
    // Half a second is left, which is zero in whole seconds, so the button is ready at once and a
    // new timer calls back immediately.
    auto& bonus = MakeBonusButton(3h - 500ms);
    EXPECT_TRUE(bonus.thisButton->Interactable());
    EXPECT_TRUE(bonus.scaleAnimation->ActivatedPulse());
    EXPECT_EQ(UiText("Bonus"), "确定");

    bool due = false;
    bonus.StartEventTimer([&] { due = true; }, false);
    EXPECT_TRUE(due);
    EXPECT_FALSE(bonus.IsRunning());

    TapUi("Bonus");
    EXPECT_FALSE(bonus.thisButton->Interactable());
    EXPECT_EQ(UiText("Bonus"), "03:00:00");
}

TEST_F(Countdowns, TheBonusButtonCountsDownToItsBonus) {
    auto& bonus = MakeBonusButton(3h - 65s - 500ms);
    // 65.5 s are left and the fraction is dropped. After 1.2 s more, 64.3 s would read 00:01:04,
    // of which the short form keeps hours and seconds.
    EXPECT_EQ(UiText("Bonus"), "00:01:05");
    bonus.showMinutes = false;
    RunFor(1.2f);
    EXPECT_EQ(UiText("Bonus"), "0004");
    EXPECT_TRUE(RunUntil([&] { return bonus.thisButton->Interactable(); }, 65));
}

TEST_F(Countdowns, ARealTimeCounterKeepsItsEndOverARestart) {
    // The return type is spelled out because a deduced one would copy the component.
    const auto make = [this](int seconds) -> CRealTimeCounter& {
        return Make<CRealTimeCounter>([=](auto& counter) {
            counter.key = "gift";
            counter.timeToCountdown = seconds;
        });
    };
    make(20);
    RestartApp();
    // The end saved by the first counter, 20 s after its start, wins over the 1000 s given here
    // until ResetTimer is called.
    auto& counter = make(1000);
    RunFor(22);
    EXPECT_EQ(CountLogged("countdown finished"), 1);
    counter.ResetTimer();
    EXPECT_EQ(counter.GetTimeRemaining(), 1000s);
}

}  // namespace
}  // namespace KorvoEngine
