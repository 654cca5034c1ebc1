#pragma once

#include <string_view>

#include "core/Table.h"

namespace cw {

class Random;

/// From a table of numbers, a key chosen by its value; from a table of tables, an entry chosen by its `weightKey`.
/// Typed lists use `Random::weightedIndex`.
Value randomFromWeightedTable(Random& random, const Table& table, std::string_view weightKey = "weight");

namespace math {
/// An item of a list, chosen by its `weight`. With `redistribute` that weight is then shared out among the other items,
/// so that repeated picks rotate through the list.
Value getRandomItemFromWeightedList(Random& random, const Table& items, bool redistribute = false);
}  // namespace math

}  // namespace cw
