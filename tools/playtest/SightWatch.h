#pragma once

#include <map>
#include <set>
#include <string>

#include "core/Geometry.h"

namespace cw {
class BaseLevel;
class GameNode;
}  // namespace cw

namespace cw::playtest {

/// Watches a room for what a player sees go wrong in it, and logs a fault for each, once: a floater that stays over
/// the face of somebody who stands, sits or lies still (one that somebody walks or is carried past is no fault), two
/// patients in sight who look the same where one of them came in while a look of the level's was in nobody's, and a
/// patient's balloon that stays off the screen for longer than a glance.
class SightWatch {
public:
    explicit SightWatch(BaseLevel& watched) : level(watched) {}

    /// Once a frame, of `frameMs`.
    void look(double frameMs);

private:
    void lookForFloatersOverFaces(double frameMs);
    void lookForTwins();
    void lookForBalloonsOffScreen(double frameMs);
    void report(const std::string& fault);

    BaseLevel& level;
    std::set<std::string> reported;
    /// The patients seen so far, and those who came in looking like somebody in the room while a look was free.
    std::set<std::string> met;
    std::set<std::string> needlessTwins;
    /// How long each floater has covered each face.
    std::map<std::pair<const GameNode*, std::string>, double> covering;
    /// How long each balloon has been off the screen.
    std::map<const GameNode*, double> offScreen;
    /// Where each face in sight was in the last frame, on the screen.
    std::map<std::string, Vec2> lastFaces;
};

}  // namespace cw::playtest
