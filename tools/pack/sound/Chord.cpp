/*
 * Turns note names and chord symbols into MIDI keys. A symbol is split into a root, a kind and an
 * optional bass after a slash. Root and bass are kept as semitones above C without an octave, and
 * the octave is chosen only when a part asks for notes from its lowest key up.
 */
#include "pack/sound/Chord.h"

#include <map>
#include <string>

#include "core/Fault.h"

namespace cw::pack {
namespace {

constexpr int octave = 12;

// Semitones above the root. The empty name is the major triad, which is what remains of a symbol
// such as "C" once its letter is taken.
const std::map<std::string_view, std::vector<int>> chordKinds = {
    {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
    {"sus2", {0, 2, 7}},    {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
    {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}},  {"m7b5", {0, 3, 6, 10}},
    {"dim7", {0, 3, 6, 9}}, {"add9", {0, 4, 7, 14}}, {"7sus4", {0, 5, 7, 10}},
};

/// Takes a letter with its sharp or flat off the front of `text`, and gives its semitones above C.
std::optional<int> takeLetter(std::string_view& text) {
    constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = semitones[text[0] - 'A'];
    text.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 for neither. The sum may leave the octave: "Cb"
    // gives -1.
    const int shift = text.starts_with('#') - text.starts_with('b');
    if (shift != 0) text.remove_prefix(1);
    return natural + shift;
}

// The lowest key at or above `lowest` that has the note's name. From 48, G (7) gives -41, whose
// remainder of -5 is turned into 7, so the key is 55. Adding the octave is needed because % keeps
// the sign.
int firstFrom(int lowest, int note) {
    return lowest + ((note - lowest) % octave + octave) % octave;
}

}  // namespace

std::optional<int> keyOfNote(std::string_view name) {
    const std::optional<int> note = takeLetter(name);
    if (!note || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // Octave 0 starts at key 12, so "Bb2" is 10 + 36 = 46.
    return *note + (name[0] - '0' + 1) * octave;
}

Chord::Chord(std::string_view symbol) {
    const std::size_t slash = symbol.find('/');
    std::string_view kindName = symbol.substr(0, slash);
    std::string_view bassName = slash == std::string_view::npos ? "" : symbol.substr(slash + 1);
    const std::optional<int> rootLetter = takeLetter(kindName);
    const std::optional<int> bassLetter = takeLetter(bassName);
    const auto kind = chordKinds.find(kindName);
    // `takeLetter` has cut the names down by now: "G7/B" leaves the kind "7" and an empty bass.
    // Anything left of the bass is an error.
    require(rootLetter && kind != chordKinds.end() && bassName.empty(), "Unknown chord " + std::string(symbol));
    root = *rootLetter;
    bassNote = bassLetter.value_or(root);
    intervals = kind->second;
}

int Chord::bass(int lowest) const {
    return firstFrom(lowest, bassNote);
}

int Chord::degree(int number, int lowest) const {
    // Only odd steps of the scale are chord notes. Degree 10 gives 2 here, so index 1, the third,
    // with one octave added: for C from 48 that is 48 + 4 + 12 = 64.
    const int inOctave = (number - 1) % 7;
    require(number >= 1 && inOctave % 2 == 0, "A chord has no degree " + std::to_string(number));
    const std::size_t index = inOctave / 2;
    const int interval = index < intervals.size() ? intervals[index] : octave;
    return firstFrom(lowest, root) + interval + (number - 1) / 7 * octave;
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> keys;
    // Each note is placed by itself, so the keys need not rise: C from 52 gives 60, 52, 55.
    for (int interval : intervals) keys.push_back(firstFrom(lowest, root + interval));
    return keys;
}

}  // namespace cw::pack
