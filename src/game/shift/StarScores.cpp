/*
 * Reads a level's score thresholds from a script table and counts how many of them a score meets.
 */
#include "game/shift/StarScores.h"

#include <algorithm>

#include "core/Convert.h"
#include "engine/Engine.h"
#include "game/level/LevelId.h"

namespace cw {

StarScores StarScores::of(Engine& engine, const LevelId& level) {
    const TablePtr episode = engine.globals["starScores"].table().at(level.episode).tablePtr();
    const TablePtr record = episode ? episode->at(level.slot).tablePtr() : nullptr;
    StarScores scores;
    for (const char* star : {"target", "expert", "mega"}) {
        // A missing key adds nothing, so without a record every score gives 0 stars.
        if (record && record->has(star)) scores.thresholds.push_back(fieldOf<int>(*record, star));
    }
    return scores;
}

int StarScores::starsFor(int score) const {
    // With thresholds 100, 200 and 300, a score of 200 gives 2.
    return static_cast<int>(std::ranges::count_if(thresholds, [score](int needed) { return score >= needed; }));
}

}  // namespace cw
