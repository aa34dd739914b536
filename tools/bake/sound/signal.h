#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Bake::Sounds {

constexpr float sampleRate = 32000.f;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

size_t SampleCount(float seconds);

/// A state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    Filter() = default;
    Filter(float hertz, float q) { Tune(hertz, q); }

    void Tune(float hertz, float q);

    Output Step(float input) {
        const float high = (input - (damping + g) * first - second) * scale;
        const float band = g * high + first, low = g * band + second;
        first = g * high + band;
        second = g * band + low;
        return {low, band * damping, high};
    }

private:
    float g = 0.f, damping = 1.f, scale = 1.f;
    float first = 0.f, second = 0.f;
};

/// The root mean square of the loudest stretch of this length, with the deep bass discounted as the ear does.
float Loudness(std::span<const float> samples, float seconds);

/// Adds `source` times `gain` at an offset, lengthening `target` as needed.
void MixInto(Samples& target, std::span<const float> source, size_t offset, float gain);

/// `seconds` is the time in which the tail falls by 60 dB.
void AddReverb(Stereo& sound, float mix, float seconds);
void AddEcho(Stereo& sound, float mix, float seconds);

/// A 16-bit file with one channel for each list; the lists are equally long.
std::string EncodeWav(std::span<const Samples> channels);

}  // namespace Bake::Sounds
