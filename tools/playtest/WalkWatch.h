#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "game/characters/Character.h"

namespace cw {
class BaseLevel;
}  // namespace cw

namespace cw::playtest {

/// Watches everybody who walks in a level, and logs a fault for each walk that comes through the floor that feet keep
/// off round a piece of furniture, unless it starts or ends by that piece; and, once for each person and piece, for
/// feet that stand inside the piece's footprint and are drawn over it, unless it is the seat or bed that they are in.
/// Somebody who sits is furniture too: a walk that comes through the floor round their feet is a fault unless it starts
/// or ends by them.
class WalkWatch {
public:
    explicit WalkWatch(BaseLevel& watched) : level(watched) {}

    /// Once a frame.
    void look();

private:
    struct Stroll {
        Handle<Character> walker;
        std::vector<Vec2> feet;
        /// Where the walk first came through the feet of each who sat, and the floor that they kept clear.
        std::map<std::string, std::pair<Vec2, Rect>> throughFeet;
    };

    /// The floor that feet keep off round those who sit, by name.
    std::map<std::string, Rect> feetOfSitters() const;

    void check(const Stroll& stroll) const;
    void checkStanding(const Character& stander);

    BaseLevel& level;
    std::vector<Stroll> strolls;
    std::set<std::pair<std::string, std::string>> standersReported;
};

}  // namespace cw::playtest
