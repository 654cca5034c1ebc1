#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/sound/Note.h"
#include "pack/sound/Tone.h"

namespace cw::pack {

class Sampler;

/// One ingredient of an effect: a tone, or a few notes of an instrument. sound/README.md explains the fields.
struct Layer {
    std::optional<Tone> tone;
    std::string instrument;
    std::vector<Note> notes;
    double atMs = 0;
    double level = 0;
    int times = 1;
    double everyMs = 100;
    double riseSemitones = 0;
    double fadeDecibels = 0;
    double scatter = 0;

    static Layer fromTable(const Table& table);
};

/// A sound effect as it is written.
struct Recipe {
    std::vector<Layer> layers;
    double level = 0;
    double reverb = 0;
    std::optional<double> loopMs;

    static Recipe fromTable(const Table& table);
    /// In one channel, at the level of all effects. The same recipe always gives the same sound.
    Recording render(Sampler& sampler) const;
};

}  // namespace cw::pack
