#include "app/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "platform/Window.h"

namespace cw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Where the display does not pace the frames, this keeps the loop from spinning.
constexpr auto shortestFrame = 4ms;
/// Often enough to keep the music's stream fed.
constexpr auto minimizedFrame = 80ms;

}  // namespace

void runFrameLoop(Engine& engine) {
    Clock::time_point previous = Clock::now();
    while (!engine.hasQuit()) {
        const Clock::time_point now = Clock::now();
        engine.pollInput();
        engine.update(Milliseconds(now - previous).count());
        previous = now;

        const bool isSeen = !engine.window().isMinimized();
        if (isSeen) engine.draw();
        std::this_thread::sleep_until(now + (isSeen ? shortestFrame : minimizedFrame));
    }
}

}  // namespace cw
