/*
 * Exercises the framework's base pieces, from singletons, object pools and timers to threads,
 * preferences and online settings, each in a freshly started app. Much is checked through the log:
 * messages are matched as literal Czech or English text, so rewording one breaks its test. Some
 * tests restart or stop the app midway to see what survives and in what order things end. Timer
 * tests set the length of a frame and count frames, so their numbers follow from that length.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "framework/core/online_settings.h"
#include "framework/core/pool.h"
#include "framework/core/preferences.h"
#include "framework/core/thread_controller.h"
#include "framework/core/timer.h"
#include "framework/core/utils.h"
#include "framework/core/version_asset.h"
#include "support/app_test.h"

namespace KorvoEngine {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Timers = CTimerExtensionsForComponent;

class Core : public Testing::AppTest {
protected:
    template <class T>
    T& Make(std::string name = "Object") {
        return SceneObject::Create(std::move(name)).AddComponent<T>();
    }
};

TEST_F(Core, AnAccessorLooksAgainUntilItFindsAndThenNeverAgain) {
    auto& behaviour = Make<CExtendedBehaviour>("Sign");
    EXPECT_FALSE(behaviour.image());
    EXPECT_FALSE(behaviour.text());
    // The count covers the whole log and takes nothing out, which is why the same message is still
    // counted as 1 at the end.
    EXPECT_EQ(CountLogged("Na objektu Sign není poažadovaná komponenta Image"), 1);
    EXPECT_EQ(CountLogged("Na objektu 'Sign' není poažadovaná komponenta 'Text'"), 1);

    auto& image = behaviour.object->AddComponent<Image>();
    EXPECT_EQ(behaviour.image(), &image);
    // The accessor has found its image once and does not search again: the replacement added below
    // stays unseen, and no second message appears.
    image.Destroy();
    RunFrames();
    behaviour.object->AddComponent<Image>();
    EXPECT_FALSE(behaviour.image());
    EXPECT_EQ(CountLogged("komponenta Image"), 1);
}

template <class T>
struct Counted : CSingleton<T> {
    int inits = 0;
    void Init() override { ++inits; }
};
struct PerScene : Counted<PerScene> {};
struct Lasting : Counted<Lasting> {
    // The path is the key under which a test registers the template, and the last list names the
    // scene in which no instance may be made.
    static CSingletonAttribute Attribute() { return {"Singletons/Lasting", true, {}, {"Banned"}}; }
};

TEST_F(Core, ASceneSingletonKeepsTheFirstAndEndsWithItsScene) {
    BuildScene([this] {
        Make<PerScene>("First");
        Make<PerScene>("Second");
    });
    // Of the two placed copies the second gives way, with one message and without a second Init.
    EXPECT_EQ(PerScene::Instance()->object->name, "First");
    EXPECT_EQ(PerScene::Instance()->inits, 1);
    EXPECT_EQ(Scene::FindAll<PerScene>().size(), 1u);
    EXPECT_EQ(CountLogged("more than one instance"), 1);

    BuildScene([] {});
    // Must be asked before Instance(), which makes a new object when there is none, as the next
    // line shows.
    EXPECT_TRUE(PerScene::IsNull());
    EXPECT_EQ(PerScene::Instance()->object->name, "#(S) PerScene");

    // After quitting, Instance() returns null and no longer creates anything.
    App::Quit();
    EXPECT_FALSE(CTimer::Instance());
}

TEST_F(Core, APersistentSingletonComesFromItsTemplateAndOutlivesPlacedCopies) {
    Resources::Register("Singletons/Lasting", Template{"Lasting", [](SceneObject& root) {
                                                           root.AddComponent<Lasting>();
                                                           root.AddChild("Part");
                                                       }});
    const Ref<Lasting> first = Lasting::Instance();
    // The child proves that the object came from the template and not from a bare component.
    EXPECT_TRUE(Scene::FindObject("#(SP) Lasting/Part"));

    BuildScene([this] { Make<Lasting>(); });
    // The placed copy yields to the older instance, which is not initialised again.
    EXPECT_EQ(Lasting::Instance().Get(), first.Get());
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(Scene::FindAll<Lasting>().size(), 1u);
}

TEST_F(Core, ASingletonIsNotMadeWithoutItsTemplateNorInABannedScene) {
    // No template is registered yet, so the path in the attribute leads nowhere.
    EXPECT_THROW(Lasting::Instance(), std::runtime_error);

    RestartApp();
    Scene::Register({"Banned", [] {}});
    LoadScene("Banned");
    EXPECT_FALSE(Lasting::Instance());
    // Refused again, but only the first refusal is logged.
    EXPECT_FALSE(Lasting::Instance());
    EXPECT_EQ(TakeErrors("zabanované scéně"), 1);
}

TEST_F(Core, VersionsCompareByMajorAndMinor) {
    const auto own = CVersionAsset::GetVersionArray(App::Version());
    // Ten minors above the running version count as new. A higher third number does not, nor does
    // a high minor under a lower major, nor a text without a minor.
    EXPECT_TRUE(CVersionAsset::IsThereANewVersion(fmt::format("{}.{}", own[0], own[1] + 10)));
    EXPECT_FALSE(CVersionAsset::IsThereANewVersion(fmt::format("{}.{}.99", own[0], own[1])));
    EXPECT_FALSE(CVersionAsset::IsThereANewVersion(fmt::format("{}.99", own[0] - 1)));
    EXPECT_FALSE(CVersionAsset::IsThereANewVersion("99"));
    // A part that is not a number counts as 0.
    EXPECT_THAT(CVersionAsset::GetVersionArray("1.a.3"), ElementsAre(1, 0, 3));
    ASSERT_TRUE(CVersionAsset::Instance());
    EXPECT_THAT(CVersionAsset::Instance()->GetFullVersion(), testing::MatchesRegex("[0-9.]+ \\([1-9][0-9]*\\)"));
}

TEST_F(Core, SmallHelpers) {
    HashQueue<char> queue;
    // The second 'a' is dropped because one is already waiting. Once taken out, 'a' may be queued
    // again, behind 'b'.
    for (const char item : {'a', 'b', 'a'}) queue.Enqueue(item);
    EXPECT_EQ(queue.Dequeue(), 'a');
    queue.Enqueue('a');
    EXPECT_EQ(queue.Dequeue(), 'b');
    EXPECT_EQ(queue.Dequeue(), 'a');
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);

    const Tuple<int, int> pair{1, 2};
    // Pins the exact hash, so any change to how the parts are combined shows here.
    EXPECT_EQ(pair.GetHashCode(), 9018);
    EXPECT_EQ(pair.ToString(), "Tuple(1, 2)");

    // The factory's exception comes out only once; after that the value is the default 0, and the
    // factory is not tried again.
    CLazy<int> failing([]() -> int { throw std::runtime_error("once"); });
    EXPECT_THROW(failing.Value(), std::runtime_error);
    EXPECT_EQ(failing.Value(), 0);

    EXPECT_EQ(CExtensionForCollections::RandomValue(std::map<int, char>{{1, 'x'}}), 'x');
    // The bounds are indices and the upper one is excluded: from 2 up to 3 leaves only the third
    // element.
    EXPECT_EQ(CExtensionForCollections::RandomValue(std::vector{1, 2, 3}, 2, 3), 3);
    EXPECT_THROW(CExtensionForCollections::RandomValue(std::vector<int>{}), std::invalid_argument);
    // Null adds nothing, and an array is written out element by element.
    EXPECT_EQ(CStringBuilder::Instance().ToString(1, nullptr, "a", std::array{2, 3}), "1a23");
    // Height is ignored: the sides 3 and 4 give 5.
    EXPECT_EQ(CVector3::Distance2D({0, 5, 0}, {3, -7, 4}), 5);
}

TEST_F(Core, WorkHopsBetweenTheThreadsOnlyWhenItMust) {
    auto& threads = Make<CThreadController>();
    // There is no worker to take the task before the thread has been started.
    EXPECT_THROW(threads.InvokeAsync([] {}), std::logic_error);
    threads.StartAsyncThread();

    std::vector<std::string> steps;
    const auto note = [&](std::string step) { steps.push_back(step + (threads.InMainThread() ? " main" : " worker")); };
    // Called on the main thread, this runs at once and is not queued.
    threads.InvokeMain([&] { note("direct"); });
    threads.InvokeAsync([&] {
        threads.InvokeMain([&] { note("answer"); });
        // Already on the worker, so it runs in place and comes before "task". The call to the main
        // thread above has to wait for a frame.
        threads.InvokeAsync(note, "nested");
        note("task");
    });
    // Both threads write to the same plain vector, so it may be read only when the worker is done.
    threads.WaitForAsyncTasks();
    EXPECT_THAT(steps, ElementsAre("direct main", "nested worker", "task worker"));
    RunFrames();
    EXPECT_EQ(steps.back(), "answer main");
}

TEST_F(Core, QuittingFinishesTheWorkersQueueBeforeAnythingIsDestroyed) {
    struct Witness : Behaviour {
        std::function<void()> destroyed;
        void OnDestroy() override { destroyed(); }
    };
    // Raised on the worker and read on the main thread, hence atomic.
    std::atomic<int> saved = 0;
    int savedAtTeardown = 0;
    // Needs to be set before teardown, since calling an empty std::function throws.
    Make<Witness>().destroyed = [&] { savedAtTeardown = saved; };
    auto& threads = Make<CThreadController>().StartAsyncThread();
    for (int i = 0; i < 20; ++i) {
        threads.InvokeAsync([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++saved;
        });
    }
    // Twenty tasks of at least 2 milliseconds are mostly still queued here. The count taken in
    // OnDestroy shows that they were finished first.
    StopApp();
    EXPECT_EQ(savedAtTeardown, 20);
}

struct PoolId : CPoolIdBase {
    int id = 0;
    CPoolControllerBase* controller = nullptr;

    int GetId() const override { return id; }
    CPoolControllerBase* GetPoolController() override { return controller; }
};

struct Diary : Behaviour, IPoolable {
    std::string events;

    void Init() override { events += "init "; }
    void OnGetFromPool() override { events += "get "; }
    void OnReturToPool() override { events += "return "; }
};

class Pools : public Core {
protected:
    CPoolControllerBase pools;

    Template Spark(int id, int size) {
        // Copies the id and size but points to the fixture's controller, so a template must not
        // outlive the fixture.
        return {"Spark", [=, this](SceneObject& root) {
                    auto& poolId = root.AddComponent<PoolId>();
                    poolId.id = id;
                    poolId.poolSize = size;
                    poolId.controller = &pools;
                    root.AddComponent<CDestroyAfterTime>();
                    // Inactive from the start, so the pool's calls must reach inactive children
                    // too.
                    root.AddChild("Hidden").AddComponent<Diary>().object->SetActive(false);
                }};
    }
};

TEST_F(Pools, GrowInStepsAndHandOutTheLongestFreeCopy) {
    // The template asks for a size of 0, and the pool starts with 3 copies.
    CResourcesPool pool(Spark(7, 0), 3, nullptr);
    EXPECT_EQ(pool.ParentObject()->object->name, "7");
    EXPECT_EQ(pool.ParentObject()->ChildCount(), 3);

    auto* first = pool.Get(true);
    EXPECT_EQ(first->object->name, "Spark(Clone)0");
    pool.Return(first);
    // Returning a copy twice must queue it only once, or the fourth Get below would hand it out
    // again.
    pool.Return(first);
    EXPECT_FALSE(first->object->IsActive());
    EXPECT_NE(pool.Get(false), first);
    EXPECT_NE(pool.Get(false), first);
    // The two copies that were free for longer come first. The next Get finds none left and adds
    // three more, making 6.
    EXPECT_EQ(pool.Get(false), first);
    EXPECT_NE(pool.Get(false), first);
    EXPECT_EQ(pool.AllObjects().size(), 6u);
}

TEST_F(Pools, ACopyReturnsItselfWhenItsTimeIsUp) {
    pools.templates = {Spark(1, 0)};
    pools.Init();
    // The copy's time runs from when it is handed out; this second in the pool must not shorten
    // it.
    RunFor(1);
    auto* spark = pools.Get<PoolId>(1, true);
    // 2.9 seconds are still within its time, 3.1 are not.
    RunFor(2.9f);
    EXPECT_TRUE(spark->IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(spark->IsActive());
    EXPECT_EQ(pools.Get<PoolId>(1, true), spark);
    EXPECT_EQ(spark->object->GetComponentInChildren<Diary>(true)->events, "init get return get ");
}

TEST_F(Pools, RefuseWhatTheyDoNotKnow) {
    pools.templates = {{"Bare", [](SceneObject&) {}}, Spark(0, 1), Spark(1, 1), Spark(1, 1)};
    // A template without a pool id and one with id 0 are logged and passed over; the run gets as
    // far as the repeated id 1.
    EXPECT_THROW(pools.Init(), std::invalid_argument);
    EXPECT_FALSE(pools.Get(2, true));
    // The pool with id 1 exists in spite of the exception, but its copies have no Image to return.
    EXPECT_FALSE(pools.Get<Image>(1, false));
    for (const char* error : {"Prefab Bare", "je id 0", "Duplicitní klíč", "Identifikátor '2'", "Engine::Image"}) {
        EXPECT_EQ(TakeErrors(error), 1) << error;
    }

    SceneObject& stranger = Instantiate(Spark(9, 1));
    // No pool has the id 9, so the object is left as it is, still active.
    pools.Return(stranger, true);
    EXPECT_TRUE(stranger.IsActive());
}

TEST_F(Core, TimersCountTheFrameOfTheirStartAndEndWithTheirObject) {
    // A sixteenth is exact in binary, so four frames add up to exactly .25.
    frameTime = 0.0625f;
    auto& owner = Make<Behaviour>();
    RunFrames();
    int once = 0, repeated = 0;
    // A delay of 0 fires within the call itself, before any frame.
    Timers::Timer(
        owner, [&] { ++once; }, 0, true);
    EXPECT_EQ(once, 1);

    Timers::Timer(
        owner, [&] { ++once; }, 0.25f, true);
    Timers::Timer(
        owner, [&] { ++repeated; }, 0.25f, 0.125f, true);
    RunFrames(3);
    EXPECT_EQ(once + repeated, 1);
    RunFrames();
    EXPECT_EQ(once, 2);
    // Nine frames in all: the repeating timer fires in the 4th and then every second frame, the
    // 6th and the 8th.
    RunFrames(2 + 3);
    EXPECT_EQ(repeated, 3);

    // Switching the object off ends its timers for good; switching it on does not bring them back.
    owner.object->SetActive(false);
    owner.object->SetActive(true);
    RunFor(1);
    EXPECT_EQ(repeated, 3);
}

TEST_F(Core, OnlyRealTimeGoesOnWhileGameTimeStands) {
    Time::SetScale(0);
    auto& owner = Make<Behaviour>();
    const Ref<CTimer> clock = CTimer::Instance();
    RunFrames();
    // The clock's first frame reports nothing, later ones the real frame time in spite of the
    // scale of 0.
    EXPECT_EQ(clock->DeltaTime(), 0);

    std::string fired;
    Timers::Timer(
        owner, [&] { fired += "game"; }, 0.1f, true);
    Timers::Timer(
        owner, [&] { fired += "real"; }, 0.1f, false);
    Timers::StopTimer(owner, Timers::Timer(
                                 owner, [&] { fired += "stopped"; }, 0.1f, false));
    RunFor(0.5f);
    EXPECT_EQ(fired, "real");
    EXPECT_NEAR(clock->DeltaTime(), frameTime, 1e-5f);
}

TEST_F(Core, OnSlowFramesOnlyGameTimeIsHeldBack) {
    frameTime = .25f;
    auto& owner = Make<Behaviour>();
    RunFrames();
    std::string fired;
    Timers::Timer(
        owner, [&] { fired += "real "; }, 1, false);
    Timers::Timer(
        owner, [&] { fired += "game "; }, 1, true);
    // Four frames are one real second. Game time grows by the capped delta only and falls short of
    // it, catching up within ten frames.
    RunFrames(4);
    EXPECT_EQ(fired, "real ");
    EXPECT_EQ(Time::UnscaledDelta(), .25f);
    EXPECT_EQ(Time::Delta(), Time::longestFrame);
    RunFrames(6);
    EXPECT_EQ(fired, "real game ");
}

TEST_F(Core, BooleanPreferencesAreTheIntegerOne) {
    CPreferences::SetBool("on", true);
    CPreferences::SetInt("two", 2);
    EXPECT_EQ(Prefs::GetInt("on"), 1);
    // Only 1 reads as true. The default of true does not apply, because a value is stored.
    EXPECT_FALSE(CPreferences::GetBool("two", true));
    EXPECT_TRUE(CPreferences::GetBool("missing", true));
}

TEST_F(Core, OnlineSettingsSurviveARestartAndAnyText) {
    // Settings are converted when asked for: a comma may group digits, case and outer spaces do
    // not matter in a truth value, and a number with a fraction is no integer.
    COnlineSettings::Instance()->SaveSettings(R"({"time": "1,002.5", "ads": " TRUE ", "count": 3, "list": [1]})");
    // Forces the values to come from the preferences and not from the old instance.
    RestartApp();
    const Ref<COnlineSettings> online = COnlineSettings::Instance();
    EXPECT_EQ(online->FloatSetting("time"), 1002.5f);
    EXPECT_EQ(online->IntSetting("time"), std::nullopt);
    EXPECT_EQ(online->BoolSetting("ads"), true);
    EXPECT_EQ(online->IntSetting("count"), 3);
    EXPECT_EQ(online->StringSetting("list"), std::nullopt);
    EXPECT_EQ(online->Settings<nlohmann::json>()->at("count"), 3);

    // Text that is no JSON object is stored unchanged, and the settings read before are gone.
    for (const char* text : {"[1,2]", "{broken", ""}) {
        online->SaveSettings(text);
        EXPECT_EQ(online->IntSetting("count"), std::nullopt);
        EXPECT_EQ(Prefs::GetString("onlineSettingsJson", "unset"), text);
    }
}

}  // namespace
}  // namespace KorvoEngine
