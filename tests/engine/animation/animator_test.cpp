/*
 * Tests how an animator poses objects, raises events and changes state, and that sampling a track
 * from a remembered key gives what the full search gives. The fixture builds one controller and
 * one actor; a test sets a trigger or plays a state, runs some frames of 1/16 s, then reads the
 * arm, the event log or the parameters. Play poses at once, so some tests check it with no frame
 * in between. The tests of bare tracks need no app and compare bits, so that even a difference in
 * rounding fails.
 */
#include "engine/animation/animator.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "support/app_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

/// The bits of a vector, which must match where results are to be the same to the last digit.
template <class T>
std::array<std::uint32_t, sizeof(T) / 4> Bits(T value) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to itself when the bits agree. It does
    // not compile for a type whose size is no multiple of four.
    return std::bit_cast<std::array<std::uint32_t, sizeof(T) / 4>>(value);
}

struct EventLog : Component, AnimationEventListener {
    std::vector<std::string> events;
    std::function<void()> reaction;

    void OnAnimationEvent(std::string_view name) override {
        // Logged before the reaction runs, so an event that hides the object is still in the list.
        events.emplace_back(name);
        if (reaction) reaction();
    }
};

struct CountVisits : StateBehaviour {
    // Kept in the behaviour itself, so two animators that shared one would count each other's
    // visits.
    int visits = 0;

    void OnStateEnter(Animator& animator) override { animator.SetInteger("visits", ++visits); }
    void OnStateExit(Animator& animator) override { animator.SetBool("left", true); }
};

/// An arm that rests at y = 1. "Walk" loops it from x = 0 to 4 in a second; "Swing" holds it at z = 2 for a second.
class AnimatorTest : public Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A power of two has no rounding error, so frames add up exactly: four make 0.25 s.
        frameTime = 1.f / 16;

        AnimationClip walk{.loop = true}, swing;
        walk.Position("Arm", {{0.f, {0, 1, 0}}, {1.f, {4, 1, 0}}}, Interpolation::Linear).AddEvent(0.f, "Step");
        // The later event is added first; the log must still show "Hit" before "Done".
        swing.Position("Arm", {{0.f, {0, 1, 2}}}).AddEvent(1.f, "Done").AddEvent(0.5f, "Hit");
        // The first state is the one that runs when nothing has been played. Its clip has no
        // tracks, so the arm goes to its rest.
        controller->AddState("Idle", AnimationClip());
        controller->AddState("Walk", walk).AddBehaviour(CountVisits());
        controller->AddState("Swing", swing).To("Idle").AfterExitTime().Fade(0.f);
        controller->AnyStateTo("Walk").OnTrigger("Walk").Fade(0.f);
        // This fade takes eight frames, while the two transitions above cut over at once.
        controller->states[0].To("Swing").OnTrigger("Swing").Fade(0.5f);

        SceneObject& actor = SceneObject::Create("Actor");
        // The arm stands at its rest before the controller is set. Clips name just "Arm", though
        // it hangs below "Body".
        arm = actor.AddChild("Body").AddChild("Arm", {0, 1, 0}).transform;
        log = actor.AddComponent<EventLog>();
        animator = actor.AddComponent<Animator>();
        animator->SetController(controller);
    }

    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Ref<Animator> animator;
    Ref<Transform> arm;
    Ref<EventLog> log;
};

TEST_F(AnimatorTest, OneShotFadesInRaisesEachEventOnceAndReturnsToRest) {
    animator->SetTrigger("Swing");
    // Four frames are half of the 0.5 s fade, so z is half way from 0 to 2.
    RunFrames(4);
    EXPECT_TRUE(animator->IsInState("Swing"));
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(0, 1, 1), 1e-4f));

    // Another 2.5 s, more than the fade and the clip together, so an event raised twice would
    // show.
    RunFrames(40);
    EXPECT_THAT(log->events, ElementsAre("Hit", "Done"));
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(0, 1, 0), 1e-4f));
}

TEST_F(AnimatorTest, LoopFollowsTheSpeedAndMissesNoCycle) {
    animator->SetTrigger("Walk");
    RunFrames(4);
    // Already in "Walk", the animator uses up the trigger without starting the loop again; a
    // restart at speed 0 would leave x at 0 instead of 1.
    animator->SetTrigger("Walk");
    animator->speed = 0.f;
    RunFrames(4);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 1.f);
    EXPECT_FALSE(animator->GetBool("Walk"));

    animator->speed = 52.f;
    // One frame adds 52 / 16 = 3.25 cycles to the 0.25 already done, which gives 3.5 and x = 2.
    // "Step" is raised at 0, 1, 2 and 3, hence four events.
    RunFrames(1);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 3.5f);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 2.f);
    EXPECT_EQ(log->events.size(), 4u);
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatUsesIt) {
    animator->Play("Walk");
    animator->SetTrigger("Swing");
    // "Walk" has no transition on this trigger, so it stays set. The first frame in "Idle" takes
    // it and clears it.
    RunFrames(5);
    EXPECT_TRUE(animator->IsInState("Walk"));

    animator->Play("Idle");
    RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Swing"));
    EXPECT_FALSE(animator->GetBool("Swing"));
}

TEST_F(AnimatorTest, PlaysFromATimeInUnscaledTimeAndRunsPastTheEnd) {
    float alpha = -1.f;
    AnimationClip open;
    open.Float(
        "", "alpha", [&](SceneObject&, float value) { alpha = value; }, {{0.f, 0.f}, {1.f, 1.f}},
        Interpolation::Linear);
    auto menu = std::make_shared<AnimatorController>();
    menu->AddState("Open", open);
    animator->SetController(menu);
    Time::SetScale(0.f);

    // A start before the clip is taken as 0. As alpha began at -1, the 0 shows that Play sets the
    // value without a frame.
    animator->Play("Open", -3.f);
    EXPECT_EQ(alpha, 0.f);
    animator->Play(Animator::Hash("Open"), 0.75f);
    // With the time scale at 0 these frames add nothing. In unscaled time the next eight add 0.5
    // to 0.75: the time passes 1 while the value stays at the last key.
    RunFrames(8);
    EXPECT_FLOAT_EQ(alpha, 0.75f);

    animator->unscaledTime = true;
    RunFrames(8);
    EXPECT_FLOAT_EQ(alpha, 1.f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.25f);

    animator->Play("Missing");
    EXPECT_EQ(TakeErrors("no state"), 1);
}

TEST_F(AnimatorTest, ATransitionIsTriedAgainEveryFrameUntilItLeadsSomewhere) {
    auto lost = std::make_shared<AnimatorController>();
    lost->AddState("Idle", AnimationClip());
    lost->AnyStateTo("Missing").WhenBool("Lost");
    animator->SetController(lost);
    RunFrames(2);
    animator->SetBool("Lost", true);
    // A bool is not used up as a trigger is, so the condition holds in each of the three frames
    // and each raises an error. The two frames before it was set raise none.
    RunFrames(3);
    EXPECT_EQ(TakeErrors("no state"), 3);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnStateBehaviours) {
    SceneObject& twin = SceneObject::Create("Twin");
    twin.AddChild("Arm");
    Animator& other = twin.AddComponent<Animator>();
    // Shares the controller with the fixture's animator, so a count kept in common would reach 3.
    other.SetController(controller);

    animator->Play("Walk");
    // Playing the current state leaves it and enters it again, hence two visits and "left".
    animator->Play("Walk");
    other.Play("Walk");
    EXPECT_EQ(animator->GetInteger("visits"), 2);
    EXPECT_TRUE(animator->GetBool("left"));
    EXPECT_EQ(other.GetInteger("visits"), 1);
    EXPECT_FALSE(other.GetBool("left"));
}

TEST_F(AnimatorTest, EventThatHidesTheObjectEndsTheClipAndReuseStartsAfresh) {
    log->reaction = [&] { animator->object->SetActive(false); };
    animator->Play("Swing");
    // A frame now covers 32 / 16 = 2 s, past both events. "Hit" hides the object, so "Done" must
    // not follow, yet the arm has taken the clip's pose.
    animator->speed = 32.f;
    RunFrames(3);
    EXPECT_THAT(log->events, ElementsAre("Hit"));
    EXPECT_FLOAT_EQ(arm->LocalPosition().z, 2.f);

    log->events.clear();
    animator->object->SetActive(true);
    // Back in the first state: the arm goes to rest, and the "Done" that was cut off is not made
    // up for.
    RunFrames(1);
    EXPECT_THAT(log->events, IsEmpty());
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(0, 1, 0), 1e-4f));
}

TEST_F(AnimatorTest, AFadeTurnsMovesAndBlendsFloatsFromWhereTheOldStateLeftThem) {
    float glow = -1.f;
    const auto setGlow = [&](SceneObject&, float value) { glow = value; };
    AnimationClip reach, lean;
    reach.Position("Arm", {{0.f, {0, 1, 0}}, {1.f, {2, 3, 4}}}, Interpolation::Linear)
        .Rotation("Arm", {{0.f, {0, 0, 0}}, {1.f, {40, 80, 0}}}, Interpolation::Linear)
        .Float("", "glow", setGlow, {{0.f, 0.f}, {1.f, 1.f}}, Interpolation::Linear);
    lean.Rotation("Arm", {{0.f, {0, -60, 10}}}).Float("", "glow", setGlow, {{0.f, 5.f}});
    auto leaning = std::make_shared<AnimatorController>();
    leaning->AddState("Reach", reach).To("Lean").OnTrigger("Lean").Fade(0.25f);
    leaning->AddState("Lean", lean);
    animator->SetController(leaning);

    // Half a second into "Reach" its tracks are half way: the position is (1, 2, 2) and glow is
    // 0.5, the values that the fade has to start from.
    RunFrames(8);
    const Vector3 fromPosition = arm->LocalPosition();
    const Quaternion fromRotation = arm->LocalRotation(), toRotation = Euler(0, -60, 10);
    EXPECT_THAT(fromPosition, IsNear(Vector3(1, 2, 2), 1e-5f));
    animator->SetTrigger("Lean");
    // Four frames of 1/16 s fade over 0.25 s; the position, which "Lean" lacks, goes back to rest.
    for (const float weight : {0.25f, 0.5f, 0.75f, 1.f, 1.f}) {
        RunFrames(1);
        EXPECT_THAT(arm->LocalPosition(), IsNear(Lerp(fromPosition, Vector3(0, 1, 0), weight), 1e-5f)) << weight;
        // Directions are compared because a quaternion and its negative are the same turn.
        EXPECT_THAT(arm->Forward(), IsNear(Slerp(fromRotation, toRotation, weight) * Axis::forward, 1e-5f)) << weight;
        EXPECT_NEAR(glow, Lerp(0.5f, 5.f, weight), 1e-5f) << weight;
    }
}

TEST_F(AnimatorTest, APoseAtRestPutsBackWhateverMovedItsObjects) {
    // "Still" leaves the arm at rest, where "Move" has keys for it; a float track after the arm reads the arm back in
    // the middle of each pose, and may move it there once.
    Vector3 seenPosition;
    Quaternion seenRotation;
    std::function<void()> duringPose;
    AnimationClip move, still{.loop = true}, other{.loop = true};
    move.Position("Arm", {{0.f, {0, 1, 2}}}).Rotation("Arm", {{0.f, {0, 30, 0}}});
    still.Float("", "probe",
                [&](SceneObject&, float) {
                    // Read before the disturbance runs, so one made during a pose can be seen put
                    // right only in the next frame. That is why each case runs two.
                    seenPosition = arm->LocalPosition();
                    seenRotation = arm->LocalRotation();
                    // The exchange empties the function before the call, so it runs in a single
                    // pose.
                    if (duringPose) std::exchange(duringPose, nullptr)();
                },
                {{0.f, 0.f}});
    other.Position("Arm", {{0.f, {7, 7, 7}}});
    auto resting = std::make_shared<AnimatorController>(), elsewhere = std::make_shared<AnimatorController>();
    resting->AddState("Move", move);
    resting->AddState("Still", still);
    elsewhere->AddState("Other", other);
    animator->SetController(resting);
    animator->Play("Still");
    RunFrames(2);
    // These have to hold before anything is moved, or the cases below would say nothing about the
    // disturbances.
    ASSERT_EQ(Bits(seenPosition), Bits(Vector3(0, 1, 0)));
    ASSERT_EQ(Bits(seenRotation), Bits(noRotation));

    Transform& aside = *SceneObject::Create("Aside").transform;
    aside.SetLocalPosition({3, 0, 0});
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"position",
         [&] {
             arm->SetLocalPosition({5, 5, 5});
         }},
        {"rotation", [&] { arm->SetLocalRotation(Euler(10, 0, 0)); }},
        {"during the pose", [&] { duringPose = [&] {
                                      arm->SetLocalPosition({5, 5, 5});
                                  }; }},
        {"parent", [&] { arm->SetParent(&aside); }},
        // It poses the arm after this one in each frame.
        {"another animator", [&] { arm->Parent()->object->AddComponent<Animator>().SetController(elsewhere); }},
    };
    // The disturbances add up, as nothing is undone between them, so their order matters: by the
    // last one the arm hangs below "Aside", and that is where the second animator is added.
    for (const auto& [name, disturb] : moves) {
        disturb();
        RunFrames(2);
        EXPECT_EQ(Bits(seenPosition), Bits(Vector3(0, 1, 0))) << name;
        EXPECT_EQ(Bits(seenRotation), Bits(noRotation)) << name;
    }
}

TEST(AnimationTrack, ASearchFromAnyKeyFindsWhatTheFullSearchFinds) {
    const AnimationTrack track{
        .keys = {{0.f, {1, 0, 0}}, {0.5f, {3, -2, 0}}, {0.5f, {4, 1, 2}}, {1.f, {-1, 6, 3}}, {2.f, {0, 0, 8}}},
        .interpolation = Interpolation::Smooth};
    const float times[] = {-1.f, 0.f, 0.2f, 0.5f, 0.7f, 1.f, 1.9f, 2.f, 3.f, 0.3f, NAN};
    for (const float time : times) {
        const Vector3 expected = track.Sample(time);
        // Starts go up to 7 for five keys, so an index past the end must be coped with too.
        for (std::size_t start = 0; start <= track.keys.size() + 2; ++start) {
            std::size_t next = start;
            const Vector3 found = track.Sample(time, next);
            EXPECT_EQ(Bits(found), Bits(expected)) << "at " << time << " from key " << start;
            // The index left behind is that of the first key later than the time: 0 before the
            // first key, 3 at 0.5, past both keys there, and 5 for NAN, since no key compares
            // later.
            EXPECT_EQ(next, static_cast<std::size_t>(
                                std::ranges::upper_bound(track.keys, time, {}, &Keyframe<Vector3>::time) -
                                track.keys.begin()));
        }
    }
}

TEST(AnimationTrack, ACursorGivesTheBitsOfTheFullSearchWhereverTheTimeGoes) {
    // Within a span and across, onto keys and the doubled one, back as a loop goes round, out of both ends and back.
    const float times[] = {0.1f, 0.2f, 0.2f, 0.5f, 0.5f,     0.7f,     1.f,       0.3f, -1.f, -1.f, 0.f,
                           2.f,  3.f,  2.f,  1.9f, INFINITY, INFINITY, -INFINITY, NAN,  0.6f, 0.f};
    for (const Interpolation interpolation : {Interpolation::Linear, Interpolation::Smooth}) {
        const AnimationTrack track{
            .keys = {{0.f, {1, 0, 0}}, {0.5f, {3, -2, 0}}, {0.5f, {4, 1, 2}}, {1.f, {-1, 6, 3}}, {2.f, {0, -0.f, 8}}},
            .interpolation = interpolation};
        // One cursor goes through the whole list, so each lookup starts from what the last one
        // left, and the order of the times is part of the test.
        KeyCursor cursor;
        for (const float time : times) {
            const Vector3 found = AnimationTrack::SampleKeys(track.keys, interpolation, time, cursor);
            EXPECT_EQ(Bits(found), Bits(track.Sample(time))) << "at " << time;
        }
    }
}

TEST(AnimationTrack, ACursorOnADenseTrackGivesTheBitsOfTheFullSearchForEveryStride) {
    // Keys closer together than a frame, as baked clips have them, and unevenly spaced: frames pass one key, a few,
    // more than a few, or none, and a loop goes round to the start.
    std::vector<Keyframe<Vector3>> keys;
    for (int i = 0; i < 24; ++i) {
        // Every third key comes 0.007 late, so the gaps are 0.023, 0.03 and 0.037 and the times
        // still rise, as the search needs.
        const float time = static_cast<float>(i) * 0.03f + (i % 3 == 0 ? 0.007f : 0.f);
        keys.push_back({time, {std::sin(time * 7.f), static_cast<float>(i), -time}});
    }
    const AnimationTrack track{.keys = keys};
    for (const float stride : {0.f, 0.02f, 0.035f, 0.07f, 0.13f, 0.2f, 0.31f}) {
        KeyCursor cursor;
        float time = 0.f;
        // The first key is at 0.007 and the last at 0.69, so a run starts before the first, and
        // times wrapped at 0.75 can fall beyond the last. A stride of 0.31 passes about ten keys.
        for (int frame = 0; frame < 40; ++frame, time = std::fmod(time + stride, 0.75f)) {
            const Vector3 found = AnimationTrack::SampleKeys(track.keys, track.interpolation, time, cursor);
            EXPECT_EQ(Bits(found), Bits(track.Sample(time))) << "stride " << stride << " at " << time;
        }
    }
}

TEST_F(AnimatorTest, TurnsFollowTheirKeysThroughHoldsAndCuts) {
    AnimationClip turn{.length = 2.f}, back;
    turn.Rotation("Arm", {{0.f, {0, 0, 0}}, {0.5f, {0, 90, 0}}, {1.5f, {0, 90, 0}}, {2.f, {30, 0, 0}}},
                  Interpolation::Linear);
    back.Rotation("Arm", {{0.f, {0, 45, 0}}});
    auto turning = std::make_shared<AnimatorController>();
    turning->AddState("Turn", turn);
    turning->AddState("Back", back);
    animator->SetController(turning);

    // Frame 28 is 1.75 s, half way from (0, 90, 0) to (30, 0, 0). The angles are blended one by
    // one, which gives (15, 45, 0). Frame 40 is past the end and holds the last key.
    const std::pair<int, Vector3> expected[] = {{4, {0, 45, 0}},   {8, {0, 90, 0}},  {16, {0, 90, 0}}, {24, {0, 90, 0}},
                                                {28, {15, 45, 0}}, {32, {30, 0, 0}}, {40, {30, 0, 0}}};
    int frame = 0;
    for (const auto& [at, angles] : expected) {
        // The exchange returns the previous frame number, so just the difference is run: 4, 4, 8
        // and so on.
        RunFrames(at - std::exchange(frame, at));
        EXPECT_THAT(arm->Forward(), IsNear(Euler(angles) * Axis::forward, 1e-5f)) << "frame " << at;
    }
    animator->Play("Back");
    EXPECT_THAT(arm->Forward(), IsNear(Euler(0, 45, 0) * Axis::forward, 1e-5f));
    animator->Play("Turn", 0.5f);
    EXPECT_THAT(arm->Forward(), IsNear(Euler(0, 90, 0) * Axis::forward, 1e-5f));
}

TEST_F(AnimatorTest, APoseTurnsByTheSameBitsAsEulerAlsoAboutAxesThatStandStill) {
    // Zeros of either sign, and an angle so small that its half turn is zero, beside ordinary turns.
    const Vector3 cases[] = {{0, 0, 0},      {-0.f, 0, 0},      {0, -0.f, 35},  {-0.f, -0.f, -0.f},
                             {90, 0, 0},     {0, -45, 0},       {0, 0, 180},    {1e-43f, 0, -0.f},
                             {720, 0, -0.f}, {12.5f, 270, -90}, {-3e-5f, 0, 0}, {0, 1e-38f, 400}};
    auto turning = std::make_shared<AnimatorController>();
    turning->AddState("Away", AnimationClip().Rotation("Arm", {{0.f, {11, 22, 33}}}));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        turning->AddState(std::to_string(i), AnimationClip().Rotation("Arm", {{0.f, cases[i]}}));
    animator->SetController(turning);
    // The first pose of all, away from where the arm was turned to.
    arm->SetLocalRotation(Euler(5, 6, 7));
    animator->Play("0");
    // Normalising can change the last digit, so the expected value has to go through it as well
    // for the bits to match.
    EXPECT_EQ(Bits(arm->LocalRotation()), Bits(glm::normalize(Euler(cases[0]))));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Turns the arm away before each case, so a case that failed to pose it would show.
        animator->Play("Away");
        animator->Play(std::to_string(i));
        EXPECT_EQ(Bits(arm->LocalRotation()), Bits(glm::normalize(Euler(cases[i])))) << "case " << i;
    }
}

}  // namespace
}  // namespace Engine
