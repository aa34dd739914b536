/*
 * Checks routines, delayed calls and events by the order in which they append to a shared string.
 * The Routine methods wait in various ways and write marks, and the tests start them on a
 * Behaviour and let frames or seconds pass. A mark that is missing matters too, since it shows
 * that a routine died when it had to.
 */
#include "engine/core/event.h"
#include "support/app_test.h"

namespace Engine {
namespace {

class Routines : public Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        host = SceneObject::Create("host").AddComponent<Behaviour>();
    }

    // The strings are taken by value because the coroutine outlives the call: a reference to a
    // temporary argument would dangle after the wait.
    Routine Write(std::string before, float seconds, std::string after) {
        text += before;
        co_await Wait(seconds);
        text += after;
    }

    Routine AwaitBothWays() {
        co_await Write("a", .1f, "b");
        co_await host->StartRoutine(Write("c", .1f, "d"));
        text += "e";
    }

    Routine DeactivateSelf() {
        host->object->SetActive(false);
        text += "finished the step";
        // Making the object active again does not bring the routine back, so the text after the
        // wait is never written.
        host->object->SetActive(true);
        co_await NextFrame();
        text += " and went on";
    }

    Routine MarkFrameEnds(std::string mark, int count) {
        for (int i = 0; i < count; ++i) {
            co_await EndOfFrame();
            text += mark;
        }
    }

    Routine MarkTheNextFrameEnd(std::string mark) {
        co_await NextFrame();
        co_await EndOfFrame();
        text += mark;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine AwaitFailure() {
        co_await Fail();
        text += "unreachable";
    }

    Ref<Behaviour> host;
    std::string text;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndWaitersResumeAsTheChildEnds) {
    const RoutineHandle handle = host->StartRoutine(AwaitBothWays());
    EXPECT_EQ(text, "a");
    RunFrames(5);
    EXPECT_EQ(text, "a");
    // The wait of 0.1 s ends on the sixth frame, and in that same frame the parent goes on and
    // starts the second child, which writes "c".
    RunFrames(1);
    EXPECT_EQ(text, "abc");
    RunFrames(6);
    EXPECT_EQ(text, "abcde");
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(Routines, OneThatDeactivatesItsObjectFinishesItsStepAndDies) {
    host->StartRoutine(DeactivateSelf());
    RunFrames(3);
    EXPECT_EQ(text, "finished the step");
}

TEST_F(Routines, SurviveDisablingButNotDeactivationWhichDelayedCallsDo) {
    host->StartRoutine(Write("", .1f, "routine "));
    host->StartRoutine(Write("", .3f, "killed "));
    host->Invoke(.3f, [&] { text += "call "; });
    host->Invoke(.6f, [&] { text += "destroyed"; });
    host->SetEnabled(false);
    // The first routine ends at 0.1 s while only disabled. Deactivation at 0.2 s kills the routine
    // due at 0.3 s but not the call due then, and destruction at 0.4 s drops the call due at 0.6
    // s.
    RunFor(.2f);
    host->object->SetActive(false);
    RunFor(.2f);
    host->object->DestroyNow();
    RunFor(1);
    EXPECT_EQ(text, "routine call ");
}

TEST_F(Routines, ResumeAtTheEndOfTheFrameWhenAloneInWaitingForIt) {
    // The waits that were stopped, lost their owner or ended leave nothing behind that would hide a later one, which
    // begins in the middle of a frame.
    host->StartRoutine(MarkFrameEnds("x", 1)).Stop();
    const Ref<Behaviour> doomed = SceneObject::Create("doomed").AddComponent<Behaviour>();
    doomed->StartRoutine(MarkFrameEnds("x", 1));
    doomed->object->DestroyNow();
    host->StartRoutine(MarkFrameEnds("a", 2));
    RunFrames(3);
    EXPECT_EQ(text, "aa");
    // This wait for the frame's end begins only after NextFrame has resumed the routine, so it
    // must be served within the frame already under way.
    host->StartRoutine(MarkTheNextFrameEnd("b"));
    RunFrames(1);
    EXPECT_EQ(text, "aab");
}

TEST_F(Routines, AnErrorEndsTheRoutineWithItsCallersOnly) {
    host->StartRoutine(AwaitFailure());
    host->StartRoutine(Write("", .1f, "other"));
    RunFor(.2f);
    // The exception passes from Fail through AwaitFailure and is reported once, not once for each
    // of them.
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_EQ(text, "other");
}

TEST_F(Routines, EventsAllowAddingAndRemovingWhileRaisedAndForgetDeadOwners) {
    Event<> event;
    HandlerId first{}, second{};
    first = event.Add([&] {
        text += "1";
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { text += "4"; });
    });
    second = event.Add([&] { text += "2"; });
    event.Add(host, [&] { text += "3"; });
    // The first raise writes "13": the second handler is removed before its turn, and the one just
    // added waits for the next raise. That one writes "4" alone, since the owner of "3" is gone.
    event.Raise();
    host->object->DestroyNow();
    event.Raise();
    EXPECT_EQ(text, "134");
}

}  // namespace
}  // namespace Engine
