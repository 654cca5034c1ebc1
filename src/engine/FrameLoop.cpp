#include "engine/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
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
/// Where the processor draws, the frames a second in play and on a screen that only waits for the player.
constexpr double softwareDrawingRate = 30;
constexpr double softwareWaitingRate = 8;
/// Often enough to keep the music's stream fed.
constexpr auto minimizedFrame = 80ms;

}  // namespace

double shortestFrameMs(double refreshRate) {
    return shortestShareOfPeriod * 1000 / (refreshRate > 0 ? refreshRate : usualRefreshRate);
}

int periodsPerDrawing(double refreshRate, bool drawsInSoftware, bool onlyWaitsForPlayer) {
    if (!drawsInSoftware) return 1;
    const double rate = refreshRate > 0 ? refreshRate : usualRefreshRate;
    return std::max(
        1, static_cast<int>(std::lround(rate / (onlyWaitsForPlayer ? softwareWaitingRate : softwareDrawingRate))));
}

FrameLoop::FrameLoop(Engine& target)
    : advance([&target](double ms) { target.update(ms); }), engine(target), previousStart(Clock::now()) {}

void FrameLoop::step() {
    const Clock::time_point start = Clock::now();
    engine.pollInput();
    // The time since the last frame is cut into as many even steps as the periods that it was rested for.
    const double elapsedMs = Milliseconds(start - previousStart).count();
    for (int i = 0; i < periodsRested; ++i) advance(elapsedMs / periodsRested);
    previousStart = start;

    Window& window = engine.window();
    if (window.isMinimized()) {
        periodsRested = 1;
        return std::this_thread::sleep_until(start + minimizedFrame);
    }
    engine.draw();
    ++drawnCount;
    const SceneManager& scenes = engine.scenes();
    const bool waits = !scenes.isChangingScene() && scenes.current() && scenes.current()->onlyWaitsForPlayer();
    periodsRested = periodsPerDrawing(window.refreshRate(), window.drawsInSoftware(), waits);
    const Milliseconds shortest(periodsRested * shortestFrameMs(window.refreshRate()));
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(shortest));
}

void FrameLoop::run() {
    while (!engine.hasQuit()) step();
}

}  // namespace cw
