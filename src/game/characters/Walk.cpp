/*
 * Moves a character along a planned path, a stride per call of advance, and picks facings that
 * ignore short bends. Before each stride it checks whether something else has moved the character,
 * and whether people have sat down or got up since the way was planned. A walk is over once next
 * has passed the end of the path, which is also how a target within reach and an aborted walk are
 * marked.
 */
#include "game/characters/Walk.h"

#include <utility>

#include "core/Curves.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

/// A stretch shorter than this is no reason to turn.
constexpr double shortestTurn = 70;
/// A target this near needs no walk at all.
constexpr double withinReach = 4;
/// A slanted way is walked sideways unless it is this much steeper than it is wide.
constexpr double steepestSideways = 1.2;

Direction facingAlong(Vec2 way) {
    // For (100, 115) the limit is 120, so the character faces Right; for (100, 130) it is Down.
    if (std::abs(way.y) > std::abs(way.x) * steepestSideways) return way.y < 0 ? Direction::Up : Direction::Down;
    return way.x < 0 ? Direction::Left : Direction::Right;
}

}  // namespace

Walk::Walk(Character& walker, Vec2 target, bool ignoreBlocking) : character(walker), goesStraight(ignoreBlocking) {
    setOut(target);
    lastPosition = walker.position;
}

void Walk::setOut(Vec2 target) {
    Character& walker = *character;
    path.clear();
    next = 1;
    if (math::distance(walker.position, target) <= withinReach) {
        // The path stays empty, so hasArrived is true at once and the walking state is never
        // entered.
        walker.position = target;
        return;
    }
    walker.startWalking();
    planWay(target);
    walker.direction = facings[next];
}

void Walk::planWay(Vec2 target) {
    Character& walker = *character;
    path = goesStraight ? std::vector{walker.position, target} : walker.level().findPath(walker.position, target);
    next = 1;
    chooseFacings();
    seatChangesSeen = walker.level().seatChanges();
}

void Walk::goRoundOthers() {
    BaseLevel& level = character->level();
    // Noted even when the way is kept, or the same change would be checked again on the next
    // advance.
    seatChangesSeen = level.seatChanges();
    std::vector<Rect> kept;
    for (const Rect& feet : level.peopleInTheWay(character->position, path.back()))
        kept.push_back(WalkMap::keptClear(feet));
    // A way that nobody new sits or stands in stays as it is.
    Vec2 from = character->position;
    // Checks only what is left of the way, beginning where the character stands now.
    for (std::size_t i = next; i < path.size(); from = path[i++]) {
        if (!WalkMap::isClear(from, path[i], kept)) return planWay(path.back());
    }
}

void Walk::chooseFacings() {
    // The overall direction stands if no stretch is long enough to count.
    facings.assign(path.size(), facingAlong(path.back() - path.front()));
    std::optional<Direction> kept;
    // Joins neighbouring legs of one facing into a stretch. With Right 30, Down 100, Right 50,
    // only Down reaches 70 and fills the whole path; were the last 80, its point would be Right.
    for (std::size_t first = 1, end = 1; first < path.size(); first = end) {
        const Direction facing = facingAlong(path[first] - path[first - 1]);
        double length = 0;
        for (; end < path.size() && facingAlong(path[end] - path[end - 1]) == facing; ++end) {
            length += math::distance(path[end - 1], path[end]);
        }
        if (length < shortestTurn) continue;
        // A facing holds until the next long stretch; the first one also holds for the short ones before it.
        std::fill(facings.begin() + (kept ? first : 0), facings.end(), facing);
        kept = facing;
    }
}

bool Walk::advance(double ms) {
    if (!character || hasArrived()) return true;
    // A position other than the one left by the last step means something else moved the
    // character. The new one is stored, so the walk resumes after the first call that finds them
    // unmoved.
    if (std::exchange(lastPosition, character->position) != character->position) {
        wasInterrupted = true;
        return false;
    }
    if (std::exchange(wasInterrupted, false)) setOut(path.back());
    if (!goesStraight && character->level().seatChanges() != seatChangesSeen) goRoundOthers();
    const bool isOver = step(ms);
    lastPosition = character->position;
    return isOver;
}

bool Walk::step(double ms) {
    double stride = character->currentWalkSpeed() * ms / 1000;
    Vec2& position = character->position;
    for (; next < path.size(); ++next) {
        const Vec2 way = path[next] - position;
        // Vertical distance is weighted: at a multiplier of 0.5, 10 down costs 20, so a stride of
        // 10 covers 5.
        const double effort = math::magnitude({way.x, way.y / character->verticalWalkMultiplier});
        character->direction = facings[next];
        if (stride < effort) {
            position += way * (stride / effort);
            return false;
        }
        // What is left of the stride carries on round the corner, so path points cost no speed.
        stride -= effort;
        position = path[next];
    }
    character->stopWalking();
    return true;
}

void Walk::arrive() {
    if (!character || hasArrived()) return;
    character->position = path.back();
    character->direction = facings.back();
    abort();
}

void Walk::abort() {
    // Tested before next moves to the end, so that a finished walk does not stop the character
    // again.
    if (character && !hasArrived()) character->stopWalking();
    next = path.size();
}

}  // namespace cw
