/*
 * Reads introductions from the level description and picks the one to show next. `nextDue` goes
 * through the whole table on each call, so a caller that marks each result as introduced gets the
 * due ones in order until none is left.
 */
#include "game/screens/Introduction.h"

#include <algorithm>

#include "core/Convert.h"
#include "game/Profile.h"
#include "game/level/LevelId.h"

namespace cw {

Introduction Introduction::of(const Table& introductions, const std::string& feature) {
    const Table& record = introductions[feature].table();
    return {feature,
            fieldOf<int>(record, "ep"),
            fieldOf<int>(record, "shift"),
            fieldOf<std::string>(record, "imageId"),
            fieldOf<std::string>(record, "headerId"),
            fieldOf<std::string>(record, "textId"),
            fieldOf<std::string>(record, "subTextId")};
}

std::optional<Introduction> Introduction::nextDue(const Table& introductions, const LevelId& level,
                                                  const Profile& player) {
    std::optional<Introduction> earliest;
    for (const auto& entry : introductions.fields()) {
        const Introduction candidate = of(introductions, entry.first.string());
        const std::pair place(candidate.episode, candidate.slot);
        // Pairs compare the episode first and the slot second. For a level at episode 2, slot 3,
        // an entry at (1, 9) is due, while one at (2, 4) has to wait.
        if (place > std::pair(level.episode, level.slot)) continue;
        if (std::ranges::count(player.introduced, candidate.feature) > 0) continue;
        // Between two entries at the same place, the one met first is kept.
        if (!earliest || place < std::pair(earliest->episode, earliest->slot)) earliest = candidate;
    }
    return earliest;
}

}  // namespace cw
