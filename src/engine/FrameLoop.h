#pragma once

#include <chrono>
#include <cstddef>

#include "core/Handler.h"

namespace cw {

class Engine;

/// How long a frame lasts at the least, from its start to the next one's, on a display of `refreshRate` frames a second
/// (0 where it does not say). Where showing a frame waits for the display, a frame has lasted a whole period by the
/// time it has been shown, so the loop adds no rest; where it does not wait, the rest keeps the frames at the display's
/// rate.
double shortestFrameMs(double refreshRate);

/// Of the display's periods, how many pass from one frame drawn to the next. Where the processor draws the frames, a
/// frame costs it so much that the loop draws fewer of them: in play about 30 a second, and on a screen that only waits
/// for the player about 8. The game is still carried on in steps of a period.
int periodsPerDrawing(double refreshRate, bool drawsInSoftware, bool onlyWaitsForPlayer);

/// Feeds the engine with input and real time, and draws it. The engine caps a long frame.
class FrameLoop {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLoop(Engine& engine);

    /// One frame: the waiting input, `advance` by the time since the last frame began, in a step for each of the
    /// display's periods that it lasted, the drawing, and a rest.
    void step();
    /// Until the engine quits.
    void run();

    /// Carries the game on by the given ms; by default the engine's update.
    Handler<void(double)> advance;

    std::size_t framesDrawn() const { return drawnCount; }

private:
    Engine& engine;
    Clock::time_point previousStart;
    /// Of the display, from the last frame's start to this one's.
    int periodsRested = 1;
    std::size_t drawnCount = 0;
};

}  // namespace cw
