/*
 * Decodes each packed effect and music file and measures its samples. `checkSection` walks a
 * folder, applies the limits common to both kinds, and hands the first channel to the test's own
 * check of loudness and of the join between end and start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pack/sound/Signal.h"
#include "platform/Files.h"
#include "platform/audio/VorbisFile.h"

namespace cw {
namespace {

/// Calls `check(signal)` with the first channel of every file of a section, and checks what holds for all.
template <class Check>
void checkSection(const std::string& section, Check&& check) {
    const std::string folder = std::string(DATA_DIR) + "/audio/" + section + "/";
    // An empty folder would otherwise pass with nothing checked.
    ASSERT_FALSE(listFiles(folder).empty());
    for (const std::string& name : listFiles(folder)) {
        SCOPED_TRACE(name);
        VorbisFile file(folder + name);
        const std::vector<std::int16_t> samples = file.readAll();
        const std::size_t channels = file.channels();
        pack::Signal signal(samples.size() / channels);
        const std::int16_t* decoded = samples.data();
        float* converted = signal.data();
        int peak = 0;
        double sum = 0;
        for (std::size_t i = 0, count = signal.size() * channels; i < count; ++i) {
            // `std::abs` works on an int here, so even -32768 has a positive counterpart.
            if (std::abs(decoded[i]) > peak) peak = std::abs(decoded[i]);
            // Channels are interleaved: of a stereo file, samples 0, 2, 4 and so on go into the
            // signal and the sum, while the peak covers both sides.
            if (i % channels == 0) sum += * converted++ = decoded[i] / 32768.0F;
        }
        EXPECT_LT(peak / 32768.0, 0.8);
        EXPECT_NEAR(sum / signal.size(), 0, 0.002);
        check(signal);
    }
}

/// The largest step from one sample to the next in the 20 ms after `start`.
float largestStep(const pack::Signal& signal, std::size_t start) {
    // The signal must reach at least 20 ms past `start`, as the loop does not check its end.
    float largest = 0;
    for (std::size_t i = start + 1; i < start + pack::framesIn(20); ++i) {
        largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
    }
    return largest;
}

TEST(PackedAudio, EffectsAreLevelWithOneAnotherAndStartWithoutAClick) {
    checkSection("sound", [](const pack::Signal& signal) {
        EXPECT_NEAR(pack::loudnessOf(signal), -21, 7);
        // The jump from last sample to first may be no larger than a step the opening makes
        // anyway, or 0.01 where that is quieter.
        EXPECT_LT(std::abs(signal.front() - signal.back()), std::max(0.01F, largestStep(signal, 0)));
    });
}

TEST(PackedAudio, MusicIsLevelAndLoopsCleanlyOrDiesAway) {
    checkSection("music", [](const pack::Signal& signal) {
        EXPECT_NEAR(pack::loudnessOf(signal), -25, 4);
        const float usualStep = largestStep(signal, signal.size() - pack::framesIn(20));
        // A piece shorter than 30 seconds whose last 20 ms hardly move has faded out, so its ends
        // need not meet.
        const bool diesAway = usualStep < 0.001 && signal.size() < pack::framesIn(30'000);
        if (diesAway) return;
        EXPECT_GE(signal.size(), pack::framesIn(30'000));
        EXPECT_LT(std::abs(signal.front() - signal.back()), usualStep + 0.005);
    });
}

}  // namespace
}  // namespace cw
