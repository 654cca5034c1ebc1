#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cw::pack {

/// The MIDI key of a note name such as "C4" (60), "F#5" or "Bb2"; none for any other text.
std::optional<int> keyOfNote(std::string_view name);

/// A chord symbol such as "C", "F#m7" or "G7/B". Its notes are placed at or above a part's `lowest` key.
class Chord {
public:
    /// Throws a `Fault` for an unknown symbol.
    explicit Chord(std::string_view symbol);

    int bass(int lowest) const;
    /// Degree 1, 3, 5 or 7, or one of them an octave up: 8, 10, 12, 14, 15. A triad's 7 is its octave.
    int degree(int number, int lowest) const;
    /// All its notes within one octave, so that each moves but little from chord to chord.
    std::vector<int> voicing(int lowest) const;

    bool operator==(const Chord&) const = default;

private:
    int root = 0;
    int bassNote = 0;
    std::vector<int> intervals;
};

}  // namespace cw::pack
