/*
 * Turns the `sound` blocks of a source into WAV files. BakeSounds walks the top lines in order,
 * remembers instruments and gives each variant of a sound a Recording of its own. Render reads the
 * header first, because tempo and beats are needed by the notes, then lets RenderBlock mix the
 * lines under it into one stereo sound, and finally filters, wraps, levels and encodes that. The
 * score, the dice and the rendered notes are shared by all lines of a Recording, so it serves for
 * one Render only.
 */
#include "bake/sound/sound_format.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/layer.h"
#include "bake/sound/score.h"

namespace Bake {
namespace {

using namespace Sounds;
using Instruments = std::map<std::string, const Line*>;

/// Rounds off what would come near full scale.
float Limited(float sample) {
    // The curve leaves the knee with slope 1, so there is no kink, and never passes 0.93. A sample
    // of 1.0 is 0.4 over and comes out at about 0.88.
    constexpr float knee = 0.6f, room = 0.33f;
    const float over = std::abs(sample) - knee;
    return over <= 0.f ? sample : std::copysign(knee + room * std::tanh(over / room), sample);
}

void MixPanned(Stereo& target, const Stereo& source, float seconds, float gain, float pan) {
    // The squares of the two gains add up to 2 at every pan, which keeps the power even; in the
    // centre both are 1.
    pan = std::clamp(pan, -1.f, 1.f);
    MixInto(target[0], source[0], SampleCount(seconds), gain * std::sqrt(1.f - pan));
    MixInto(target[1], source[1], SampleCount(seconds), gain * std::sqrt(1.f + pan));
}

/// Renders one variant of one sound.
class Recording {
public:
    Recording(const Instruments& instruments, const std::string& name) : instruments(instruments), dice(name) {}

    std::string Render(const Line& line, const Variables& variables) {
        Arguments header(line, variables, dice);
        const bool stereo = header.Flag("stereo");
        header.Value("a name");
        header.Option("variants");
        const float level = header.NumberOption("level", -18.f), loop = header.NumberOption("loop", 0.f);
        secondsPerBeat = 60.f / float(header.CountOption("tempo", 120, 20, 400));
        score.beatsPerBar = header.CountOption("beats", 4, 1, 16);
        header.End();

        Stereo sound = RenderBlock(line.children, variables, true);
        if (sound[0].empty()) line.Fail("the sound is empty");
        if (!stereo) MixInto(sound[0], sound[1], 0, 1.f);
        const std::span channels(sound.data(), stereo ? 2 : 1);

        // Four chords of 4 beats at tempo 120 make 8 seconds. Without chords this is 0, and unless
        // `loop` is given the sound plays once.
        const float tune = float(score.chords.size() * score.beatsPerBar) * secondsPerBeat;
        const float period = loop > 0.f ? loop : tune;
        // Not zero, so that silence does not divide by zero below.
        float loudness = 1e-6f;
        for (Samples& channel : channels) {
            RemoveRumble(channel);
            if (period > 0.f) channel = Wrapped(channel, std::max<size_t>(SampleCount(period), 1));
            // Measured after wrapping, since the folded tail adds to the level. The louder channel
            // sets one gain for both, which keeps the stereo balance.
            loudness = std::max(loudness, Loudness(channel, period > 0.f ? period : 0.1f));
        }
        const float gain = std::pow(10.f, level / 20.f) / loudness;
        for (Samples& channel : channels)
            for (float& sample : channel) sample = Limited(sample * gain);
        // A loop keeps its exact length, silence included. The threshold is absolute, so trimming
        // has to follow the gain.
        if (period <= 0.f) TrimSilence(channels);
        return EncodeWav(channels);
    }

private:
    static void RemoveRumble(Samples& samples) {
        Filter filter(30.f, 0.7f);
        // Gives the filter 0.1 s to ring out instead of cutting it off.
        samples.resize(samples.size() + SampleCount(0.1f));
        for (float& sample : samples) sample = filter.Step(sample + 1e-15f).high;
    }

    // Folds whatever runs past the end back onto the start, where the next round would hear it.
    // With a period of 4, samples 0, 4 and 8 are added together. A shorter sound is padded with
    // silence. The period must not be 0, or the loop would never advance.
    static Samples Wrapped(std::span<const float> samples, size_t period) {
        Samples loop(period);
        for (size_t at = 0; at < samples.size(); at += period)
            MixInto(loop, samples.subspan(at, std::min(period, samples.size() - at)), 0, 1.f);
        return loop;
    }

    static void TrimSilence(std::span<Samples> channels) {
        constexpr float inaudible = 3e-4f;
        size_t end = channels[0].size();
        // For mono, front and back are the same channel, hence the doubled threshold. At least one
        // sample stays.
        while (end > 1 && std::abs(channels.front()[end - 1]) + std::abs(channels.back()[end - 1]) < 2.f * inaudible)
            --end;
        for (Samples& channel : channels) channel.resize(end);
    }

    // Runs the lines in order, so an effect covers only what this block has mixed so far.
    // `variables` is a copy: a `let` holds for the lines after it and ends with the block. Inside
    // an instrument `mayPlay` is false, which keeps instruments from playing each other without
    // end.
    Stereo RenderBlock(const std::vector<Line>& lines, Variables variables, bool mayPlay) {
        Stereo sound;
        for (const Line& line : lines) {
            Arguments arguments(line, variables, dice);
            const std::string& verb = arguments.Verb();
            if (verb == "let") {
                for (const auto& [name, value] : arguments.RemainingOptions())
                    variables[name] = arguments.Number(value);
            } else if (verb == "reverb" || verb == "echo") {
                const float mix = arguments.Number(arguments.Value("a mix"));
                const float seconds = arguments.Number(arguments.Value("a time"));
                if (seconds <= 0.f || seconds > 30.f) line.Fail("the time must be above 0 and at most 30");
                (verb == "reverb" ? AddReverb : AddEcho)(sound, mix, seconds);
            } else if (verb == "chords" && mayPlay) {
                score.ReadChords(arguments);
            } else if (verb == "play" && mayPlay) {
                Play(line, arguments, variables, sound);
            } else {
                AddLayers(line, variables, sound);
                // AddLayers parses the line itself and checks its end, so this `arguments` is left
                // unfinished.
                continue;
            }
            arguments.End();
        }
        return sound;
    }

    void AddLayers(const Line& line, Variables variables, Stereo& sound) {
        // The count is needed before `i` exists, so it is read on its own. Each round then parses
        // the line afresh with its own `i`. With `at` 1 and `every` 0.5, the third copy starts at
        // 2 s.
        const int count = Arguments(line, variables, dice).CountOption("repeat", 1, 0, 1000);
        for (int i = 0; i < count; ++i) {
            variables["i"] = float(i);
            Arguments arguments(line, variables, dice);
            arguments.Option("repeat");
            float start = arguments.NumberOption("at", 0.f);
            start += float(i) * arguments.NumberOption("every", 0.f);
            const float gain = arguments.NumberOption("gain", 1.f), pan = arguments.NumberOption("pan", 0.f);
            const Samples layer = RenderLayer(arguments, dice);
            arguments.End();
            MixPanned(sound, {layer, layer}, start, gain, pan);
        }
    }

    void Play(const Line& line, Arguments& arguments, Variables variables, Stereo& sound) {
        const std::string name = arguments.Value("an instrument");
        if (!instruments.contains(name)) line.Fail(name + " is not an instrument from above");
        const float gain = arguments.NumberOption("gain", 1.f), pan = arguments.NumberOption("pan", 0.f);

        for (const Note& note : score.ReadPart(arguments, line.children)) {
            // Equal notes are rendered once and mixed many times. An empty entry means not
            // rendered yet.
            Stereo& rendered = notes[{name, note.key, note.length}];
            if (rendered[0].empty()) {
                // Key 69 gives 440 Hz and key 81, an octave up, 880.
                variables["f"] = 440.f * std::exp2(float(note.key - 69) / 12.f);
                variables["hold"] = note.length * secondsPerBeat;
                rendered = RenderBlock(instruments.at(name)->children, variables, false);
            }
            // No player is quite even.
            const float start = note.start * secondsPerBeat + dice.Range(0.f, 0.008f);
            MixPanned(sound, rendered, start, gain * note.strength * dice.Range(0.92f, 1.08f), pan);
        }
    }

    const Instruments& instruments;
    Dice dice;
    Score score;
    float secondsPerBeat = 0.5f;
    std::map<std::tuple<std::string, int, float>, Stereo> notes;  ///< By instrument, key and length.
};

}  // namespace

void BakeSounds(Job& job) {
    const std::vector<Line> lines = Nest(job.ReadLines());
    const Variables none;
    Instruments instruments;
    Dice dice(0u);
    for (const Line& line : lines) {
        Arguments arguments(line, none, dice);
        if (arguments.Verb() != "sound" && arguments.Verb() != "instrument")
            line.Fail("expected 'sound' or 'instrument'");
        arguments.Flag("stereo");
        const std::string name = arguments.Value("a name");
        if (arguments.Verb() == "instrument") {
            arguments.End();
            // Points into `lines`, which must stay unchanged until the end. Only sounds further
            // down can use the instrument, and a repeated name replaces the earlier one for them.
            instruments[name] = &line;
            continue;
        }
        const int variants = arguments.CountOption("variants", 1, 1, 32);
        for (int variant = 1; variant <= variants; ++variant) {
            // With three variants `step` becomes step1, step2 and step3; a single one keeps the
            // plain name. The name also seeds the dice, so variants differ.
            const std::string file = variants > 1 ? name + std::to_string(variant) : name;
            job.Write(file + ".wav", Recording(instruments, file).Render(line, {{"variant", float(variant)}}));
        }
    }
}

}  // namespace Bake
