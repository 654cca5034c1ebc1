#pragma once

#include <chrono>
#include <memory>

#include "game/Game.h"
#include "platform/HeadlessPlatform.h"
#include "platform/TemporaryFolder.h"
#include "playtest/Camera.h"
#include "playtest/Hand.h"
#include "playtest/Options.h"
#include "playtest/Report.h"
#include "playtest/players/AutoPlayer.h"

namespace cw::playtest {

/// One run of the game on a simulated clock, with a hand to play it and a camera to watch. It starts with no scene.
class PlayRun {
public:
    /// When a run counts as stuck.
    struct Watchdog {
        /// Any figure that changes as long as the run gets on.
        Handler<double()> progress;
        double patienceMs = 120'000;
        double limitMs = 3'600'000;
    };

    PlayRun(const Options& runOptions, std::string runId);

    /// One frame: the player decides if its hand is free, the hand moves, the game goes on, the camera looks.
    void step() { step(options.frameMs); }
    /// The same, for a frame of the given length.
    void step(double ms);
    void run(double ms);
    /// Runs until `isDone` holds, and returns whether it came to that. A stuck run is a fault.
    bool runUntil(const Handler<bool()>& isDone, const Watchdog& watchdog);

    double simulatedMs() const { return clockMs; }
    double wallMs() const;

    /// Saves the last pictures and gives the run's line, with the game's faults.
    Line finish(std::vector<std::pair<std::string, Value>> fields = {});

    const Options options;
    const std::string id;

private:
    const std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    TemporaryFolder freshSaveFolder;
    Camera camera;
    std::unique_ptr<Platform> platform;
    double clockMs = 0;

public:
    Game game;
    Hand hand;
    /// Null for nobody.
    std::unique_ptr<AutoPlayer> player;
};

}  // namespace cw::playtest
