#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pack/sound/Signal.h"

namespace cw::pack {

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        double low;
        /// At full level in its middle, however narrow.
        double band;
        double high;
    };

    static constexpr double flatResonance = 0.707;

    explicit Filter(double hertz = 1000, double resonance = flatResonance) { tune(hertz, resonance); }

    void tune(double hertz, double resonance = flatResonance) {
        slope = std::tan(std::numbers::pi * std::clamp(hertz / soundSampleRate, 0.0001, 0.45));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands pass(double sample) {
        // Without the tiny offset a dying signal ends in denormal numbers, which are very slow.
        const double high = (sample + 1e-20 - (damping + slope) * bandState - lowState) * scale;
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        return {low, band * damping, high};
    }

private:
    double slope = 0;
    double damping = 0;
    double scale = 0;
    double bandState = 0;
    double lowState = 0;
};

}  // namespace cw::pack
