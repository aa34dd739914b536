/*
 * Plays short generated clips through a sound manager that outlives scene loads, and checks which
 * clips sound, on which source and how loud. Small subclasses supply the ids and find the manager
 * in the scene, so no test has to pass it around. Categories, clip ids and curve ids have to agree
 * between these subclasses and the calls. Checks of playing clips depend on timing, as every
 * generated clip lasts half a second.
 */
#include "framework/audio/audio_handle_base.h"
#include "scenes/common/menus.h"
#include "support/app_test.h"
#include "support/playing_clips.h"

namespace KorvoEngine::Audio {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::SceneObject;
using testing::ElementsAre;

// Adds the manager lookup to different bases and inherits their constructors, which the handle
// needs for its arguments. The lookup happens on each call and is dereferenced at once, so a
// manager must exist by then.
template <class Base>
struct Managed : Base {
    using Base::Base;
    CSoundManagerBase& GetManager() const override { return *Engine::Scene::Find<CSoundManagerBase>(); }
};

struct Sound : Managed<CAudioClipBase> {
    int GetId() const override { return 2; }
    int GetCategory() const override { return 1; }
    // Has to equal the id of CurveId, through which the source gets its custom rolloff.
    int GetCustomCurveId() const override { return 5; }
};

struct Music : CAudioMusicClipBase {
    int GetMusicId() const override { return 1; }
};

struct CurveId : CCustomAudioCurveIdBase {
    int GetCurveId() const override { return 5; }
};

struct UiSound : CUISoundBase {
    CSoundManagerBase& GetSoundManager() const override { return *Engine::Scene::Find<CSoundManagerBase>(); }
};

/// An asset of variants that last half a second each.
template <class Asset>
std::shared_ptr<Asset> AssetOf(std::initializer_list<const char*> names) {
    auto asset = std::make_shared<Asset>();
    for (const char* name : names) {
        // 4000 samples in one channel at 8000 per second make .5 seconds.
        asset->clips.push_back(std::make_shared<AudioClip>(name, std::vector<int16_t>(4000, 999), 1, 8000));
    }
    return asset;
}

class Sounds : public Testing::AppTest {
protected:
    CSoundManagerBase* manager = nullptr;

    // The root is kept across scenes so that music can go on through a load. Mixer, music and
    // curves are filled in before Init is called.
    void SetUp() override {
        AppTest::SetUp();
        SceneObject& root = SceneObject::Create("Root");
        root.KeepAcrossScenes();
        manager = &root.AddComponent<CSoundManagerBase>();
        manager->mixer = std::make_shared<Engine::AudioMixer>();
        manager->musicGroup = manager->mixer->AddGroup("Music");
        manager->musicClips = {AssetOf<Music>({"a", "b"})};
        SceneObject& curve = root.AddChild("Curve");
        // Falls from full volume to nothing at .1, a length by which the test recognises this
        // curve on a source.
        curve.AddComponent<AudioSource>().customRolloff = {{0, 1}, {0.1f, 0}};
        manager->customCurves = {curve.AddComponent<CurveId>()};
        manager->Init(*manager);
    }
};

TEST_F(Sounds, AHandleOverlapsSoundsAndReusesIdleSources) {
    const auto first = AssetOf<Sound>({"first"});
    first->volume = {0.4f, 0.6f};
    first->pitch = {1, 1};
    BuildScene([&] {
        auto& observer = SceneObject::Create("Clips").AddComponent<Managed<CAudioObserverBase>>();
        // Both assets answer to category 1 and id 2; the one listed first is used.
        observer.clips = {first, AssetOf<Sound>({"same id"})};
    });
    Managed<CAudioHandleBase> handle(SceneObject::Create("Creature"), 1);

    AudioSource& source = handle.PlaySound(1, 2, false, false);
    // The first sound still plays, so this one gets another source, and its given pitch replaces
    // the asset's 1.
    EXPECT_EQ(handle.PlaySound(1, 2, false, true, 1.5f).pitch, 1.5f);
    EXPECT_THAT(Testing::PlayingClips(), ElementsAre("first", "first"));
    // The volume is drawn from the range .4 to .6, hence the wide tolerance.
    EXPECT_NEAR(source.volume, 0.5f, 0.1f);
    EXPECT_EQ(source.spatialBlend, 1);
    EXPECT_EQ(source.customRolloff.Duration(), 0.1f);

    // Long enough for both clips to end, after which the idle source is switched off and can be
    // handed out again.
    RunFor(1.2f);
    EXPECT_FALSE(source.IsEnabled());
    EXPECT_EQ(&handle.PlaySound(1, 2, false, false), &source);
    EXPECT_TRUE(source.IsPlaying());

    // An unknown id or category still yields a source, only a silent one, and logs one error.
    EXPECT_FALSE(handle.PlaySound(1, 3, false, false).IsPlaying());
    EXPECT_FALSE(handle.PlaySound(4, 2, false, false).IsPlaying());
    EXPECT_EQ(TakeErrors("id clipu 3") + TakeErrors("kategorie 4"), 2);
}

TEST_F(Sounds, MusicGoesOnClipAfterClipThroughPausesAndSceneLoads) {
    manager->PlayMusic(1);
    manager->PauseAllSounds();
    // There is no music with id 0. The request fails with an error and leaves the running music
    // alone.
    manager->PlayMusic(0);
    EXPECT_EQ(TakeErrors("přehrát muziku"), 1);
    BuildScene([] {});
    // Shifts the checks away from the clip changes: they are .5 seconds apart, just like the
    // clips, so each falls inside one.
    RunFor(0.2f);
    for (const char* clip : {"b", "a", "b"}) {
        EXPECT_THAT(Testing::PlayingClips(), ElementsAre(clip));
        RunFor(0.5f);
    }
    manager->StopMusic();
    RunFor(1);
    EXPECT_THAT(Testing::PlayingClips(), testing::IsEmpty());
}

TEST_F(Sounds, VolumesAreKeptInDecibels) {
    // Half is 20 * log10(.5) = -6.02. Zero has no logarithm and is held at -80, which converts
    // back to .0001, within the tolerance.
    for (const auto& [linear, decibels] : {std::pair(1.f, 0.f), {0.5f, -6.02f}, {0.f, -80.f}}) {
        manager->SetVolume("Music", linear);
        EXPECT_NEAR(manager->GetVolume("Music"), decibels, 0.01f);
        EXPECT_NEAR(CSoundManagerBase::DecibelsToLinear(decibels), linear, 0.001f);
    }
}

TEST_F(Sounds, ButtonsClickAndRefuseEvenDuringAPause) {
    using namespace Scenes::Widgets;
    ButtonWidget button;
    BuildScene([&] { button = MakeCanvas("Canvas", Scenes::GameHooks<UiSound>()).Button("Go", "Go", Sized(200, 76)); });
    // Switches the button off by its own first click, so that the second tap meets a refusal.
    button.OnClick([&] { button->SetInteractable(false); });
    manager->PauseAllSounds();
    TapUi("Go");
    EXPECT_THAT(Testing::PlayingClips(), testing::Contains("Sounds/UI/Click"));
    // The click has to run out first, or it could still be heard beside the error sound.
    RunFor(1);
    EXPECT_THAT(Testing::PlayingClips(), testing::IsEmpty());

    TapAt(UiPosition("Go"));
    EXPECT_THAT(Testing::PlayingClips(), testing::Contains("Sounds/UI/Error"));
}

}  // namespace
}  // namespace KorvoEngine::Audio
