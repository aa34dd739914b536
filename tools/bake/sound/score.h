#pragma once

#include "bake/arguments.h"

namespace Bake::Sounds {

/// The tones of a chord, in semitones above a C, the root first.
using Chord = std::vector<int>;

struct Note {
    float start, length;  ///< Beats.
    int key;              ///< Semitones; 69 is A4, 440 Hz.
    float strength;       ///< Notes on the beat are played a little harder.
};

/// The bars of a tune.
struct Score {
    int beatsPerBar = 4;
    std::vector<Chord> chords{};

    /// Adds the bars of a `chords` statement.
    void ReadChords(Arguments& arguments);
    /// The notes of a `play` statement, whose pattern is in the lines under it.
    std::vector<Note> ReadPart(Arguments& arguments, const std::vector<Line>& pattern) const;
};

}  // namespace Bake::Sounds
