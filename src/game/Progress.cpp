/*
 * Works out from the profile which levels are open and what a finished shift changes. Open levels
 * are not stored one by one: a single pair of episode and slot marks the furthest, and passing a
 * story day moves it forward.
 */
#include "game/Progress.h"

#include <algorithm>
#include <ranges>

#include "core/Convert.h"
#include "game/Game.h"
#include "game/Player.h"

namespace cw {

Progress::Progress(Game& game)
    : profile(game.player()),
      campaign(LevelId::all(game.globals)),
      firstEpisode(fieldOf<int>(game.globals, "firstAvailableEpisodeInThisBuild")) {}

LevelRecord Progress::best(const LevelId& level) const {
    const auto found = profile.levels.find(level.name);
    LevelRecord kept = found == profile.levels.end() ? LevelRecord() : found->second;
    kept.guineaPig = kept.guineaPig || std::ranges::count(profile.guineaPigsFound, level.name) > 0;
    return kept;
}

Progress::Totals Progress::totals(std::optional<int> episode) const {
    Totals sum;
    for (const LevelId& level : campaign) {
        if (episode && level.episode != *episode) continue;
        const LevelRecord result = best(level);
        sum.stars += result.stars;
        sum.diamonds += result.diamond;
        sum.guineaPigs += result.guineaPig;
        sum.passed += result.stars > 0;
        sum.challengesPassed += level.isChallenge() && result.stars > 0;
    }
    return sum;
}

bool Progress::hasReached(int episode, int slot) const {
    const std::pair unlocked(profile.unlockedEpisode, profile.unlockedShift);
    // Pairs compare by episode, then by slot: with (2, 3) unlocked, (1, 9) is reached and (2, 4)
    // is not. The maximum opens the first available episode to a new profile as well.
    return std::pair(episode, slot) <= std::max(unlocked, std::pair(firstEpisode, 1));
}

bool Progress::isOpen(const LevelId& level) const {
    return level.episode >= firstEpisode && hasReached(level.episode, level.slot);
}

// The reference points into this object's own list, so it must not outlive the `Progress`. The
// fallback needs a campaign that is not empty.
const LevelId& Progress::furthest() const {
    const auto lastFirst = campaign | std::views::reverse;
    const auto found = std::ranges::find_if(lastFirst, [this](const LevelId& level) { return isOpen(level); });
    return found == lastFirst.end() ? campaign.front() : *found;
}

const LevelId& Progress::current() const {
    const auto found = std::ranges::find_if(campaign, [this](const LevelId& level) {
        return level.episode == profile.episode && level.day == profile.shift && isOpen(level);
    });
    return found == campaign.end() ? furthest() : *found;
}

void Progress::record(const LevelId& level, const LevelRecord& result) {
    LevelRecord& kept = profile.levels[level.name];
    // The parts are bettered separately, so score and stars may come from different shifts. The
    // pay below goes by this result alone, so a replay pays again.
    kept = {std::max(kept.score, result.score), std::max(kept.stars, result.stars), kept.diamond || result.diamond,
            kept.guineaPig || result.guineaPig};
    Profile::addTo(profile.money, moneyFor(result));
    if (level.isChallenge() || result.stars == 0) return;

    const auto nextDay = std::ranges::find_if(campaign, [&](const LevelId& other) {
        // Challenges with slots before the next story day are skipped here, yet open along with
        // it.
        return !other.isChallenge() && std::pair(other.episode, other.slot) > std::pair(level.episode, level.slot);
    });
    if (nextDay != campaign.end()) openUpTo(*nextDay);
}

void Progress::enter(const LevelId& level) {
    profile.episode = level.episode;
    profile.room = level.episode;
    profile.shift = level.day;
}

void Progress::openUpTo(const LevelId& level) {
    // Without this, replaying an early day would pull the limit back.
    if (hasReached(level.episode, level.slot)) return;
    profile.unlockedEpisode = level.episode;
    profile.unlockedShift = level.slot;
}

}  // namespace cw
