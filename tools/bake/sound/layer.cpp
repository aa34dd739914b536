/*
 * Synthesises one layer of sound: `Source` picks a generator by the statement's verb, then the
 * envelope, the filters and a scaling to equal loudness are applied in that order. Pitched waves
 * start as a track of phase steps, which `Oscillate` overwrites in place with the wave, while
 * plucks, bells and bubbles are sums of decaying sines. Slow curves are evaluated once per
 * `controlStep` samples to save work. The random draws come from one `Dice`, so changing their
 * order or number changes the sound.
 */
#include "bake/sound/layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake::Sounds {
namespace {

constexpr float tau = 2.f * std::numbers::pi_v<float>;
constexpr size_t controlStep = 16;  ///< Samples between two looks at the curves.
// Natural logarithms of a gain: exp(-6.9) is about 0.001 and exp(-4.6) about 0.01. Divided by a
// time, they give the rate that reaches that level when the time is up.
constexpr float fall60dB = -6.9f, fall40dB = -4.6f;

/// Values spread evenly over a layer.
struct Curve {
    std::vector<float> values;

    // Needs at least one value and a fraction of 0 or more; past 1 the last value holds. For 100,
    // 200, 400 a fraction of 0.75 lands at index 1.5 and gives 300.
    float Linear(float fraction) const {
        const float at = std::min(fraction, 1.f) * float(values.size() - 1);
        return std::lerp(values[size_t(at)], values[size_t(std::ceil(at))], at - std::floor(at));
    }

    /// For a curve read by `ReadPitches`, which glides evenly to the ear.
    float Hertz(float fraction) const { return std::exp2(Linear(fraction)); }
};

Curve ReadCurve(const Arguments& arguments, std::string_view text) {
    Curve curve;
    for (const std::string_view value : SplitAt(text, '>')) curve.values.push_back(arguments.Number(value));
    return curve;
}

// Stores the logarithms, so that interpolation moves by equal intervals: halfway from 100 to 400
// Hz is 200, not 250. Read the result with `Hertz`, or add octaves to `Linear`.
Curve ReadPitches(const Arguments& arguments, std::string_view text) {
    Curve curve = ReadCurve(arguments, text);
    for (float& value : curve.values) {
        if (value < 1.f || value > sampleRate / 2.f) arguments.Fail("a frequency must be 1 to 16000");
        value = std::log2(value);
    }
    return curve;
}

float ReadPositive(Arguments& arguments, std::string_view key, float fallback) {
    const float value = arguments.NumberOption(key, fallback);
    if (value <= 0.f) arguments.Fail(std::string(key) + " must be above 0");
    return value;
}

// A rate and a depth written as two numbers. Without the option both are 0, which switches the
// effect off. The rate loses its sign because `PitchTrack` sizes a vector with it.
struct Modulation {
    Modulation(Arguments& arguments, std::string_view key) {
        const auto numbers = arguments.Numbers(arguments.Option(key).value_or("0,0"), 2, 2);
        hertz = std::abs(numbers[0]);
        depth = numbers[1];
    }

    float hertz, depth;
};

/// The pitch at each sample, in cycles per sample.
Samples PitchTrack(Arguments& arguments, const Curve& pitch, size_t count, Dice& dice) {
    const Modulation vibrato(arguments, "vibrato"), wobble(arguments, "wobble");
    // One random point per wobble cycle, plus two so that there is a stretch to interpolate even
    // at rate 0. A rate of 4 over 2 seconds gives 10 points.
    Curve drift{Samples(size_t(wobble.hertz * float(count) / sampleRate) + 2)};
    for (float& value : drift.values) value = dice.Range(-wobble.depth, wobble.depth);

    Samples track(count);
    for (size_t i = 0; i < count; i += controlStep) {
        const float fraction = float(i) / float(count);
        const float bend =
            vibrato.depth * std::sin(tau * vibrato.hertz * float(i) / sampleRate) + drift.Linear(fraction);
        // The bend is in semitones, so 12 doubles the pitch. The limit of half a cycle per sample
        // also lets `Oscillate` wrap its phase with a single subtraction.
        const float step = std::min(0.5f, std::exp2(pitch.Linear(fraction) + bend / 12.f) / sampleRate);
        std::fill_n(track.begin() + long(i), std::min(controlStep, count - i), step);
    }
    return track;
}

/// With its jump rounded off over two samples, against aliasing.
float Saw(float phase, float step) {
    // The correction is 1 just after the jump and -1 just before it, fading to 0 one step away.
    // Both sides therefore meet at 0 instead of leaping from 1 to -1.
    const float edge = phase < step ? 1.f - phase / step : phase > 1.f - step ? (1.f - phase) / step - 1.f : 0.f;
    return 2.f * phase - 1.f + edge * std::abs(edge);
}

/// Replaces each step of a pitch track by the wave's value there.
template <class Wave>
Samples Oscillate(Samples track, Wave wave) {
    // Kept in double, since rounding errors would add up over a long layer and detune it.
    double phase = 0.0;
    for (float& sample : track) {
        const float step = sample;
        sample = wave(float(phase), step);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
    return track;
}

/// Adds a sine that dies away; `glide` multiplies its pitch each second.
void AddRinging(std::span<float> samples, float hertz, float gain, float ring, float glide = 1.f) {
    // Partials this close to half the sample rate are left out silently, so a high note simply has
    // fewer of them.
    if (hertz > 0.45f * sampleRate) return;
    const float loss = std::exp(fall60dB / ring / sampleRate), rise = std::pow(glide, 1.f / sampleRate);
    // Two coupled values rotate without a sine call per sample. The cosine must use the sine
    // already updated, or the amplitude would drift. Starting from sine 0 avoids a click.
    float turn = 2.f * std::sin(tau / 2.f * hertz / sampleRate), sine = 0.f, cosine = gain;
    // After one and a half times `ring` the tone has fallen by about 90 dB, so the rest is
    // skipped.
    for (float& sample : samples.first(std::min(samples.size(), SampleCount(ring * 1.5f)))) {
        sample += sine;
        sine = (sine + turn * cosine) * loss;
        cosine = (cosine - turn * sine) * loss;
        // The recurrence is stable only below 2, which a rising glide could pass. A steady tone
        // stays under the limit, as 0.45 of the sample rate gives 1.975.
        turn = std::min(turn * rise, 1.98f);
    }
}

/// A plucked string is a bell whose partials are harmonic, and weighted by where the finger was.
Samples Struck(Arguments& arguments, float hertz, size_t count, bool isString) {
    const float ring = ReadPositive(arguments, "ring", isString ? 2.f : 1.f);
    const float bright = std::clamp(arguments.NumberOption("bright", 0.5f), 0.f, 1.f);
    const char* usual = isString ? "1,2,3,4,5,6,7,8,9,10,11,12" : "1,2.76,5.4";

    Samples samples(count);
    for (const float ratio : arguments.Numbers(arguments.Option("partials").value_or(usual), 1, 32)) {
        if (ratio <= 0.f) arguments.Fail("partials must be above 0");
        // `bright` moves the exponent from -2.2 to -0.2; at 0.5 the second partial weighs 2^-1.2,
        // about 0.44. For a string the sine nearly silences some partials, such as the 11th.
        const float weight = std::pow(ratio, 2.f * bright - 2.2f) * (isString ? std::sin(tau * 0.09f * ratio) : 1.f);
        AddRinging(samples, hertz * ratio, weight, ring / std::pow(ratio, 0.7f));
    }
    return samples;
}

Samples Bubbles(Arguments& arguments, const Curve& pitch, size_t count, Dice& dice) {
    Samples samples(count);
    for (int left = arguments.CountOption("count", 8, 1, 10000); left > 0; --left) {
        const float fraction = dice.Range(0.f, 0.95f),
                    hertz = pitch.Hertz(fraction) * std::exp2(dice.Range(-0.8f, 0.8f));
        // Lasts 60 cycles but at most 0.2 seconds: 600 Hz rings for 0.1, and anything below 300 Hz
        // for 0.2.
        const float ring = std::min(0.2f, 60.f / hertz);
        // The glide raises each bubble by 1.2 octaves over its ring. Its exponent is capped
        // because very short rings would overflow the power.
        AddRinging(std::span(samples).subspan(size_t(fraction * float(count))), hertz, dice.Range(0.25f, 1.f), ring,
                   std::exp2(std::min(1.2f / ring, 60.f)));
    }
    return samples;
}

Samples Voice(Arguments& arguments, Samples track, Dice& dice) {
    static const std::map<char, std::array<float, 4>> vowels{
        // Three formants in Hz, and how open the mouth is.
        {'a', {780, 1200, 2600, 1.f}},   {'A', {700, 1700, 2550, 1.f}}, {'e', {500, 1850, 2550, 0.8f}},
        {'i', {310, 2250, 3000, 0.6f}},  {'o', {480, 850, 2500, 0.7f}}, {'u', {330, 760, 2400, 0.4f}},
        {'m', {250, 1000, 2300, 0.05f}},
    };
    std::array<Curve, 4> mouth;
    for (const char letter : arguments.Option("vowels").value_or("a")) {
        if (!vowels.contains(letter)) arguments.Fail("vowels are written with a A e i o u m");
        // Each letter adds a point to all four curves, so "ai" glides from one vowel to the other
        // over the layer.
        for (size_t k = 0; k < mouth.size(); ++k) mouth[k].values.push_back(vowels.at(letter)[k]);
    }
    if (mouth[0].values.empty()) arguments.Fail("vowels are missing");
    const float size = ReadPositive(arguments, "size", 1.f), breath = arguments.NumberOption("breath", 0.1f);
    const float rough = arguments.NumberOption("rough", 0.f);

    // A rough voice has pulses of uneven strength. Breath comes in puffs, in time with the pulses.
    float strength = 1.f;
    Samples samples = Oscillate(std::move(track), [&](float phase, float step) {
        // A new strength is drawn once per cycle, as the phase passes 0.5. The saw crosses zero
        // there, so the change makes no click.
        if (phase >= 0.5f && phase - step < 0.5f) strength = 1.f - dice.Range(0.f, rough);
        return strength * Saw(phase, step) + breath * phase * dice.Range(-2.f, 2.f);
    });

    std::array<Filter, 3> formants;
    float open = 0.f;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % controlStep == 0) {
            const float fraction = float(i) / float(samples.size());
            for (size_t k = 0; k < formants.size(); ++k)
                formants[k].Tune(mouth[k].Linear(fraction) / size, 5.f + 2.f * float(k));
            open = mouth[3].Linear(fraction);
        }
        const Filter::Output first = formants[0].Step(samples[i]);
        // All three filters receive the same source sample, because it is overwritten only after
        // the whole expression. With the mouth at 0.05 the first formant keeps 0.43 of its band
        // and the upper two nearly vanish.
        samples[i] = first.band * (0.4f + 0.6f * open) + 0.08f * first.low -
                     open * (formants[1].Step(samples[i]).band - 0.6f * formants[2].Step(samples[i]).band);
    }
    return samples;
}

Samples Source(Arguments& arguments, Dice& dice) {
    const std::string& verb = arguments.Verb();
    // Noise takes no pitch, so its first value is already the length.
    const Curve pitch = verb == "noise" ? Curve() : ReadPitches(arguments, arguments.Value("a pitch"));
    const float seconds = arguments.Number(arguments.Value("a length in seconds"));
    if (seconds < 0.001f || seconds > 600.f) arguments.Fail("a layer lasts 0.001 to 600 seconds");
    const size_t count = SampleCount(seconds);

    if (verb == "noise") {
        Samples samples(count);
        for (float& sample : samples) sample = dice.Range(-1.f, 1.f);
        return samples;
    }
    // Struck sounds use just the start of the pitch curve.
    if (verb == "pluck" || verb == "bell") return Struck(arguments, pitch.Hertz(0.f), count, verb == "pluck");
    if (verb == "bubbles") return Bubbles(arguments, pitch, count, dice);

    Samples track = PitchTrack(arguments, pitch, count, dice);
    if (verb == "voice") return Voice(arguments, std::move(track), dice);
    if (verb == "saw") return Oscillate(std::move(track), Saw);
    if (verb == "sine") return Oscillate(std::move(track), [](float phase, float) { return std::sin(tau * phase); });
    if (verb == "triangle")
        return Oscillate(std::move(track), [](float phase, float) { return std::abs(4.f * phase - 2.f) - 1.f; });
    if (verb == "square")
        return Oscillate(std::move(track), [](float phase, float step) {
            // Two saws half a cycle apart differ by -1 in the first half and 1 in the second, and
            // both jumps inherit the rounding.
            return Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
        });
    if (verb == "crackle")
        return Oscillate(std::move(track), [&, click = 0.f](float, float step) mutable {
            // The chance of a click at each sample equals the step, so the pitch is the average
            // number of clicks per second. The tiny offset keeps the decay out of slow denormal
            // numbers.
            click = dice.Range(0.f, 1.f) < step ? dice.Range(0.2f, 1.f) : click * 0.96f + 1e-9f;
            return click * dice.Range(-1.f, 1.f);
        });
    arguments.Fail("'" + verb + "' is not a source of sound");
}

void ApplyEnvelope(Arguments& arguments, Samples& samples) {
    const float attack = arguments.NumberOption("attack", 0.003f), release = arguments.NumberOption("release", 0.02f);
    const float decay = ReadPositive(arguments, "decay", 1e9f);
    const Curve shape = ReadCurve(arguments, arguments.Option("env").value_or("1"));
    const Modulation tremolo(arguments, "tremolo");

    // Quarter sines keep the power of two overlapping noises constant.
    const auto fade = [](float time, float length) {
        // A length of 0 gives 1 at once, without reaching the division.
        return time < length ? std::sin(tau / 4.f * time / length) : 1.f;
    };
    // Also called with `i` equal to the size, the end of the last block, where the release has
    // reached 0.
    const auto gainAt = [&](size_t i) {
        const float time = float(i) / sampleRate;
        return fade(time, attack) * fade(float(samples.size() - i) / sampleRate, release) *
               std::exp(std::max(fall40dB * time / decay, -20.f)) * shape.Linear(float(i) / float(samples.size())) *
               (1.f - tremolo.depth * (0.5f - 0.5f * std::cos(tau * tremolo.hertz * time)));
    };
    float from = gainAt(0);
    for (size_t start = 0; start < samples.size(); start += controlStep) {
        const size_t count = std::min(controlStep, samples.size() - start);
        // Ramps between the gains at the block's two ends, since a constant gain per block would
        // be heard as steps.
        const float to = gainAt(start + count), slope = (to - from) / float(count);
        for (size_t i = 0; i < count; ++i) samples[start + i] *= from + slope * float(i);
        from = to;
    }
}

void ApplyFilters(Arguments& arguments, Samples& samples) {
    constexpr float ringingTime = 0.08f;
    using Output = Filter::Output;
    const float q = ReadPositive(arguments, "q", 0.7f);
    const size_t length = samples.size();
    // The filters run in this order, however the statement lists them, and each one given works on
    // the result of the one before.
    for (const auto& [key, output] :
         {std::pair{"high", &Output::high}, {"band", &Output::band}, {"low", &Output::low}}) {
        const auto text = arguments.Option(key);
        if (!text) continue;
        const Curve cutoff = ReadPitches(arguments, *text);
        // Leaves room for the filter to ring out after the source ends. `length` stays the
        // original size, so the tail reads fractions above 1 and keeps the last cutoff.
        samples.resize(length + SampleCount(ringingTime));
        Filter filter(cutoff.Hertz(0.f), q);
        for (size_t i = 0; i < samples.size(); ++i) {
            if (i % controlStep == 0 && cutoff.values.size() > 1)
                filter.Tune(cutoff.Hertz(float(i) / float(length)), q);
            samples[i] = filter.Step(samples[i]).*output;
        }
    }
}

}  // namespace

Samples RenderLayer(Arguments& arguments, Dice& dice) {
    Samples samples = Source(arguments, dice);
    ApplyEnvelope(arguments, samples);
    ApplyFilters(arguments, samples);

    const float loudness = Loudness(samples, 0.04f);
    // A silent layer is left as it is, as dividing by almost nothing would blow up its residue.
    if (loudness > 1e-6f)
        for (float& sample : samples) sample /= loudness;
    return samples;
}

}  // namespace Bake::Sounds
