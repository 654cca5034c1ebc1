#pragma once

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
class WalkWatch {
public:
    explicit WalkWatch(BaseLevel& watched) : level(watched) {}

    /// Once a frame.
    void look();

private:
    struct Stroll {
        Handle<Character> walker;
        std::vector<Vec2> feet;
    };

    void check(const Stroll& stroll) const;
    void checkStanding(const Character& stander);

    BaseLevel& level;
    std::vector<Stroll> strolls;
    std::set<std::pair<std::string, std::string>> standersReported;
};

}  // namespace cw::playtest
