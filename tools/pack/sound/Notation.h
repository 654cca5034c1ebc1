#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/sound/Chord.h"

namespace cw::pack {

/// A word of a line with the time it takes up, in steps or beats.
struct Word {
    std::string text;
    double start = 0;
    double length = 0;
};

/// A written line of notes or chords. Rests are left out, and "-" has lengthened the word before it.
struct Line {
    std::vector<Word> words;
    double length = 0;
};

/// What one word plays.
struct Stroke {
    std::vector<int> keys;
    /// A factor of the usual force.
    double force = 1;
    bool followsChord = false;
};

/// A line in which each word takes one step.
Line readSteps(std::string_view text);
/// A line of bars parted by "|", each shared evenly among its words. Throws a `Fault` for a bar whose words do not
/// fall on sixteenth notes, since that is nearly always a word too many or too few.
Line readBars(std::string_view text, int beatsPerBar);
/// Throws a `Fault` for an unknown word, and for one that needs a chord when there is none.
Stroke readStroke(std::string_view word, const Chord* chord = nullptr, int lowest = 0);

}  // namespace cw::pack
