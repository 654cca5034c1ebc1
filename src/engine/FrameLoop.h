#pragma once

#include <chrono>

#include "core/Handler.h"

namespace cw {

class Engine;

/// How long a frame lasts at the least, from its start to the next one's, on a display of `refreshRate` frames a second
/// (0 where it does not say). Where showing a frame waits for the display, a frame has lasted a whole period by the
/// time it has been shown, so the loop adds no rest; where it does not wait, the rest keeps the frames at the display's
/// rate.
double shortestFrameMs(double refreshRate);

/// Feeds the engine with input and real time, and draws it. The engine caps a long frame.
class FrameLoop {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLoop(Engine& engine);

    /// One frame: the waiting input, `advance` by the time since the last frame began, the drawing, and a rest.
    void step();
    /// Until the engine quits.
    void run();

    /// Carries the game on by the given ms; by default the engine's update.
    Handler<void(double)> advance;

private:
    Engine& engine;
    Clock::time_point previousStart;
};

}  // namespace cw
