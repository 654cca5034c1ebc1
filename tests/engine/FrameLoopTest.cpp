#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/FrameLoop.h"

namespace cw {
namespace {

struct Display {
    /// What the display says of itself; 0 for nothing.
    double reportedRate;
    /// 0 where showing a frame does not wait for the display.
    double realRate;
};

/// Between a tenth and seven tenths of a frame's period.
double varyingShare(int frame) {
    return 0.1 + 0.06 * (frame * 7 % 11);
}

/// The lengths of frames, start to start, as the loop rests them on a display: each frame works for `workMs` of its
/// index, is shown at the display's next turn where showing waits, and the loop wakes up a little late after a wait.
template <class Work>
std::vector<double> frameLengths(const Display& display, Work workMs) {
    std::vector<double> lengths;
    double startMs = 0.05;
    for (int frame = 0; frame < 600; ++frame) {
        double shownMs = startMs + workMs(frame);
        if (display.realRate > 0) {
            const double periodMs = 1000 / display.realRate;
            shownMs = std::ceil(shownMs / periodMs) * periodMs + 0.02 * (frame % 7);
        }
        const double nextMs = std::max(shownMs, startMs + shortestFrameMs(display.reportedRate));
        lengths.push_back(nextMs - startMs);
        startMs = nextMs;
    }
    return lengths;
}

TEST(FrameLoopTest, WhereTheDisplayPacesTheFramesNoneMissesItsTurnThoughTheRateItReportsIsRounded) {
    for (const Display display : {Display{60, 60}, {60, 59.94}, {60, 60.4}, {144, 143.86}, {144, 144.4}, {30, 30}}) {
        const double periodMs = 1000 / display.realRate;
        const auto work = [&](int frame) { return varyingShare(frame) * periodMs; };
        for (const double length : frameLengths(display, work)) {
            ASSERT_NEAR(length, periodMs, 0.2) << display.reportedRate << " reported, " << display.realRate;
        }
    }
}

TEST(FrameLoopTest, WhereTheDisplayDoesNotPaceTheFramesTheyComeEvenlyAtItsRate) {
    for (const auto& [reportedRate, lengthMs] : {std::pair{60.0, 16.33}, {0.0, 16.33}, {144.0, 6.81}, {75.0, 13.07}}) {
        const auto work = [&](int frame) { return varyingShare(frame) * lengthMs; };
        for (const double length : frameLengths({reportedRate, 0}, work)) ASSERT_NEAR(length, lengthMs, 0.01);
    }
    // A frame whose work takes longer than a period is not held back further.
    for (const double length : frameLengths({60, 0}, [](int) { return 25.0; })) ASSERT_NEAR(length, 25, 1e-9);
}

TEST(FrameLoopTest, WhereTheProcessorDrawsFramesAreDrawnAtAboutThirtyASecondAndEightWhereTheScreenOnlyWaits) {
    struct Case {
        double refreshRate;
        bool drawsInSoftware;
        bool onlyWaits;
        int periods;
    };
    for (const Case& c : {Case{60, false, true, 1},
                          {144, false, false, 1},
                          {60, true, false, 2},
                          {0, true, false, 2},
                          {60, true, true, 8},
                          {0, true, true, 8},
                          {144, true, false, 5},
                          {144, true, true, 18},
                          {75, true, false, 3},
                          {24, true, false, 1},
                          {8, true, true, 1}}) {
        EXPECT_EQ(periodsPerDrawing(c.refreshRate, c.drawsInSoftware, c.onlyWaits), c.periods)
            << c.refreshRate << " Hz, in software " << c.drawsInSoftware << ", waiting " << c.onlyWaits;
    }
}

}  // namespace
}  // namespace cw
