#pragma once

#include <optional>
#include <vector>

#include "game/Profile.h"
#include "game/level/LevelId.h"

namespace cw {

class Game;

/// The rules of getting on in the campaign, read from and written to the player's profile. It is a view, made where it
/// is needed: `Progress(game).totals().diamonds`. It never saves.
class Progress {
public:
    struct Totals {
        int stars = 0;
        int diamonds = 0;
        int guineaPigs = 0;
        /// Levels with at least one star.
        int passed = 0;
        int challengesPassed = 0;
    };

    explicit Progress(Game& game);

    /// Every level, in the order of play.
    const std::vector<LevelId>& levels() const { return campaign; }
    int episodeCount() const { return campaign.back().episode; }
    /// All zero for a level that was never finished.
    LevelRecord best(const LevelId& level) const;
    /// Of one episode, or of all.
    Totals totals(std::optional<int> episode = {}) const;

    bool hasReached(int episode, int slot) const;
    bool isOpen(const LevelId& level) const;
    /// The furthest open level.
    const LevelId& furthest() const;
    /// The story day that was entered last, or that the last challenge shift follows.
    const LevelId& current() const;
    /// Whether the very last story day has been passed.
    bool isStoryComplete() const { return best(campaign.back()).stars > 0; }

    /// A shift pays its score, provided that it earned a star.
    static int moneyFor(const LevelRecord& result) { return result.stars > 0 ? result.score : 0; }
    /// Keeps the best of the result and pays for it. A star on a story day opens the way up to the next story day.
    void record(const LevelId& level, const LevelRecord& result);
    /// Makes it the player's `episode`, `shift` and `room`.
    void enter(const LevelId& level);
    /// Opens every level up to this one.
    void openUpTo(const LevelId& level);

private:
    Profile& profile;
    std::vector<LevelId> campaign;
    int firstEpisode;
};

}  // namespace cw
