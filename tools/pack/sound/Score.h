#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/sound/Notation.h"
#include "pack/sound/Note.h"
#include "pack/sound/Signal.h"

namespace cw {
class Table;
}  // namespace cw

namespace cw::pack {

class Sampler;

/// One instrument of an arrangement. sound/README.md explains the fields.
struct Part {
    std::string instrument;
    /// The name of the line it plays, in each section that has one.
    std::string plays;
    /// Places in the form, counted from 1; empty for all.
    std::vector<int> during;
    double level = 0;
    double pan = 0;
    int octave = 0;
    int lowest = 55;
    double gate = 0.95;

    static Part fromTable(const Table& table);
};

/// A piece of music as it is written.
class Score {
public:
    /// Throws a `Fault` that names the faulty section and line.
    static Score fromTable(const Table& table);

    const std::vector<Part>& parts() const { return arrangement; }
    std::vector<Note> notesOf(const Part& part) const;
    double lengthMs() const;
    /// In stereo, at the level of all music.
    Recording render(Sampler& sampler) const;

private:
    struct Section {
        std::string name;
        Line chords;
        std::map<std::string, Line> lines;
    };

    Section readSection(const std::string& name, const Table& own, const Table& sharedLines) const;
    void addNotes(const Part& part, const Section& section, double firstBeat, std::vector<Note>& notes) const;
    Note noteAt(double beat, double beats, const Part& part) const;
    double msAt(double beat) const;

    double tempo = 120;
    int beatsPerBar = 4;
    double swing = 0;
    double reverb = 0.3;
    double level = 0;
    bool loops = true;
    /// In the order they are played.
    std::vector<Section> form;
    std::vector<Part> arrangement;
};

}  // namespace cw::pack
