/*
 * Plays generated tones through the device and measures what comes out: rising zero crossings give
 * the pitch, the highest sample the loudness. A test writes its sound to a temporary folder,
 * starts a voice, and then calls `listen`, which renders the mix on demand, so that sound time
 * passes only as fast as the test asks. Between renders the tests call `update` on the voice,
 * whose answer tells whether it still plays.
 */
#include "platform/audio/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Fault.h"
#include "pack/sound/VorbisEncoder.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"

namespace cw {
namespace {

using pack::framesIn;
using pack::Recording;
using pack::Signal;

constexpr double toneHertz = 440;
constexpr float toneHeight = 0.4F;

double peakOf(const Signal& signal) {
    return std::ranges::max(signal);
}

int cyclesIn(const Signal& signal) {
    int cycles = 0;
    // One cycle is one rise from below zero to zero or above, so a second of 440 Hz gives about
    // 440, give or take one at the ends.
    for (std::size_t i = 1; i < signal.size(); ++i) cycles += signal[i - 1] < 0 && signal[i] >= 0;
    return cycles;
}

/// The real OpenAL Soft, mixing into memory.
class OpenAlDeviceTest : public testing::Test {
protected:
    std::string writeFile(std::string_view bytes) {
        const std::string path = folder.path() + "/sound.ogg";
        EXPECT_FALSE(writeFileAtomically(path, bytes));
        return path;
    }

    std::string writeTone(double ms, std::size_t channels) {
        Signal tone(framesIn(ms));
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = toneHeight * std::sin(2 * std::numbers::pi * toneHertz * i / pack::soundSampleRate);
        }
        // Every channel gets the same tone.
        return writeFile(pack::encodeVorbis(Recording(channels, tone)));
    }

    Recording listen(double ms) {
        // Two floats to a frame, left and right in turn, while the render call below counts
        // frames.
        std::vector<float> mixed(2 * framesIn(ms));
        alcRenderSamplesSOFT(loopback, mixed.data(), static_cast<ALCsizei>(framesIn(ms)));
        Recording sides(2);
        for (std::size_t i = 0; i < mixed.size(); ++i) sides[i % 2].push_back(mixed[i]);
        return sides;
    }

    // Pairs of name and value, closed by 0. They must agree with `listen`, which reads stereo
    // floats at this rate.
    static constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        pack::soundSampleRate,
                                        0};
    TemporaryFolder folder;
    // Declared before `device`, since members are initialised in that order and the device is
    // built on this handle.
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    OpenAlDevice device{loopback, format};
};

TEST_F(OpenAlDeviceTest, ASampleIsPitchedAndPannedAndEnds) {
    const auto voice = device.playSample(writeTone(1000, 1), {.gain = 0.5, .pitch = 2, .pan = -1});
    const Recording heard = listen(250);
    // Pitch 2 makes 880 Hz of 440, so a quarter of a second holds 220 cycles.
    EXPECT_NEAR(cyclesIn(heard[0]), 2 * toneHertz / 4, 2);
    EXPECT_NEAR(peakOf(heard[0]), toneHeight / 2, toneHeight / 6);
    EXPECT_LT(peakOf(heard[1]), peakOf(heard[0]) / 2);
    EXPECT_TRUE(voice->update());
    // At double pitch the 1000 ms last 500, and 550 have now been rendered.
    listen(300);
    EXPECT_FALSE(voice->update());
}

TEST_F(OpenAlDeviceTest, AStreamLoopsWithoutAGapAndSurvivesAStall) {
    auto voice = device.playStream(writeTone(1000, 2), {.looping = true});
    Signal heard;
    // Fifty renders of 100 ms run five times through the file of one second; silence at the joins
    // would cost cycles out of the 2200.
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_TRUE(voice->update());
        pack::mixInto(heard, listen(100)[0], 1, heard.size());
    }
    EXPECT_NEAR(cyclesIn(heard), 5 * toneHertz, 1);
    EXPECT_NEAR(peakOf(heard), toneHeight, 0.05);

    // Four seconds pass without an `update`, after which one call must be enough to bring the tone
    // back.
    listen(4000);
    EXPECT_TRUE(voice->update());
    EXPECT_GT(peakOf(listen(100)[0]), toneHeight / 2);
    voice.reset();
    // Thrown away, so that a short tail after the voice is gone does not count.
    listen(100);
    EXPECT_LT(peakOf(listen(100)[0]), 0.001);
}

TEST_F(OpenAlDeviceTest, AStreamPlayedOnceEndsOnTime) {
    const auto voice = device.playStream(writeTone(4000, 2), {});
    int playedMs = 0;
    // The bound makes a stream that never ends fail the test instead of hanging it.
    for (; voice->update() && playedMs < 9000; playedMs += 100) listen(100);
    EXPECT_NEAR(playedMs, 4000, 100);
}

TEST_F(OpenAlDeviceTest, ADamagedFileIsAFault) {
    const std::string path = writeFile("OggS and then nothing of the kind");
    EXPECT_THROW(device.playSample(path, {}), Fault);
    EXPECT_THROW(device.playStream(path, {}), Fault);
}

TEST(OpenAlDevice, OpensQuietlyWithOrWithoutASoundCard) {
    testing::internal::CaptureStderr();
    EXPECT_NE(openAlDevice(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace cw
