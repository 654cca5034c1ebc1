#include "pack/sound/Tone.h"

#include "core/Convert.h"
#include "core/Random.h"
#include "pack/sound/Chord.h"
#include "pack/sound/Mouth.h"

namespace cw::pack {
namespace {

constexpr double turn = 2 * std::numbers::pi;
/// Filters are retuned only this often, which is too often to hear.
constexpr std::size_t framesPerTuning = 16;
constexpr double breathiness = 0.12;

double hertzIn(const Value& point) {
    if (point.isNumber()) return point.number();
    const std::optional<int> key = keyOfNote(point.string());
    require(key.has_value(), "Unknown note \"" + point.string() + "\"");
    return hertzOf(*key);
}

/// A sawtooth with its jump rounded off over `step`, the cycles of one frame, so that it does not alias.
double saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    if (phase < step) return 2 * phase - 1 + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return 2 * phase - 1 - std::pow(1 - (1 - phase) / step, 2);
    return 2 * phase - 1;
}

/// A struck metal bar, whose overtones are out of tune with it and die sooner.
double bell(double cycles, double step, double progress) {
    double sample = std::sin(turn * cycles);
    double gain = 1;
    for (double ratio : {2.76, 5.4}) {
        gain *= 0.4 * std::pow(1 - progress, 3);
        if (step * ratio < 0.5) sample += gain * std::sin(turn * cycles * ratio);
    }
    return sample;
}

double sampleOf(Wave wave, double cycles, double step, double progress, Random& random) {
    const auto noise = [&] { return 2 * random() - 1; };
    switch (wave) {
        case Wave::Sine:
            return std::sin(turn * cycles);
        case Wave::Triangle:
            return std::asin(0.99 * std::sin(turn * cycles));
        case Wave::Square:
            return saw(cycles, step) - saw(cycles + 0.5, step);
        case Wave::Saw:
            return saw(cycles, step);
        case Wave::Bell:
            return bell(cycles, step, progress);
        case Wave::Noise:
            return noise();
        case Wave::Voice:
            return saw(cycles, step) + breathiness * noise();
    }
    return 0;
}

double envelopeAt(const Tone& tone, double ms) {
    if (ms < tone.attackMs) return std::sin(turn / 4 * ms / tone.attackMs);
    const double decayed = (ms - tone.attackMs - tone.holdMs) / tone.decayMs;
    return decayed <= 0 ? 1 : std::pow(std::max(0.0, 1 - decayed), 3);
}

void applyFilter(Signal& signal, const Glide& glide, double shift, double resonance, double Filter::Bands::*band) {
    if (!glide.isSet()) return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % framesPerTuning == 0) filter.tune(glide.at(static_cast<double>(i) / signal.size()) * shift, resonance);
        signal[i] = static_cast<float>(filter.pass(signal[i]).*band);
    }
}

void speak(Signal& signal, Mouth mouth) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % framesPerTuning == 0) mouth.moveTo(static_cast<double>(i) / signal.size());
        signal[i] = static_cast<float>(mouth.pass(signal[i]));
    }
}

}  // namespace

Glide Glide::fromValue(const Value& value) {
    Glide glide;
    for (const Value& point : value.isTable() ? value.table().list() : std::vector{value}) {
        glide.hertz.push_back(hertzIn(point));
        require(glide.hertz.back() > 0, "A frequency must be above 0");
    }
    require(glide.isSet(), "A glide needs a frequency");
    return glide;
}

double Glide::at(double progress) const {
    const double place = progress * (hertz.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= hertz.size()) return hertz.back();
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], place - index);
}

Wobble Wobble::fromTable(const Table& table) {
    return {table.at(1).number(), table.at(2).number()};
}

double Wobble::at(double seconds) const {
    return depth * std::sin(turn * rate * seconds);
}

Tone Tone::fromTable(const Table& table) {
    Tone tone{.wave = cw::fromValue<Wave>(table.at(1))};
    readField(table, "pitch", tone.pitch);
    readField(table, "attack", tone.attackMs);
    readField(table, "hold", tone.holdMs);
    readField(table, "decay", tone.decayMs);
    readField(table, "vibrato", tone.vibrato);
    readField(table, "tremolo", tone.tremolo);
    readField(table, "lowpass", tone.lowpass);
    readField(table, "highpass", tone.highpass);
    readField(table, "bandpass", tone.bandpass);
    readField(table, "resonance", tone.resonance);
    readField(table, "vowels", tone.vowels);
    readField(table, "throat", tone.throat);
    require(tone.attackMs >= 0 && tone.holdMs >= 0 && tone.decayMs > 0, "A tone needs a length");
    return tone;
}

Signal Tone::render(double shift, Random& random) const {
    Signal signal(framesIn(attackMs + holdMs + decayMs));
    double cycles = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / signal.size();
        const double semitones = vibrato.at(static_cast<double>(i) / soundSampleRate);
        const double step = pitch.at(progress) * shift * std::exp2(semitones / 12) / soundSampleRate;
        signal[i] = static_cast<float>(sampleOf(wave, cycles, step, progress, random));
        cycles += step;
    }

    if (wave == Wave::Voice) speak(signal, Mouth(vowels, throat));
    applyFilter(signal, bandpass, shift, resonance, &Filter::Bands::band);
    applyFilter(signal, lowpass, shift, Filter::flatResonance, &Filter::Bands::low);
    applyFilter(signal, highpass, shift, Filter::flatResonance, &Filter::Bands::high);

    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double seconds = static_cast<double>(i) / soundSampleRate;
        signal[i] *= static_cast<float>(envelopeAt(*this, seconds * 1000) * (1 + tremolo.at(seconds)));
    }
    return signal;
}

}  // namespace cw::pack
