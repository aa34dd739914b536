/*
 * Renders the mix by hand and measures its peaks to check volumes, pausing and placement in space.
 * PlayTone starts a mono tone, and Loudness runs frames and then renders, so a test changes a
 * setting and reads Loudness again. A reading also uses up a little of a tone that is playing.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "support/app_test.h"

namespace Engine {
namespace {

class Sound : public Testing::AppTest {
protected:
    /// Plays one second of a tone.
    AudioSource& PlayTone() {
        std::vector<int16_t> samples(44100);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(12000 * std::sin(i * .06));
        auto& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = std::make_shared<AudioClip>("tone", std::move(samples), 1, 44100);
        source.Play();
        return source;
    }

    /// The peaks of the left and the right channel, once the latest changes have faded in.
    Vector2 Loudness() {
        RunFrames();
        // The first 0.05 s are thrown away so that a volume still on its way to its new value does
        // not count as a peak.
        Audio::RenderMix(.05f);
        Vector2 peaks{};
        const std::vector<float> mix = Audio::RenderMix(.02f);
        for (size_t i = 0; i < mix.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
        return peaks;
    }
};

TEST_F(Sound, VolumesAndTheListenerPauseActOnTheMix) {
    AudioSource& source = PlayTone();
    const float full = Loudness().x;
    EXPECT_GT(full, .1f);

    AudioMixer mixer;
    source.group = mixer.AddGroup("Effects", mixer.AddGroup("Master"));
    mixer.SetDecibels("Master", -6.02f);
    Audio::SetListenerVolume(.5f);
    // -6.02 dB halves the amplitude, and the listener volume of 0.5 halves it again.
    EXPECT_NEAR(Loudness().x, full / 4, .005f);

    Audio::SetListenerPaused(true);
    EXPECT_LT(Loudness().x, .001f);
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying()) << "a held sound does not run out";
    source.ignoreListenerPause = true;
    EXPECT_NEAR(Loudness().x, full / 4, .005f);
    RunFor(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    SceneObject::Create("ears").AddComponent<AudioListener>().transform->SetEulerAngles({0, 90, 0});
    AudioSource& source = PlayTone();
    source.spatialBlend = 1;
    // Turned to face +x in left-handed space, the ears have -z on their right.
    source.transform->SetPosition({0, 0, -1});
    const Vector2 near = Loudness();
    EXPECT_GT(near.y, 2 * near.x);

    source.transform->SetPosition({0, 0, -4});
    // Four times the distance gives a quarter of the amplitude.
    EXPECT_NEAR(Loudness().y, near.y / 4, .005f);
}

}  // namespace
}  // namespace Engine
