/*
 * Records which hooks run, and in which order, while objects are built, switched, reparented,
 * destroyed and replaced by another scene. Probes write their object's name and the hook into a
 * trace that the fixture owns, and a test compares the trace with the expected list. Take hands
 * over the trace and empties it, so each comparison covers what happened since the last one. Two
 * small components do the same for moves of transforms, and the last test follows tweens.
 */
#include "engine/tween/tween.h"
#include "support/app_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes each of its hooks into a trace.
class Probe : public Behaviour {
public:
    // The trace comes in as a pointer and is kept as a reference, so it has to outlive the probe,
    // whose last note is written on destruction.
    explicit Probe(Trace* trace) : trace(*trace) {}

    // The empty lambdas let the hooks call these without a check; calling an empty std::function
    // would throw.
    std::function<void()> whenCreated = [] {}, whenUpdated = [] {};

private:
    void Note(const char* hook) { trace.push_back(object->name + " " + hook); }
    void OnCreate() override { Note("create"), whenCreated(); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"), whenUpdated(); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    Trace& trace;
};

class Lifecycle : public Testing::AppTest {
protected:
    Probe& AddProbe(std::string name, Transform* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>(&trace);
    }
    // The trace object itself stays in place, so the references held by living probes remain
    // valid.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Lifecycle, ASceneIsBuiltWholeBeforeItsHooksRunInOrder) {
    size_t seenByFirstHook = 0;
    BuildScene([&] {
        AddProbe("late").order = 1;
        // The callback is set after the probe was added, which works only because the creation
        // hook waits until the scene is built.
        AddProbe("a").whenCreated = [&] { seenByFirstHook = Scene::FindAll<Probe>().size(); };
        AddProbe("off").SetEnabled(false);
        AddProbe("hidden").object->SetActive(false);
        EXPECT_THAT(trace, IsEmpty());
    });
    // A disabled probe is still created, but gets no enable, start or update. One on an inactive
    // object gets nothing, and is not among the three found.
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "off create", "late create", "late enable", "a start",
                                    "late start", "a update", "late update", "a late", "late late"));
    EXPECT_EQ(seenByFirstHook, 3u);

    StopApp();
    // Quitting follows the update order, while the teardown follows the order in which the probes
    // were added. A probe that was not enabled gets no disable, and one that was not created gets
    // no destroy.
    EXPECT_THAT(Take(), ElementsAre("a quit", "off quit", "late quit", "late disable", "late destroy", "a disable",
                                    "a destroy", "off destroy"));
}

TEST_F(Lifecycle, CopiesAndFirstActivationsRunTheCreationHookInsideTheCall) {
    const Template recipe{"Box", [&](SceneObject& root) { root.AddComponent<Probe>(&trace); }};
    Instantiate(recipe);
    EXPECT_THAT(Take(), ElementsAre("Box(Clone) create", "Box(Clone) enable"));

    // The copy exists but stays silent until it is activated; then both hooks run before SetActive
    // returns.
    SceneObject& waiting = InstantiateInactive(recipe);
    EXPECT_THAT(Take(), IsEmpty());
    waiting.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Box(Clone) create", "Box(Clone) enable"));
}

TEST_F(Lifecycle, SwitchingOffAndOnNeitherDoublesNorReordersUpdates) {
    Probe& first = AddProbe("a");
    AddProbe("b");
    RunFrames();
    // With 0 frames the probe goes off and on again before an update, and must not be listed
    // twice. With 2 it has missed updates, and must not come back behind its neighbour or start
    // again.
    for (const int framesOff : {0, 2}) {
        first.SetEnabled(false);
        RunFrames(framesOff);
        first.SetEnabled(true);
        Take();
        RunFrames();
        EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a late", "b late"));
    }
}

TEST_F(Lifecycle, DeadReferencesTestFalseAndUsingOneEndsOnlyThatHook) {
    Ref<Probe> parent = AddProbe("parent");
    Ref<Probe> child = AddProbe("child", parent->transform);
    // Destroy takes effect only with the frame, so the child's reference still holds on the next
    // line.
    parent->object->Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    // Using the dead reference ends this update with one reported error, but the same probe's late
    // hook and the other probe's update still run.
    AddProbe("user").whenUpdated = [&] { child->SetEnabled(true); };
    AddProbe("bystander");
    EXPECT_FALSE(parent || child) << "although their slots are in use again";

    Take();
    RunFrames();
    EXPECT_EQ(TakeErrors("Probe of \"user\""), 1);
    EXPECT_THAT(trace, testing::IsSupersetOf({"user late", "bystander update"}));
}

TEST_F(Lifecycle, ALoadFromInsideAHookWaitsForTheFrameToEndAndSparesKeptObjects) {
    Scene::Register({"Next", [&] { AddProbe("new"); }});
    AddProbe("old").whenUpdated = [] { Scene::Load("Next"); };
    Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Take();
    RunFrames();
    // The old scene finishes its frame before it is torn down. The new one gets as far as its
    // start within the same call, and its first update is left for the next frame.
    EXPECT_THAT(Take(), ElementsAre("old start", "old update", "old late", "old disable", "old destroy", "new create",
                                    "new enable", "new start"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Name(), "Next");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndFollowsTheParentsActivity) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform->SetLocal({1, 2, 3}, Euler(0, 90, 0), Vector3(2));
    Probe& child = AddProbe("child");
    child.transform->SetPosition({5, 2, 3});
    parent.SetActive(false);
    child.transform->SetParent(parent.transform);

    // The child is 4 along x from the parent. Undoing the quarter turn makes that 4 along z, and
    // the scale of 2 halves it.
    EXPECT_THAT(child.transform->LocalPosition(), Testing::IsNear(Vector3(0, 0, 2), 1e-5f));
    EXPECT_THAT(child.transform->Forward(), Testing::IsNear(Axis::forward, 1e-5f));
    EXPECT_FALSE(child.IsActiveAndEnabled());
}

/// Counts the moves that it hears of.
class MoveCounter : public Component {
public:
    // Watching from the constructor means that moves count from the moment the component is added.
    MoveCounter() { WatchTransform(); }
    void OnTransformChanged() override { ++moves; }

    int moves = 0;
};

TEST_F(Lifecycle, MovesReachTheWatchersBelowAndTheWorldPoseFollowsEveryParent) {
    SceneObject &first = SceneObject::Create("first"), &second = SceneObject::Create("second");
    SceneObject& middle = first.AddChild("middle");
    SceneObject& leaf = middle.AddChild("leaf", {0, 0, 1});
    SceneObject& bare = first.AddChild("bare");
    const Ref<MoveCounter> counter = leaf.AddComponent<MoveCounter>();
    // Reading the count also resets it, so each check counts the moves since the previous one.
    const auto moves = [&] { return std::exchange(counter->moves, 0); };

    first.transform->SetLocalPosition({1, 0, 0});
    bare.transform->SetLocalPosition({0, 5, 0});
    // Only the parent's move is heard; the sibling branch does not concern the leaf.
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(leaf.transform->Position(), Vector3(1, 0, 1));

    // Moved twice before anyone looks, and looked at only from below.
    const uint32_t version = leaf.transform->Version();
    EXPECT_EQ(leaf.transform->Version(), version);
    first.transform->SetLocalPosition({2, 0, 0});
    middle.transform->SetLocalPosition({0, 1, 0});
    first.transform->SetLocalPosition({3, 0, 0});
    EXPECT_NE(leaf.transform->Version(), version);
    EXPECT_EQ(leaf.transform->Position(), Vector3(3, 1, 1));
    // Three moves are reported although the pose was not read in between, so notices do not depend
    // on a pose being recomputed.
    EXPECT_EQ(moves(), 3);

    // With false the local pose stays and the world pose changes, which counts as one move. From
    // here on only the second root carries the leaf.
    middle.transform->SetParent(second.transform, false);
    EXPECT_EQ(moves(), 1);
    first.transform->SetLocalPosition({4, 0, 0});
    second.transform->SetLocalPosition({0, 0, 7});
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(leaf.transform->Position(), Vector3(0, 1, 8));
    // This time the world pose is kept, up to rounding, and yet the watcher is told.
    leaf.transform->SetParent(first.transform);
    EXPECT_THAT(leaf.transform->Position(), Testing::IsNear(Vector3(0, 1, 8), 1e-5f));
    EXPECT_EQ(moves(), 1);

    counter->Destroy();
    RunFrames();
    first.transform->SetLocalPosition({5, 0, 0});
    // The new counter must not take over the old one's count, nor hear the branch that the leaf
    // has left.
    leaf.AddComponent<MoveCounter>();
    second.transform->SetLocalPosition({0, 0, 9});
    EXPECT_EQ(counter.Get(), nullptr);
    EXPECT_EQ(leaf.GetComponent<MoveCounter>()->moves, 0);
    first.transform->SetLocalPosition({6, 0, 0});
    EXPECT_EQ(leaf.GetComponent<MoveCounter>()->moves, 1);
}

/// Writes the name of its object into a trace at each move that it hears of.
class MoveWitness : public Component {
public:
    explicit MoveWitness(Trace* trace) : trace(*trace) { WatchTransform(); }
    void OnTransformChanged() override { trace.push_back(object->name); }

    Trace& trace;
};

TEST_F(Lifecycle, MovesReachTheWatchersInTheOrderOfTheHierarchyAsItChanges) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject &a = root.AddChild("a"), &b = root.AddChild("b");
    SceneObject &a1 = a.AddChild("a1"), &b1 = b.AddChild("b1");
    for (SceneObject* watched : {&root, &a1, &b}) watched->AddComponent<MoveWitness>(&trace);
    Vector3 place(0.f);
    const auto moveRoot = [&] {
        // The place grows with each call, so each one is a real move.
        root.transform->SetLocalPosition(place += Axis::right);
        return Take();
    };
    // Parents come before their children, and a whole branch before the next sibling.
    EXPECT_THAT(moveRoot(), ElementsAre("root", "a1", "b"));
    EXPECT_THAT(moveRoot(), ElementsAre("root", "a1", "b"));

    b.transform->SetSiblingIndex(0);
    EXPECT_THAT(moveRoot(), ElementsAre("root", "b", "a1"));
    // Added last, this watcher must still be told before the child below it.
    a.AddComponent<MoveWitness>(&trace);
    EXPECT_THAT(moveRoot(), ElementsAre("root", "b", "a", "a1"));
    b1.AddComponent<MoveWitness>(&trace);
    a.transform->SetLocalPosition(Axis::up);
    EXPECT_THAT(Take(), ElementsAre("a", "a1"));
    EXPECT_THAT(moveRoot(), ElementsAre("root", "b", "b1", "a", "a1"));

    a1.transform->SetParent(b.transform);
    // The change of parent has already told the moved object, so that note is dropped before the
    // next check.
    Take();
    EXPECT_THAT(moveRoot(), ElementsAre("root", "b", "b1", "a1", "a"));
    // One watcher goes with the end of the frame and a whole object at once; neither may leave a
    // gap or a stale entry in the order.
    b1.GetComponent<MoveWitness>()->Destroy();
    a.DestroyNow();
    RunFrames();
    EXPECT_THAT(moveRoot(), ElementsAre("root", "b", "a1"));
}

TEST_F(Lifecycle, TweensOutliveDeactivationAndCancelledOnesNeverComplete) {
    SceneObject& object = SceneObject::Create("mover");
    Tween::MoveLocal(object, {4, 0, 0}, 1).OnComplete([&] { trace.push_back("moved"); });
    const Tween cancelled = Tween::Scale(object, Vector3(3), 1).OnComplete([&] { trace.push_back("scaled"); });
    object.SetActive(false);
    RunFor(.5f);
    // The scale is half way from 1 to 3 here, so it stays at 2 and its completion does not run.
    // The move goes on to its exact end on an inactive object.
    cancelled.Cancel();
    RunFor(.5f);

    EXPECT_EQ(object.transform->Position(), Vector3(4, 0, 0));
    EXPECT_THAT(object.transform->LocalScale(), Testing::IsNear(Vector3(2), 1e-3f));
    EXPECT_THAT(trace, ElementsAre("moved"));
}

}  // namespace
}  // namespace Engine
