#pragma once

#include <cstddef>
#include <vector>

namespace cw::pack {

inline constexpr int soundSampleRate = 44100;

/// One channel of sound, from -1 to 1.
using Signal = std::vector<float>;
/// One channel or two, of the same length.
using Recording = std::vector<Signal>;

std::size_t framesIn(double ms);
double fromDecibels(double decibels);
/// The frequency of a MIDI key.
double hertzOf(double key);

/// The level, in decibels, at which a signal is heard while it sounds: its silences do not count, and deep notes count
/// for less.
double loudnessOf(const Signal& signal);
/// The factor that brings a signal to a loudness; 0 for silence.
double gainToReach(const Signal& signal, double decibels);
/// Adds `source` to `mix` from frame `start` on, growing it as needed.
void mixInto(Signal& mix, const Signal& source, double gain, std::size_t start = 0);

/// Takes out the offset and the rumble below hearing.
void removeRumble(Signal& signal);
/// Makes a loop of `frames`: what rings on beyond them is laid over the start.
void wrapRound(Signal& signal, std::size_t frames);
/// Cuts off the end that is too faint to hear, and fades the cut.
void trimTail(Recording& recording);
/// Brings a recording to a loudness, or as near to it as its peaks allow.
void levelTo(Recording& recording, double decibels);

}  // namespace cw::pack
