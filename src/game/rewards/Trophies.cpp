/*
 * Measures the player against a table of goals and hands out what has been reached, one trophy a
 * call. A trophy's measure picks the count, which is taken afresh from the player and the progress
 * each time it is asked for. That count is capped at the goal, so whether a trophy is earned is a
 * plain test for equality. Which ones are already handed out is kept with the player, not here, so
 * a newly built view carries on where another stopped.
 */
#include "game/rewards/Trophies.h"

#include <algorithm>

#include "core/Convert.h"
#include "engine/services/Services.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/rewards/Presents.h"
#include "game/rewards/Shop.h"

namespace cw {
namespace {

constexpr int allStars = 3;
constexpr int daysPerEpisode = 10;

int countLevels(const Progress& progress, int leastStars, auto isOfKind) {
    return static_cast<int>(std::ranges::count_if(progress.levels(), [&](const LevelId& level) {
        return isOfKind(level) && progress.best(level).stars >= leastStars;
    }));
}

int bestScore(const Profile& profile) {
    int best = 0;
    for (const auto& [name, record] : profile.levels) best = std::max(best, record.score);
    return best;
}

}  // namespace

Trophy Trophy::fromTable(const Table& record) {
    return {record["id"].string(), record["figurine"].string(), record["models"].table(),
            fieldOf<Measure>(record, "measure"), fieldOf<int>(record, "goal")};
}

Trophies::Trophies(Game& owner) : game(owner) {
    readField(game.globals, "trophies", trophies);
}

int Trophies::count(Trophy::Measure measure) const {
    using enum Trophy::Measure;
    const Progress progress(game);
    const Player& player = game.player();
    switch (measure) {
        case Episodes:
            // An episode counts once its tenth day has at least one star; the days before it are
            // not looked at.
            return countLevels(progress, 1, [](const LevelId& level) { return level.day == daysPerEpisode; });
        case Upgrades:
            return Shop(game).ownedCount();
        case Presents:
            return cw::Presents(game).ownedCount();
        case KitchenShifts:
            return countLevels(progress, 1, [](const LevelId& level) { return level.room == "kitchen"; });
        case ChallengeShifts:
            return progress.totals().challengesPassed;
        case PerfectDays:
            return countLevels(progress, allStars, [](const LevelId& level) { return !level.isChallenge(); });
        case BestScore:
            return bestScore(player);
        case Diamonds:
            return progress.totals().diamonds;
        case GuineaPigs:
            return static_cast<int>(player.guineaPigsFound.size());
        case PatientsServed:
            return player.patientsServed;
        case ComboChain:
            return player.longestComboChain;
        case ProductsBurned:
            return player.nrProductsBurned;
    }
    return 0;
}

bool Trophies::isAwarded(const Trophy& trophy) const {
    return std::ranges::count(game.player().trophies, trophy.id) > 0;
}

// With a goal of 50, a count of 63 gives 50 and a count of 20 gives 20. An awarded trophy stays at
// its goal even if the count is lower now.
int Trophies::progressOf(const Trophy& trophy) const {
    return isAwarded(trophy) ? trophy.goal : std::min(count(trophy.measure), trophy.goal);
}

std::optional<Trophy> Trophies::awardNext() {
    const auto due = std::ranges::find_if(trophies, [this](auto& each) { return !isAwarded(each) && isEarned(each); });
    if (due == trophies.end()) return std::nullopt;
    // The id goes in before the save, so that the save holds it and the next call moves on to
    // another trophy.
    game.player().trophies.push_back(due->id);
    game.player().save();
    game.services().achievements.report(due->id);
    return *due;
}

}  // namespace cw
