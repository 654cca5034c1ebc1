/*
 * Drives one play-through frame by frame on a simulated clock that moves only in step(). run()
 * steps for a stretch of time and runUntil() until a condition holds, and both stop early once the
 * game has quit. Faults gather in the game's log, from which finish() takes them into the result
 * line.
 */
#include "playtest/PlayRun.h"

#include <fmt/core.h>

#include "platform/DesktopPlatform.h"

namespace cw::playtest {
namespace {

std::unique_ptr<Platform> platformFor(const Options& options, const Camera& camera) {
    if (options.inWindow) return std::make_unique<DesktopPlatform>();
    return std::make_unique<HeadlessPlatform>(
        HeadlessSettings{.width = options.width,
                         .height = options.height,
                         .rendersPictures = options.rendersPictures || camera.takesPictures()});
}

}  // namespace

// Members are built in the order the header declares them: the camera before the platform, which
// asks it about pictures, and the platform before the game that runs on it.
PlayRun::PlayRun(const Options& runOptions, std::string runId)
    : options(runOptions),
      id(std::move(runId)),
      camera(options, id),
      platform(platformFor(options, camera)),
      game(*platform, {.dataDir = installedDataDir(),
                       .saveDir = options.saveDir.empty() ? freshSaveFolder.path() : options.saveDir,
                       .language = options.language,
                       .seed = options.seed}),
      hand(game, Pace::of(options.player)) {
    game.log.lowestPriority = Log::Priority::Error;
}

void PlayRun::step(double ms) {
    if (player) game.log.guard([&] { hand.isIdle() ? player->act(game, hand) : player->watch(game, hand); });
    game.pollInput();
    hand.update(ms);
    game.update(ms);
    clockMs += ms;
    camera.watch(game, clockMs);
}

void PlayRun::run(double ms) {
    // Whole frames only, so it may overshoot: run(100) at 16 ms a frame takes 7 steps, 112 ms.
    const double endMs = clockMs + ms;
    while (clockMs < endMs && !game.hasQuit()) step();
}

bool PlayRun::runUntil(const Handler<bool()>& isDone, const Watchdog& watchdog) {
    const double startMs = clockMs;
    double lastChangeMs = clockMs;
    double lastProgress = watchdog.progress();
    // Tested before the quit, so a run that is done and quits in the same frame counts as done.
    while (!isDone()) {
        if (game.hasQuit()) return false;
        if (const double progress = watchdog.progress(); progress != lastProgress) {
            lastProgress = progress;
            lastChangeMs = clockMs;
        }
        if (clockMs - lastChangeMs > watchdog.patienceMs || clockMs - startMs > watchdog.limitMs) {
            game.log.fault(fmt::format("The run stopped making progress at {:.0f} ms", lastChangeMs));
            return false;
        }
        step();
    }
    return true;
}

double PlayRun::wallMs() const {
    return std::round(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startTime).count());
}

Line PlayRun::finish(std::vector<std::pair<std::string, Value>> fields) {
    // Comes first, so that any fault logged while the camera finishes still reaches the line.
    camera.finish(game);
    return {id, std::move(fields), game.log.faults()};
}

}  // namespace cw::playtest
