/*
 * Adds up the shift's points, tells observers of score and stars, and decides which features a
 * level already has.
 */
#include "game/shift/Shift.h"

#include "core/Convert.h"
#include "game/level/GameLevel.h"

namespace cw {

Shift::Shift(GameLevel& owner) : level(owner), starScores(StarScores::of(owner.engine(), owner.id())) {}

void Shift::addScore(int points) {
    if (points == 0) return;
    tally.score += points;
    // One award may pass two thresholds; the loop below then announces both stars, one by one.
    notify(&ShiftObserver::onScoreChanged, tally.score);
    while (tally.stars < starScores.starsFor(tally.score)) notify(&ShiftObserver::onStarReached, ++tally.stars);
}

void Shift::countGuineaPig(int points) {
    tally.foundGuineaPig = true;
    tally.guineaPigPoints += points;
    addScore(points);
}

bool Shift::isIntroduced(std::string_view feature) const {
    const TablePtr entry = level.introductions[feature].tablePtr();
    if (!entry) return true;
    // The episode counts before the slot: a feature from episode 2, shift 5 is in at episode 3,
    // slot 1.
    return std::pair(level.id().episode, level.id().slot) >=
           std::pair(fieldOf<int>(*entry, "ep"), fieldOf<int>(*entry, "shift"));
}

}  // namespace cw
