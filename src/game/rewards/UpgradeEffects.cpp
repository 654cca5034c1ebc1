/*
 * Multiplies a value by every matching factor, then adds the addends unscaled: 10 with factor 2
 * and addend 3 gives 23.
 */
#include "game/rewards/UpgradeEffects.h"

namespace cw {

double UpgradeEffects::apply(std::string_view object, std::string_view id, double value) const {
    double added = 0;
    for (const Change& change : changes) {
        if (change.id != id || (!change.object.empty() && change.object != object)) continue;
        value *= change.factor;
        added += change.addend;
    }
    return value + added;
}

}  // namespace cw
