#pragma once

#include <set>
#include <string>
#include <utility>

namespace cw {
class BaseLevel;
class Character;
class SpriteExt;
}  // namespace cw

namespace cw::playtest {

/// Watches where a scene has its cast stand still, and logs a fault once for each person and piece of furniture where
/// somebody is drawn over a piece that they stand at, as though in it or on it: their feet are on its floor or close
/// in front of it, or close beside it, and the middle of their body lies across it. It logs one too for a face or a
/// line that lies under the letterbox's bars.
class StageWatch {
public:
    explicit StageWatch(BaseLevel& watched) : level(watched) {}

    /// Once a frame, with how far the bars are out, from 0 to 1.
    void look(double bars);

private:
    void checkFurniture(const Character& stander);
    void checkBars(const Character& stander, double barHeight);

    BaseLevel& level;
    std::set<std::pair<std::string, std::string>> reported;
};

}  // namespace cw::playtest
