/*
 * Builds a room from eight echo lines side by side, whose sum then runs through four scattering
 * stages in a row. The input is first lengthened by the decay time, so that the tail has space to
 * die away, and loses its bass.
 */
#include "pack/sound/Reverb.h"

#include "pack/sound/Filter.h"

namespace cw::pack {
namespace {

// Primes, so that no two echoes keep falling together.
constexpr std::size_t echoFrames[] = {1109, 1193, 1283, 1361, 1427, 1493, 1567, 1627};
constexpr std::size_t scatterFrames[] = {557, 443, 337, 223};
constexpr std::size_t sideFrames = 26;
/// How much of its treble an echo loses at each wall.
constexpr double wallSoftness = 0.35;
constexpr double lowestHertz = 200;

void addEchoes(Signal& wet, const Signal& input, std::size_t delay, double decayMs) {
    // Each trip round the line takes `delay` frames, so 60 dB are lost over the decay time: a
    // delay of a tenth of it loses 6 dB a trip.
    const double feedback = fromDecibels(-60.0 * delay / framesIn(decayMs));
    // Feedback raises the energy of a line by 1 / (1 - feedback²); this undoes that and shares the
    // level among the lines.
    const double gain = std::sqrt((1 - feedback * feedback) / std::size(echoFrames));
    std::vector<double> line(delay);
    double softened = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        double& echo = line[i % delay];
        wet[i] += static_cast<float>(echo * gain);
        softened = std::lerp(echo, softened, wallSoftness);
        echo = input[i] + softened * feedback;
    }
}

// An all-pass filter: it smears echoes in time but leaves the strength of each frequency alone.
void scatter(Signal& signal, std::size_t delay) {
    constexpr double feedback = 0.5;
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        double& delayed = line[i % delay];
        const double fed = signal[i] + delayed * feedback;
        signal[i] = static_cast<float>(delayed - fed * feedback);
        delayed = fed;
    }
}

}  // namespace

Signal reverbOf(const Signal& dry, double decayMs, int side) {
    Signal input = dry;
    input.resize(dry.size() + framesIn(decayMs));
    Filter bassCut(lowestHertz);
    for (float& sample : input) sample = static_cast<float>(bassCut.pass(sample).high);

    Signal wet(input.size());
    for (std::size_t delay : echoFrames) addEchoes(wet, input, delay + side * sideFrames, decayMs);
    for (std::size_t delay : scatterFrames) scatter(wet, delay + side * sideFrames);
    return wet;
}

}  // namespace cw::pack
