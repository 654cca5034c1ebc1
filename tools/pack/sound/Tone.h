#pragma once

#include <array>
#include <string>
#include <vector>

#include "pack/sound/Signal.h"

namespace cw {
class Random;
class Table;
class Value;
}  // namespace cw

namespace cw::pack {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise, Voice };
constexpr auto enumNames(Wave) {
    return std::array{"sine", "triangle", "square", "saw", "bell", "noise", "voice"};
}

/// A frequency that glides through evenly spaced points. Each is written in hertz or as a note name.
struct Glide {
    std::vector<double> hertz;

    static Glide fromValue(const Value& value);
    bool isSet() const { return !hertz.empty(); }
    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

/// A regular wavering, written {times a second, depth}.
struct Wobble {
    double rate = 0;
    double depth = 0;

    static Wobble fromTable(const Table& table);
    double at(double seconds) const;
};

/// One synthesised sound. sound/README.md explains the fields.
struct Tone {
    Wave wave = Wave::Sine;
    Glide pitch{{440}};
    double attackMs = 4;
    double holdMs = 0;
    double decayMs = 100;
    Wobble vibrato;
    Wobble tremolo;
    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    double resonance = 1.5;
    std::string vowels = "a";
    double throat = 1;

    static Tone fromTable(const Table& table);
    /// `shift` multiplies the pitch and the filters' frequencies.
    Signal render(double shift, Random& random) const;
};

}  // namespace cw::pack
