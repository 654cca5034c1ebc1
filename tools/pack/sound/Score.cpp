/*
 * Turns a written score into a recording with two channels. `fromTable` reads a section for each
 * place in the form. `render` then takes the parts one at a time: `notesOf` walks the form,
 * `addNotes` repeats the part's line through a section and fits it to the chords, and `noteAt`
 * converts the result to time. Positions are counted in beats until `msAt` turns them into
 * milliseconds. Every part is played alone, levelled and panned before the reverb is made from all
 * of them together.
 */
#include "pack/sound/Score.h"

#include <cmath>
#include <numbers>

#include "core/Random.h"
#include "pack/sound/Fields.h"
#include "pack/sound/Reverb.h"
#include "pack/sound/Sampler.h"

namespace cw::pack {
namespace {

/// Below the effects, which must be heard over it.
constexpr double musicDecibels = -24;
constexpr double hallDecayMs = 1900;
/// Keeps the first beat off the seam of the loop, where the encoder would smear it into a click.
constexpr double leadInMs = 50;
/// No player strikes two notes quite alike.
constexpr double forceSpread = 0.05;

/// A long line is written as a list of texts, a few bars each.
std::string textOf(const Value& line) {
    if (line.isString()) return line.string();
    std::string text;
    // The texts "a b" and "c d" become "a b|c d|"; `readBars` ignores the empty piece at the end.
    for (const Value& bars : line.table().list()) text += bars.string() + "|";
    return text;
}

// Beats fall on exact quarters, so they can be compared without a tolerance.
double forceOnBeat(double beatInBar) {
    if (beatInBar == 0) return 1.06;
    return beatInBar == std::floor(beatInBar) ? 1 : 0.92;
}

}  // namespace

Part Part::fromTable(const Table& table) {
    requireKnownFields(table, {"plays", "during", "level", "pan", "octave", "lowest", "gate"});
    Part part{.instrument = table.at(1).string(), .plays = fieldOf<std::string>(table, "plays")};
    readField(table, "during", part.during);
    readField(table, "level", part.level);
    readField(table, "pan", part.pan);
    readField(table, "octave", part.octave);
    readField(table, "gate", part.gate);
    if (table.has("lowest")) {
        const std::optional<int> key = keyOfNote(table["lowest"].string());
        require(key.has_value(), "\"lowest\" is no note");
        part.lowest = *key;
    }
    return part;
}

Score Score::fromTable(const Table& table) {
    requireKnownFields(
        table, {"like", "tempo", "beats", "swing", "reverb", "level", "loops", "form", "lines", "sections", "parts"});
    Score score;
    readField(table, "tempo", score.tempo);
    readField(table, "beats", score.beatsPerBar);
    readField(table, "swing", score.swing);
    readField(table, "reverb", score.reverb);
    readField(table, "level", score.level);
    readField(table, "loops", score.loops);
    score.arrangement = fieldOf<std::vector<Part>>(table, "parts");
    // Checked before any section is read, because the bars are divided by the beats; `msAt` later
    // divides by the tempo.
    require(score.tempo > 0 && score.beatsPerBar > 0, "The tempo and the beats must be above 0");

    const Table sharedLines = fieldOf(table, "lines", Table());
    for (const std::string& name : fieldOf<std::vector<std::string>>(table, "form")) {
        // A section that the form names twice is stored twice, so that "during" can tell its
        // places apart.
        score.form.push_back(within(
            "section " + name, [&] { return score.readSection(name, table["sections"][name].table(), sharedLines); }));
    }
    require(!score.form.empty() && !score.arrangement.empty(), "A score needs a form and parts");
    return score;
}

Score::Section Score::readSection(const std::string& name, const Table& own, const Table& sharedLines) const {
    Section section{.name = name,
                    .chords = within("chords", [&] { return readBars(textOf(own["chords"]), beatsPerBar); })};
    // The section's own lines come second and so replace shared ones of the same name.
    for (const Table* source : {&sharedLines, &own}) {
        for (const auto& [lineName, text] : source->fields()) {
            section.lines[lineName.string()] =
                within(lineName.string(), [&] { return readBars(textOf(text), beatsPerBar); });
        }
    }
    for (const auto& [lineName, line] : section.lines) {
        // In a section of 16 beats a line of 8 is played twice, while one of 12 is refused. Shared
        // lines must fit every section of the form, even where no part plays them. `readBars` has
        // made sure that no length is 0.
        require(std::fmod(section.chords.length, line.length) == 0, lineName + " does not fit the section's bars");
    }
    return section;
}

std::vector<Note> Score::notesOf(const Part& part) const {
    std::vector<Note> notes;
    double beat = 0;
    int place = 0;
    for (const Section& section : form) {
        // Places count from 1. `beat` moves on even where the part is silent, which keeps its
        // later sections in time.
        ++place;
        const bool takesPart = part.during.empty() || std::ranges::count(part.during, place) > 0;
        if (takesPart && section.lines.contains(part.plays)) {
            within("section " + section.name + ": " + part.plays, [&] { addNotes(part, section, beat, notes); });
        }
        beat += section.chords.length;
    }
    // A name in "plays" that no section has is noticed only here, since a section without that
    // line is simply passed over.
    require(!notes.empty(), "The " + part.instrument + " has nothing to play");

    // The seed is the number of notes, so the same score gets the same touch on every run. With
    // draws from 0 to 1 the force changes by at most 5 percent either way.
    Random touch(notes.size());
    for (Note& note : notes) note.force *= 1 + forceSpread * (2 * touch() - 1);
    return notes;
}

void Score::addNotes(const Part& part, const Section& section, double firstBeat, std::vector<Note>& notes) const {
    const Line& line = section.lines.at(part.plays);
    // Takes a word from `start` and visits the chords that sound during it. If the chord changes
    // halfway through a word of 4 beats, "chord" gives two notes of 2 beats, and a written note
    // gives one of 4. Chords are needed for any stroke: where they rest throughout a word, nothing
    // is struck, not even a drum.
    const auto addWord = [&](const Word& word, double start) {
        const double end = start + word.length;
        for (const Word& symbol : section.chords.words) {
            const double from = std::max(start, symbol.start);
            const double until = std::min(end, symbol.start + symbol.length);
            if (from >= until) continue;

            // What follows the chord is struck afresh when the chord changes under it; a written note is held.
            const Chord chord(symbol.text);
            const Stroke stroke = readStroke(word.text, &chord, part.lowest);
            Note note = noteAt(firstBeat + from, (stroke.followsChord ? until : end) - from, part);
            note.force *= stroke.force;
            for (int key : stroke.keys) {
                note.key = key + 12 * part.octave;
                notes.push_back(note);
            }
            if (!stroke.followsChord) return;
        }
    };
    // `readSection` has checked that the line fits a whole number of times, so the last repeat
    // ends with the section.
    for (double repeat = 0; repeat < section.chords.length; repeat += line.length) {
        for (const Word& word : line.words) addWord(word, repeat + word.start);
    }
}

Note Score::noteAt(double beat, double beats, const Part& part) const {
    return {.startMs = msAt(beat),
            .lengthMs = (msAt(beat + beats) - msAt(beat)) * part.gate,
            .force = forceOnBeat(std::fmod(beat, beatsPerBar))};
}

double Score::msAt(double beat) const {
    // Swing delays the middle of each beat, and what lies round it in proportion.
    const double fromMiddle = std::abs(beat - std::floor(beat) - 0.5);
    // At tempo 60 and a swing of 1, beat 0.5 moves from 500 to 667 ms, a triplet feel. Whole beats
    // have a distance of 0.5 from the middle and stay put.
    return (beat + swing * (0.5 - fromMiddle) / 3) * 60000 / tempo;
}

double Score::lengthMs() const {
    double beats = 0;
    for (const Section& section : form) beats += section.chords.length;
    // The form ends on a whole beat, which swing does not move: 32 beats at tempo 120 last 16000
    // ms.
    return msAt(beats);
}

Recording Score::render(Sampler& sampler) const {
    Recording mix(2);
    Signal middle;
    for (const Part& part : arrangement) {
        const Signal played = sampler.play(part.instrument, notesOf(part));
        const double gain = gainToReach(played, musicDecibels + part.level);
        require(gain > 0, "The " + part.instrument + " cannot reach its notes");
        // Maps a pan of -1 to 1 onto a quarter turn. The squares of cosine and sine add up to 1,
        // so a part keeps its power wherever it is placed; in the centre both sides get about
        // 0.71.
        const double angle = (part.pan + 1) * std::numbers::pi / 4;
        mixInto(mix[0], played, gain * std::cos(angle));
        mixInto(mix[1], played, gain * std::sin(angle));
        // The reverb is fed as if each part stood in the centre, so it does not follow the pan.
        mixInto(middle, played, gain / std::numbers::sqrt2);
    }
    for (int side : {0, 1}) {
        mixInto(mix[side], reverbOf(middle, hallDecayMs, side), reverb);
        removeRumble(mix[side]);
        mix[side].insert(mix[side].begin(), framesIn(leadInMs), 0);
        // The loop takes its length from the form and not from the signal, which runs on with the
        // ring-out and the reverb.
        if (loops) wrapRound(mix[side], framesIn(lengthMs()));
    }
    // A loop must keep its exact length, so only a piece that ends is trimmed.
    if (!loops) trimTail(mix);
    levelTo(mix, musicDecibels + level);
    return mix;
}

}  // namespace cw::pack
