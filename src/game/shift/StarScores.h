#pragma once

#include <vector>

namespace cw {

class Engine;
struct LevelId;

/// The scores that a level's stars take: three, or one for most challenge shifts.
struct StarScores {
    /// From script/Scores. A level that is not listed there has no stars.
    static StarScores of(Engine& engine, const LevelId& level);

    int starsFor(int score) const;
    int top() const { return thresholds.empty() ? 0 : thresholds.back(); }

    std::vector<int> thresholds;
};

}  // namespace cw
