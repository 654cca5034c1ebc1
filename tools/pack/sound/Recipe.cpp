/*
 * Reads an effect from its table and renders it to one channel. Each layer is either a tone,
 * repeated with drift and scatter, or notes for the sampler, and is brought to its own level
 * before it joins the mix at its start time. Reverb, softening and looping then work on the mix as
 * a whole. All layers draw from one random sequence in turn, so changing one layer can alter the
 * scatter of those after it.
 */
#include "pack/sound/Recipe.h"

#include "core/Random.h"
#include "pack/sound/Fields.h"
#include "pack/sound/Filter.h"
#include "pack/sound/Notation.h"
#include "pack/sound/Reverb.h"
#include "pack/sound/Sampler.h"

namespace cw::pack {
namespace {

constexpr double effectDecibels = -16;
constexpr double roomDecayMs = 800;
/// Effects are heard thousands of times, and it is their top octave that tires the ear.
constexpr double highestHertz = 9000;
// How far a `scatter` of 1 throws each repeat.
constexpr double scatterSemitones = 5;
constexpr double scatterDecibels = 7;

std::vector<Note> notesIn(const std::string& text, double stepMs) {
    std::vector<Note> notes;
    for (const Word& word : readSteps(text).words) {
        // No chord is passed, so words such as "chord" or "5" are refused in effects.
        const Stroke stroke = readStroke(word.text);
        for (int key : stroke.keys) notes.push_back({word.start * stepMs, word.length * stepMs, key, stroke.force});
    }
    return notes;
}

Signal repeatTone(const Layer& layer, Random& random) {
    Signal signal;
    for (int i = 0; i < layer.times; ++i) {
        const auto thrown = [&] { return layer.scatter * random(); };
        // The first repeat stays at 0, so that the layer begins where "at" puts it. With draws
        // from 0 to 1, a scatter of 1 and 100 ms between repeats, the one with `i` = 2 starts
        // between 150 and 250 ms. As scatter is at most 1, no start falls below 0.
        const double startMs = (i == 0 ? 0 : i + thrown() - layer.scatter / 2) * layer.everyMs;
        const double semitones = i * layer.riseSemitones + (2 * thrown() - layer.scatter) * scatterSemitones;
        // Scatter only ever makes a repeat quieter, while it moves the pitch both up and down.
        const double gain = fromDecibels(-i * layer.fadeDecibels - thrown() * scatterDecibels);
        mixInto(signal, layer.tone->render(std::exp2(semitones / 12), random), gain, framesIn(startMs));
    }
    return signal;
}

}  // namespace

Layer Layer::fromTable(const Table& table) {
    Layer layer;
    readField(table, "at", layer.atMs);
    readField(table, "level", layer.level);
    readField(table, "every", layer.everyMs);
    readField(table, "times", layer.times);
    readField(table, "rise", layer.riseSemitones);
    readField(table, "fade", layer.fadeDecibels);
    readField(table, "scatter", layer.scatter);
    require(layer.atMs >= 0 && layer.everyMs > 0 && layer.scatter >= 0 && layer.scatter <= 1,
            "\"at\", \"every\" or \"scatter\" is out of range");
    // The two forms of a layer accept different fields, so "times" beside "notes" is refused. With
    // notes, "every" is the length of a step.
    if (table.has("notes")) {
        requireKnownFields(table, {"notes", "at", "level", "every"});
        layer.instrument = table.at(1).string();
        layer.notes = notesIn(table["notes"].string(), layer.everyMs);
    } else {
        // The tone reads its fields from this same table, so they have to be listed here too.
        requireKnownFields(
            table, {"at", "level", "every", "times", "rise", "fade", "scatter", "pitch", "attack", "hold", "decay",
                    "vibrato", "tremolo", "lowpass", "highpass", "bandpass", "resonance", "vowels", "throat"});
        layer.tone = Tone::fromTable(table);
    }
    return layer;
}

Recipe Recipe::fromTable(const Table& table) {
    requireKnownFields(table, {"like", "level", "reverb", "loop"});
    Recipe recipe;
    for (const Value& layer : table.list()) recipe.layers.push_back(Layer::fromTable(layer.table()));
    readField(table, "level", recipe.level);
    readField(table, "reverb", recipe.reverb);
    readField(table, "loop", recipe.loopMs);
    require(!recipe.layers.empty(), "An effect needs a layer");
    // A missing loop passes as 1; a written one must last at least a millisecond.
    require(recipe.loopMs.value_or(1) >= 1, "A loop needs a length");
    return recipe;
}

Recording Recipe::render(Sampler& sampler) const {
    Random random(layers.size());
    Signal mix;
    for (const Layer& layer : layers) {
        const Signal signal = layer.tone ? repeatTone(layer, random) : sampler.play(layer.instrument, layer.notes);
        const double gain = gainToReach(signal, effectDecibels + layer.level);
        require(gain > 0, "A layer is silent");
        mixInto(mix, signal, gain, framesIn(layer.atMs));
    }
    // The reverb is worked out in full from the dry mix before any of it is added.
    if (reverb > 0) mixInto(mix, reverbOf(mix, roomDecayMs), reverb);

    // The filters ring on for a moment.
    mix.resize(mix.size() + framesIn(50));
    Filter softener(highestHertz);
    for (float& sample : mix) sample = static_cast<float>(softener.pass(sample).low);
    removeRumble(mix);

    Recording recording{std::move(mix)};
    trimTail(recording);
    if (loopMs) wrapRound(recording[0], framesIn(*loopMs));
    // Levelling comes last, since the reverb, the filters and the wrapping all change the
    // loudness.
    levelTo(recording, effectDecibels + level);
    return recording;
}

}  // namespace cw::pack
