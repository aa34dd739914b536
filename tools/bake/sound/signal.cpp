/*
 * Measures, mixes and colours lists of samples, and packs them as WAV bytes. The effects change a
 * sound in place and lengthen it to make room for their tails. Only a Filter carries state from
 * one sample to the next; the functions keep nothing between calls. Both sides of a Stereo must be
 * equally long, since AddReverb takes its length from the first.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Bake::Sounds {
namespace {

/// Added inside feedback loops. It keeps them out of the denormal numbers, which are very slow.
constexpr float floorNoise = 1e-15f;

}  // namespace

size_t SampleCount(float seconds) {
    return size_t(std::llround(double(std::max(seconds, 0.f)) * sampleRate));
}

void Filter::Tune(float hertz, float q) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.47 of it,
    // 15040 Hz. The filter's state is untouched, so it can be retuned between steps.
    g = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / sampleRate, 0.f, 0.47f));
    damping = 1.f / q;
    scale = 1.f / (1.f + g * (g + damping));
}

float Loudness(std::span<const float> samples, float seconds) {
    const size_t window = std::max<size_t>(SampleCount(seconds), 1);
    Filter weighting(90.f, 0.6f);
    std::vector<double> energy(samples.size() + 1, 0.0);
    double loudest = 0.0;
    for (size_t i = 1; i <= samples.size(); ++i) {
        const float weighted = weighting.Step(samples[i - 1] + floorNoise).high;
        energy[i] = energy[i - 1] + double(weighted) * weighted;
        loudest = std::max(loudest, energy[i] - energy[i - std::min(i, window)]);
    }
    // The divisor is the full window even for shorter input: 800 steady samples in a window of
    // 3200 read half as loud.
    return float(std::sqrt(loudest / double(window)));
}

void MixInto(Samples& target, std::span<const float> source, size_t offset, float gain) {
    // Growing may move the samples, so `source` must not be a view of `target`.
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

// Eight delay lines that feed each other through a reflection, and lose treble on each pass.
void AddReverb(Stereo& sound, float mix, float seconds) {
    constexpr std::array lengths{919, 1153, 1327, 1553, 1801, 2083, 2371, 2713};
    struct Delay {
        Samples buffer;
        float gain, damped;
        size_t at;
    };
    std::vector<Delay> lines;
    lines.reserve(std::size(lengths));
    // A line's gain is its share of the 60 dB fall: 1801 samples last 0.056 s, so for a one-second
    // tail each pass keeps 0.68.
    for (const int length : lengths)
        lines.push_back({Samples(length), std::pow(0.001f, float(length) / sampleRate / seconds), 0.f, 0});

    for (Samples& channel : sound) channel.resize(channel.size() + SampleCount(seconds));
    for (size_t i = 0; i < sound[0].size(); ++i) {
        float sum = floorNoise, wet[2] = {};
        for (size_t k = 0; k < lines.size(); ++k) {
            Delay& line = lines[k];
            line.damped += 0.6f * (line.buffer[line.at] * line.gain - line.damped);
            sum += line.damped;
            wet[k / 4] += k & 2 ? -line.damped : line.damped;
        }
        // Writing waits until every line is read, because each needs the whole sum. Taking off 2/8
        // of it reflects the eight values without changing their energy, so the feedback cannot
        // grow.
        for (size_t k = 0; k < lines.size(); ++k) {
            Delay& line = lines[k];
            line.buffer[line.at] = line.damped - sum * 0.25f + sound[k & 1][i] * (k % 3 ? 0.5f : -0.5f);
            if (++line.at == line.buffer.size()) line.at = 0;
        }
        for (int side = 0; side < 2; ++side) sound[side][i] += wet[side] * mix;
    }
}

void AddEcho(Stereo& sound, float mix, float seconds) {
    constexpr int repeats = 5;
    // Repeats are taken from a copy, or each would be repeated again. Odd ones swap sides.
    const Stereo dry = sound;
    for (int n = 1; n <= repeats; ++n)
        for (int side = 0; side < 2; ++side)
            MixInto(sound[side], dry[(side + n) % 2], SampleCount(seconds) * n, std::pow(mix, float(n)));
}

std::string EncodeWav(std::span<const Samples> channels) {
    std::string bytes;
    const auto put = [&](size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
    };
    const size_t frameSize = channels.size() * 2, dataSize = channels[0].size() * frameSize;
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 more of header, then the samples.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // Plain PCM.
    put(channels.size(), 2);
    put(size_t(sampleRate), 4);
    put(size_t(sampleRate) * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i)
        for (const Samples& channel : channels)
            put(std::uint16_t(std::lrint(std::clamp(channel[i], -1.f, 1.f) * 32767.f)), 2);
    return bytes;
}

}  // namespace Bake::Sounds
