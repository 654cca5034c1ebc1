#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "core/Table.h"

namespace cw {
class Random;
}

/// Operations on the tables of descriptions. Typed code has std::vector and <algorithm> for the same.
namespace cw::table {

/// How many levels of tables a copy makes anew; deeper ones are shared with the source.
inline constexpr int shallow = 1;
inline constexpr int deep = std::numeric_limits<int>::max();

/// A table that occurs several times in the source is copied once.
TablePtr copy(const Table& source, int depth = shallow);
/// Merges `source` into `destination`. Within the depth, a table always merges into a table at the same key and
/// replaces anything else; other values replace what is there only with `overwrite`.
Table& copy_into(Table& destination, const Table& source, int depth = shallow, bool overwrite = true);
/// The distinct values, as a list.
Table copy_unique(const Table& source);

/// These give back the item.
Value push_back(Table& list, const Value& item);
Value push_front(Table& list, const Value& item);
/// These give absent for an empty list.
Value pop_back(Table& list);
Value pop_front(Table& list);
/// Appends the item unless the table holds it under any key; returns whether it did.
bool insert_if_unique(Table& list, const Value& item);
void append_table(Table& destination, const Table& source);
/// Removes the first list item equal to `item`, or all of them; returns how many.
std::size_t remove_item(Table& list, const Value& item, bool all = false);

std::size_t count(const Table& table);
bool iempty(const Table& table);
/// A table with nothing outside its list part.
bool is_array(const Value& value);

struct Search {
    bool recursive = false;
    /// Keys are compared as well as values.
    bool keys = false;
};
bool contains(const Table& table, const Value& wanted, Search search = {});
/// The first key that holds the value, or absent.
Value index_of(const Table& table, const Value& wanted);
/// The largest number key with its value.
std::optional<std::pair<double, Value>> max_index(const Table& table);

void randomize(Random& random, Table& list);
/// From 1 to the count; 1 when that is 0.
std::size_t randomIndex(Random& random, std::size_t count);
/// These give absent for an empty table.
Value randomValue(Random& random, const Table& list);
Value randomKey(Random& random, const Table& table);

}  // namespace cw::table
