#pragma once

#include <string>

#include "playtest/ContactSheet.h"

namespace cw {
class Engine;
}

namespace cw::playtest {

struct Options;

/// Takes the pictures that `--shot` and `--film` ask for. When a command runs `all`, each run's id goes into the names.
class Camera {
public:
    Camera(const Options& options, const std::string& runId);

    bool takesPictures() const { return !shotFile.empty() || !filmDir.empty(); }
    /// Call after every frame.
    void watch(Engine& engine, double nowMs);
    /// Takes the shot if it is still due, and saves the contact sheet.
    void finish(Engine& engine);

private:
    void takeShot(Engine& engine);

    std::string shotFile;
    double shotAtMs;
    std::string filmDir;
    double filmEveryMs;
    double filmUntilMs;
    double nextFrameMs;
    ContactSheet sheet;
};

}  // namespace cw::playtest
