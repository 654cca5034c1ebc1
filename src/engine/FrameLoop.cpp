#include "engine/FrameLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "platform/Window.h"

namespace cw {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Most displays that do not say their rate show 60 frames a second.
constexpr double usualRefreshRate = 60;
/// The share of the display's period that a frame lasts at the least. It is a little short of the whole, so that where
/// the display paces the frames, rounding in the rate it reports or a late wake-up adds no rest that could make a frame
/// miss its turn.
constexpr double shortestShareOfPeriod = 0.98;
/// Often enough to keep the music's stream fed.
constexpr auto minimizedFrame = 80ms;

}  // namespace

double shortestFrameMs(double refreshRate) {
    return shortestShareOfPeriod * 1000 / (refreshRate > 0 ? refreshRate : usualRefreshRate);
}

FrameLoop::FrameLoop(Engine& target)
    : advance([&target](double ms) { target.update(ms); }), engine(target), previousStart(Clock::now()) {}

void FrameLoop::step() {
    const Clock::time_point start = Clock::now();
    engine.pollInput();
    advance(Milliseconds(start - previousStart).count());
    previousStart = start;

    Window& window = engine.window();
    if (window.isMinimized()) return std::this_thread::sleep_until(start + minimizedFrame);
    engine.draw();
    const Milliseconds shortest(shortestFrameMs(window.refreshRate()));
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(shortest));
}

void FrameLoop::run() {
    while (!engine.hasQuit()) step();
}

}  // namespace cw
