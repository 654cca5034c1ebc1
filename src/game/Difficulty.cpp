/*
 * Reads nested difficulty tables by recursion: each level turns its number into a position among
 * its keys, finds the entries on both sides and blends what they give. Both public functions share
 * `lookUp` and differ only in how a number becomes a position.
 */
#include "game/Difficulty.h"

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw {
namespace {

enum class ReadBy { Fraction, Key };

double lookUp(const Value& table, std::span<const double> numbers, ReadBy readBy) {
    if (table.isNumber()) return table.number();
    const auto entries = fromValue<std::map<double, Value>>(table);
    require(!entries.empty(), "A difficulty table cannot be empty");

    const double lowest = entries.begin()->first, highest = entries.rbegin()->first;
    const double given = !numbers.empty() ? numbers.front() : readBy == ReadBy::Key ? 1 : 0;
    const double position = readBy == ReadBy::Key ? given : lowest + (highest - lowest) * given;
    const auto read = [&](const Value& entry) { return lookUp(entry, numbers.subspan(!numbers.empty()), readBy); };

    // Clamping keeps `above` off the end. With the entries 0: 10 and 10: 20, the fraction 0.25 is
    // position 2.5 and gives 12.5; the fraction 1.5 gives 20.
    const auto above = entries.lower_bound(math::clamp(position, lowest, highest));
    if (above == entries.begin() || above->first <= position) return read(above->second);
    const auto below = std::prev(above);
    return math::lerp(math::inv_lerp(position, below->first, above->first), read(below->second), read(above->second));
}

}  // namespace

double getInterpolatedEmbedValue(const Value& table, std::span<const double> fractions) {
    return lookUp(table, fractions, ReadBy::Fraction);
}

double getInterpolatedEmbedValueByValue(const Value& table, std::span<const double> values) {
    return lookUp(table, values, ReadBy::Key);
}

}  // namespace cw
