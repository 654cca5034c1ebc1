#include "pack/sound/Signal.h"

#include <algorithm>
#include <cmath>

#include "pack/sound/Filter.h"

namespace cw::pack {
namespace {

/// Encoding lifts peaks a little, and several sounds play at once.
constexpr double peakCeilingDecibels = -4;
constexpr double silenceDecibels = -120;

double peakOf(const Recording& recording) {
    float peak = 0;
    for (const Signal& channel : recording) {
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace

std::size_t framesIn(double ms) {
    return static_cast<std::size_t>(std::lround(ms * soundSampleRate / 1000));
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double hertzOf(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

double loudnessOf(const Signal& signal) {
    const std::size_t window = framesIn(100);
    Filter lows(70);
    Filter highs(1800);
    double sum = 0;
    double weightedSum = 0;
    for (std::size_t start = 0; start < signal.size(); start += window) {
        double power = 0;
        for (std::size_t i = start; i < std::min(start + window, signal.size()); ++i) {
            const double body = lows.pass(signal[i]).high;
            const double edge = highs.pass(signal[i]).high;
            power += (body * body + 2 * edge * edge) / window;
        }
        sum += power;
        weightedSum += power * power;
    }
    return sum > 0 ? 10 * std::log10(weightedSum / sum) : silenceDecibels;
}

double gainToReach(const Signal& signal, double decibels) {
    const double loudness = loudnessOf(signal);
    return loudness > silenceDecibels ? fromDecibels(decibels - loudness) : 0;
}

void mixInto(Signal& mix, const Signal& source, double gain, std::size_t start) {
    mix.resize(std::max(mix.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) mix[start + i] += static_cast<float>(source[i] * gain);
}

void removeRumble(Signal& signal) {
    Filter filter(30);
    for (float& sample : signal) sample = static_cast<float>(filter.pass(sample).high);
}

void wrapRound(Signal& signal, std::size_t frames) {
    for (std::size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
}

void trimTail(Recording& recording) {
    const double faint = peakOf(recording) * fromDecibels(-54);
    std::size_t end = 0;
    for (const Signal& channel : recording) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > faint; });
        end = std::max<std::size_t>(end, channel.rend() - last);
    }
    const std::size_t fade = framesIn(10);
    for (Signal& channel : recording) {
        channel.resize(end + fade);
        for (std::size_t i = 0; i < fade; ++i) channel[end + i] *= 1 - static_cast<float>(i + 1) / fade;
    }
}

void levelTo(Recording& recording, double decibels) {
    Signal middle;
    for (const Signal& channel : recording) mixInto(middle, channel, 1.0 / recording.size());
    const double gain = std::min(gainToReach(middle, decibels), fromDecibels(peakCeilingDecibels) / peakOf(recording));
    for (Signal& channel : recording) {
        for (float& sample : channel) sample *= static_cast<float>(gain);
    }
}

}  // namespace cw::pack
