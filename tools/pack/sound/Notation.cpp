/*
 * Parses written music in two stages. First a line is cut into words, which `append` lays end to
 * end in time, in steps or in beats; later `readStroke` turns a single word into keys and a force.
 * Names are not checked in the first stage, so an unknown one is noticed only when its stroke is
 * read.
 */
#include "pack/sound/Notation.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "core/Fault.h"

namespace cw::pack {
namespace {

constexpr double accentForce = 1.2;
constexpr double ghostForce = 0.7;

const std::map<std::string_view, int> drumKeys = {
    {"kick", 36},       {"rim", 37},      {"snare", 38},    {"clap", 39},     {"lowtom", 41}, {"hat", 42},
    {"pedal", 44},      {"tom", 45},      {"openhat", 46},  {"hightom", 48},  {"crash", 49},  {"ride", 51},
    {"tambourine", 54}, {"bongo", 60},    {"conga", 63},    {"lowconga", 64}, {"shaker", 70}, {"claves", 75},
    {"block", 76},      {"lowblock", 77}, {"triangle", 81},
};

// Runs of separators count as one, so "|a||b|" gives two pieces and no empty ones. The pieces
// point into `text`, which must outlive them.
std::vector<std::string_view> piecesOf(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    return piecesOf(text, " \t\n");
}

void append(Line& line, std::string_view word, double length) {
    if (word == "-") {
        // The last word must reach the end of the line so far, so "kick . -" is refused. Lengths
        // are whole steps or quarters of a beat, which a double holds exactly, so the comparison
        // needs no tolerance.
        const bool isHolding = !line.words.empty() && line.words.back().start + line.words.back().length >= line.length;
        require(isHolding, "\"-\" has no note to hold");
        line.words.back().length += length;
    } else if (word != ".") {
        line.words.push_back({std::string(word), line.length, length});
    }
    line.length += length;
}

std::vector<int> keysInChord(std::string_view name, const Chord* chord, int lowest) {
    if (chord && name == "chord") return chord->voicing(lowest);
    if (chord && name == "bass") return {chord->bass(lowest)};
    int degree = 0;
    // Without leading digits `degree` stays 0 and the word is refused. A comma after the number
    // lowers it by an octave: "5," is the fifth degree less 12 keys.
    const std::string_view rest(std::from_chars(name.data(), name.data() + name.size(), degree).ptr, name.end());
    require(chord && degree > 0 && (rest.empty() || rest == ","), fmt::format("Unknown note \"{}\"", name));
    return {chord->degree(degree, lowest) - (rest.empty() ? 0 : 12)};
}

}  // namespace

Line readSteps(std::string_view text) {
    Line line;
    for (std::string_view word : wordsOf(text)) append(line, word, 1);
    return line;
}

Line readBars(std::string_view text, int beatsPerBar) {
    const std::size_t sixteenths = beatsPerBar * 4;
    Line line;
    for (std::string_view bar : piecesOf(text, "|")) {
        const std::vector<std::string_view> words = wordsOf(bar);
        if (words.empty()) continue;
        // Four beats hold 16 sixteenths, so 8 words get half a beat each and 5 words are refused.
        require(sixteenths % words.size() == 0, fmt::format("{} words do not fill the bar \"{}\"", words.size(), bar));
        for (std::string_view word : words) append(line, word, static_cast<double>(beatsPerBar) / words.size());
    }
    require(line.length > 0, "A line has no bars");
    return line;
}

Stroke readStroke(std::string_view word, const Chord* chord, int lowest) {
    Stroke stroke;
    // The mark is taken off before the word is split, so it counts for all its keys: "kick+hat?"
    // plays both at 0.7.
    if (word.ends_with('!') || word.ends_with('?')) {
        stroke.force = word.ends_with('!') ? accentForce : ghostForce;
        word.remove_suffix(1);
    }
    for (std::string_view name : piecesOf(word, "+")) {
        if (const std::optional<int> key = keyOfNote(name)) {
            stroke.keys.push_back(*key);
        } else if (const auto drum = drumKeys.find(name); drum != drumKeys.end()) {
            stroke.keys.push_back(drum->second);
        } else {
            for (int chordKey : keysInChord(name, chord, lowest)) stroke.keys.push_back(chordKey);
            // One name that needs the chord is enough to make the whole stroke follow it, as in
            // "kick+bass".
            stroke.followsChord = true;
        }
    }
    return stroke;
}

}  // namespace cw::pack
