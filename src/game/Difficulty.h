#pragma once

#include <span>

#include "core/Value.h"

// A difficulty table is a number, or a map from numbers to difficulty tables. Each level of nesting is read with the
// next of the given numbers, interpolating between the nearest keys and holding at the ends.

namespace cw {

/// A fraction runs from the level's lowest key to its highest; a missing one is 0.
double getInterpolatedEmbedValue(const Value& table, std::span<const double> fractions);
/// A value is a place among the level's keys; a missing one is 1.
double getInterpolatedEmbedValueByValue(const Value& table, std::span<const double> values);

}  // namespace cw
