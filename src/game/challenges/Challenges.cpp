/*
 * Holds the rules by which the particular challenges are won or lost. Some count what the shift
 * reports to them, others inspect the level in `watch`, and the event challenge is told its
 * progress from outside. All settle through the base class, where the first decision is final.
 */
#include "game/challenges/Challenges.h"

#include <algorithm>

#include "core/ClassRegistry.h"
#include "engine/text/Texts.h"
#include "game/level/GameLevel.h"
#include "game/objects/IngredientButton.h"
#include "game/shift/Shift.h"

namespace cw {

void EventChallenge::describe(ClassInfo<EventChallenge>& info) {
    info.field("drainEffectFraction", &EventChallenge::drainEffectFraction);
}

void EventChallenge::setUp(double total, EventMeasure how) {
    goal = static_cast<int>(total);
    measure = how;
    // A level starts full and drains, while the other measures start empty.
    reached = how == EventMeasure::Level ? 1 : 0;
}

std::string EventChallenge::tally() const {
    // Rounding makes up for inexact fractions: a third of a goal of 3 shows "1/3". A percentage is
    // cut instead, so 0.999 still shows "99%".
    if (measure == EventMeasure::Count) return std::to_string(std::lround(reached * goal)) + "/" + std::to_string(goal);
    return measure == EventMeasure::Amount ? std::to_string(static_cast<int>(reached * 100)) + "%" : "";
}

void GetFirstStarInFirstHalfOfTheDayChallenge::watch(const GameLevel& level) {
    const Shift& shift = level.shift();
    if (shift.starScores.thresholds.empty()) return;
    // Must come before `setCount`, which caps the score at the goal and wins on reaching it. As
    // the score is also looked at before the time, a star earned in the frame that passes midday
    // still wins.
    goal = shift.starScores.thresholds.front();
    setCount(shift.result().score);
    // Midday is half the spawn list's time, counted without the first day's lessons: the points come only once the
    // register has been taught, and a player who follows the coach should not lose the day's diamond for it.
    if (level.untaughtTime() > level.spawner.duration() / 2) decide(false);
}

void GoldenCheckoutsChallenge::describe(ClassInfo<GoldenCheckoutsChallenge>& info) {
    info.field("numGoldenCharacters", &GoldenCheckoutsChallenge::numGoldenCharacters);
}

std::string GoldenCheckoutsChallenge::description(Texts& texts) const {
    return texts.format(textKey(), {numGoldenCharacters, goal});
}

void MinimumStockChallenge::watch(const GameLevel& level) {
    // Starts afresh on each call, so the bar and the warning follow the present stock and recover
    // after a refill.
    lowestShare = 1;
    isOneFromFailing = false;
    level.gameLayer().forEachDescendant<IngredientButton>([this](const IngredientButton& button) {
        const Stock& stock = button.stock;
        if (!stock.usesStock || !button.usedInGameplay()) return;
        // The cast avoids whole-number division: 3 of 12 gives 0.25, not 0.
        lowestShare = std::min(lowestShare, static_cast<double>(stock.count) / stock.maxStock);
        isOneFromFailing |= stock.count == goal;
        // Final even if the stock is refilled, since the `decide(true)` at the shift's end then
        // changes nothing.
        if (stock.count < goal) decide(false);
    });
}

void ServePatientsInAMinuteChallenge::watch(const GameLevel& level) {
    constexpr double minuteMs = 60'000;
    // Checkouts are stamped with this time, one entry per patient, so the oldest stand in front.
    // At 75,000 ms those from before 15,000 ms drop out, and one at exactly 15,000 still counts.
    now = level.shiftTime();
    while (!servedAt.empty() && servedAt.front() < now - minuteMs) servedAt.pop_front();
    setCount(static_cast<int>(servedAt.size()));
}

// These names are what a record's `class` and the manager's "EventChallenge" are looked up by, so
// a new challenge needs a line here.
void registerChallengeClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<Challenge, TesselObject>("Challenge");
    classes.deriveTesselClass<EventChallenge, Challenge>("EventChallenge");
    classes.deriveTesselClass<GetFirstStarInFirstHalfOfTheDayChallenge, Challenge>(
        "GetFirstStarInFirstHalfOfTheDayChallenge");
    classes.deriveTesselClass<GoldenCheckoutsChallenge, Challenge>("GoldenCheckoutsChallenge");
    classes.deriveTesselClass<MinimumStockChallenge, Challenge>("MinimumStockChallenge");
    classes.deriveTesselClass<QuickBonusesChallenge, Challenge>("QuickBonusesChallenge");
    classes.deriveTesselClass<ServePatientsInAMinuteChallenge, Challenge>("ServePatientsInAMinuteChallenge");
    classes.deriveTesselClass<ServeTwoPatientsFromSingleTrayChallenge, Challenge>(
        "ServeTwoPatientsFromSingleTrayChallenge");
}

}  // namespace cw
