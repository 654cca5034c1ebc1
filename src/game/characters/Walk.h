#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"
#include "game/characters/Direction.h"

namespace cw {

class Character;

/// One walk of a character, from where they stand to a point of the room. While something else moves them, such
/// as a second walk, it waits, and then sets out afresh from where they are. When somebody sits down in its way, it
/// goes on round them.
class Walk {
public:
    Walk(Character& walker, Vec2 target, bool ignoreBlocking = false);

    /// Returns whether the walk is over.
    bool advance(double ms);
    bool hasArrived() const { return next >= path.size(); }
    /// Puts the character on the target, facing as the walk would have left them.
    void arrive();
    /// Leaves the character where they are.
    void abort();

private:
    void setOut(Vec2 target);
    void planWay(Vec2 target);
    void goRoundOthers();
    bool step(double ms);
    void chooseFacings();

    Handle<Character> character;
    std::vector<Vec2> path;
    /// For each point of the path, the way the character faces on the way to it.
    std::vector<Direction> facings;
    std::size_t next = 1;
    bool goesStraight;
    Vec2 lastPosition;
    bool wasInterrupted = false;
    /// The level's count of those who sat down, got up, stopped or set off when the way was planned.
    std::uint64_t seatChangesSeen = 0;
};

}  // namespace cw
