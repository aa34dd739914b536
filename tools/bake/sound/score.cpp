/*
 * Turns written chords and note patterns into timed notes. `ReadChords` must run first, because
 * each chord stands for one bar and `ReadPart` takes both the number of bars and the meaning of
 * digits from them. A pattern is checked bar by bar, then repeated from its start over the chosen
 * bars, so the same digits follow the changing harmony.
 */
#include "bake/sound/score.h"

#include <cmath>

namespace Bake::Sounds {
namespace {

/// Takes a letter, and a sharp or flat after it, from the front of the text.
std::optional<int> TakeTone(std::string_view& text) {
    // A letter's index is its distance from C in semitones, the gaps being the black keys: F is 5,
    // so "F#" gives 6.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = text.empty() ? text.npos : scale.find(text[0]);
    if (letter == text.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return int(letter) + accidental;
}

int ReadKey(std::string_view text, const Chord& chord, int octave, const Line& line) {
    const std::string whole(text);
    const std::optional<int> tone = TakeTone(text);
    if (text.size() != 1 || text[0] < '1' || text[0] > '9') line.Fail("'" + whole + "' is not a note");
    const int digit = text[0] - '0', size = int(chord.size());
    // A named note ignores the chord: "A4" is 12 * 5 + 9 = 69. A bare digit counts chord tones and
    // climbs an octave when they run out, so 4 on a triad is its root an octave up.
    return tone ? 12 * (digit + 1) + *tone : 12 * (octave + 1 + (digit - 1) / size) + chord[(digit - 1) % size];
}

}  // namespace

void Score::ReadChords(Arguments& arguments) {
    static const std::map<std::string_view, Chord> kinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
    };
    while (const auto word = arguments.NextValue()) {
        std::string_view kind = *word;
        const std::optional<int> root = TakeTone(kind);
        if (!root || !kinds.contains(kind)) arguments.Fail("'" + *word + "' is not a chord");
        // Roots from G up lie below the C, so that an accompaniment stays in one register.
        for (int& tone : chords.emplace_back(kinds.at(kind))) tone += *root >= 7 ? *root - 12 : *root;
    }
}

std::vector<Note> Score::ReadPart(Arguments& arguments, const std::vector<Line>& pattern) const {
    const int bars = int(chords.size());
    if (bars == 0 || pattern.empty()) arguments.Fail("'play' needs 'chords' above it and notes under it");
    const int from = arguments.CountOption("from", 1, 1, bars), to = arguments.CountOption("to", bars, from, bars);
    const int octave = arguments.CountOption("octave", 3, 1, 7);
    const float step = arguments.NumberOption("step", 1.f), swing = arguments.NumberOption("swing", 0.f);
    // Tiny or negative steps give 0, which the next check rejects before anything is divided by
    // it.
    const int stepsPerBar = step > 0.01f ? int(std::lround(float(beatsPerBar) / step)) : 0;
    if (std::abs(float(stepsPerBar) * step - float(beatsPerBar)) > 1e-3f) arguments.Fail("the step must divide a bar");

    std::vector<std::pair<std::string_view, const Line*>> steps;
    for (const Line& line : pattern) {
        for (const std::string& word : line.words) {
            if (word != "|") steps.emplace_back(word, &line);
            // Tested at each bar line and at the end of each line, so a bar cannot continue on the
            // next line.
            if ((word == "|" || &word == &line.words.back()) && (steps.empty() || steps.size() % stepsPerBar != 0))
                line.Fail("a bar must have " + std::to_string(stepsPerBar) + " steps");
        }
    }

    std::vector<Note> notes;
    size_t held = 0;  // The first of the notes that still sound.
    for (int first = (from - 1) * stepsPerBar, i = first; i < to * stepsPerBar; ++i) {
        const auto [word, line] = steps[size_t(i - first) % steps.size()];
        if (word == "-") {
            // Lengthens all notes of the latest step: "1+3 - -" makes two notes of three steps. A
            // rest moves `held` past them, so a dash after it extends nothing.
            for (size_t n = held; n < notes.size(); ++n) notes[n].length += step;
            continue;
        }
        held = notes.size();
        if (word == ".") continue;
        const float beat = float(i) * step;
        // The first step of a bar is loudest, then whole beats, then the steps between.
        const float strength = i % stepsPerBar == 0 ? 1.f : beat == std::floor(beat) ? 0.9f : 0.78f;
        // Swing delays odd steps by a share of a step: 0.3 at a step of 0.5 is 0.15 beats.
        for (const std::string_view name : SplitAt(word, '+'))
            notes.push_back({beat + float(i % 2) * swing * step, step,
                             ReadKey(name, chords[i / stepsPerBar], octave, *line), strength});
    }
    return notes;
}

}  // namespace Bake::Sounds
