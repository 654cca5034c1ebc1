/*
 * Scales a value first and shifts it second, both by name: factor 2 and addend 3 turn 10 into 23.
 */
#include "game/level/Tunables.h"

namespace cw {

double ValueModifiers::apply(std::string_view id, double value) const {
    if (multipliers.empty() && adders.empty()) return value;
    const std::string key(id);
    if (const auto factor = multipliers.find(key); factor != multipliers.end()) value *= factor->second;
    if (const auto addend = adders.find(key); addend != adders.end()) value += addend->second;
    return value;
}

}  // namespace cw
