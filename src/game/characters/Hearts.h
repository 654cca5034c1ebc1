#pragma once

#include <algorithm>

namespace cw {

/// A patient's patience, and what they pay with.
struct Hearts {
    /// Returns how many did not fit. A gain that fills them makes them golden, where that is allowed.
    int gain(int added, bool mayTurnGolden) {
        const int spare = std::max(count + added - max, 0);
        count += added - spare;
        isGolden = isGolden || (mayTurnGolden && added > 0 && count == max);
        wear = 0;
        return spare;
    }

    /// Wears the last heart down by a share of a whole one. Returns whether it is lost, and the gold with it.
    bool wearDown(double share) {
        wear += share;
        if (wear < 1 || count == 0) return false;
        wear = 0;
        --count;
        isGolden = false;
        return true;
    }

    /// The last heart trembles once it is this worn, to show that it is about to go.
    bool trembles() const { return count > 0 && wear > tremblesFrom; }

    static constexpr double tremblesFrom = 0.65;

    int count = 0;
    int max = 0;
    bool isGolden = false;
    /// From 0 to 1; below 0 during a time of grace.
    double wear = 0;
};

}  // namespace cw
