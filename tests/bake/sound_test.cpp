/*
 * Bakes short sound scripts to WAV and measures the samples: loudness, the strength of single
 * frequencies, length and the joins at both ends. BakeMono decodes the sound named S, and
 * Amplitude then tells whether a note is heard at a given time. Two tests compare whole files or
 * error messages instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>

#include "bake/sound/signal.h"
#include "bake/sound/sound_format.h"
#include "bake_text.h"

namespace Bake::Sounds {
namespace {

Samples BakeMono(const std::string& text) {
    // The samples, 16 bits each, follow directly after a header of this size.
    constexpr size_t headerSize = 44;
    const std::string wav = BakeText(BakeSounds, "a.sound", text).at("S.wav");
    std::vector<std::int16_t> pcm((wav.size() - headerSize) / 2);
    std::memcpy(pcm.data(), wav.data() + headerSize, pcm.size() * 2);
    Samples samples;
    for (const std::int16_t value : pcm) samples.push_back(value / 32767.f);
    return samples;
}

/// The amplitude of one frequency in the fifth of a second after `start`.
double Amplitude(const Samples& samples, double hertz, float start) {
    const size_t count = SampleCount(0.2f);
    // One term of a Fourier transform: the samples are multiplied by a turning unit vector, and
    // only a tone near that frequency adds up. Doubling the mean gives a sine's peak value. The
    // samples must last 0.2 seconds beyond the start, or at() throws.
    std::complex<double> sum;
    for (size_t i = 0; i < count; ++i)
        sum +=
            std::polar(1.0, 2 * std::numbers::pi * hertz * i / sampleRate) * double(samples.at(SampleCount(start) + i));
    return 2 * std::abs(sum) / count;
}

TEST(SoundFormat, EverySourceIsInTuneAndAtTheGivenLevel) {
    for (const std::string source : {"sine", "triangle", "saw", "square", "pluck", "bell", "voice"}) {
        const Samples samples = BakeMono("sound S level=-20\n  " + source + " 700 0.5 gain=9");
        // -20 dB is a factor of 0.1, and the gain of 9 must not change it.
        EXPECT_NEAR(Loudness(samples, 0.1f), 0.1f, 0.003f) << source;
        EXPECT_GT(Amplitude(samples, 700, 0.f), 0.06) << source;
        // Both ends are close to silence, so that playing the sound makes no click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f) << source;
    }
}

TEST(SoundFormat, TuneFollowsItsChordsAndRingsOnAcrossTheSeam) {
    const Samples samples = BakeMono(R"(
instrument Tone
  sine f hold+0.25 attack=0.02
sound S tempo=120 beats=2
  chords Am C
  play Tone octave=5
    1 2
)");
    ASSERT_EQ(samples.size(), SampleCount(2.f));
    const double expected[] = {440.0, 523.25, 523.25, 659.26};
    for (int beat = 0; beat < 4; ++beat)
        EXPECT_GT(Amplitude(samples, expected[beat], 0.28f + 0.5f * beat), 0.08) << beat;
    // The last note rings for 0.25 seconds past the end, which must be heard at the beginning.
    EXPECT_GT(Amplitude(samples, 659.26, 0.f), 0.08);
    // The first sample must continue the straight line through the last two, so the loop has no
    // jump.
    EXPECT_NEAR(samples[0], 2 * samples.back() - samples[samples.size() - 2], 0.01f);
}

TEST(SoundFormat, VariantsDifferButBakeTheSameEachTime) {
    const std::string text = "sound Step variants=2\n  noise 0.1";
    const Files files = BakeText(BakeSounds, "Steps/a.sound", text);
    EXPECT_NE(files.at("Steps/Step1.wav"), files.at("Steps/Step2.wav"));
    EXPECT_EQ(files, BakeText(BakeSounds, "Steps/a.sound", text));
}

TEST(SoundFormat, MistakesNameTheirLine) {
    const std::string start = "instrument I\n  sine f hold\nsound S\n  chords C\n  play I\n";
    for (const char* notes : {"C4 D4 E4 | F4", "C4 D4 E4", "C4 D4 E4 H4"})
        EXPECT_TRUE(BakeError(BakeSounds, "a.sound", start + "    " + notes).starts_with("a.sound:6:")) << notes;
    for (const char* line : {"sine 0 1", "sine 440", "hum 440 1", "noise 1 lo=300", "voice 90 1 vowels=x", "play Tuba"})
        EXPECT_TRUE(BakeError(BakeSounds, "a.sound", std::string("sound S\n  ") + line).starts_with("a.sound:2:"))
            << line;
}

}  // namespace
}  // namespace Bake::Sounds
