/*
 * Copies and merges run through one recursive merge, whose map from source tables to their copies
 * keeps shared and circular structure intact. Edits that drop or reorder list items build a
 * separate vector first and write it back with replaceList, which leaves the named fields alone.
 * Searches collect the tables they have visited, so circles end there too.
 */
#include "core/TableOps.h"

#include <set>

#include "core/Random.h"

namespace cw::table {
namespace {

using Copies = std::map<const Table*, TablePtr>;

void merge(Table& destination, const Table& source, int depth, bool overwrite, Copies& copies) {
    source.forEach([&](const Value& key, const Value& value) {
        // With depth 2, tables directly in the source are made anew and the tables inside those
        // are shared.
        if (!value.isTable() || depth <= shallow) {
            if (overwrite || destination.at(key).isAbsent()) destination.set(key, value);
            return;
        }
        // The entry is filled before the recursion, so a table that leads back to itself finds its
        // own copy. References into a std::map stay valid while deeper calls insert more.
        TablePtr& copy = copies[&value.table()];
        if (!copy) {
            // A table already at this key is merged into, so fields that only the destination has
            // survive.
            copy = destination.at(key).isTable() ? destination.at(key).tablePtr() : std::make_shared<Table>();
            merge(*copy, value.table(), depth - 1, overwrite, copies);
        }
        destination.set(key, copy);
    });
}

void mergeRoot(const TablePtr& destination, const Table& source, int depth, bool overwrite) {
    // Seeding the root pair turns a reference back to the source into one to the destination.
    Copies copies{{&source, destination}};
    merge(*destination, source, depth, overwrite, copies);
}

// The items must not be the table's own list, which changes during the loops. Going from 5 items
// to 3 pops twice, then sets keys 1 to 3.
void replaceList(Table& table, const std::vector<Value>& items) {
    while (table.list().size() > items.size()) pop_back(table);
    for (std::size_t i = 0; i < items.size(); ++i) table.set(i + 1, items[i]);
}

bool find(const Table& table, const Value& wanted, Search search, std::set<const Table*>& visited) {
    if (!visited.insert(&table).second) return false;
    bool found = false;
    table.forEach([&](const Value& key, const Value& value) {
        // A nested table is first compared itself, by identity, and only then entered.
        found = found || value == wanted || (search.keys && key == wanted) ||
                (search.recursive && value.isTable() && find(value.table(), wanted, search, visited));
    });
    return found;
}

}  // namespace

TablePtr copy(const Table& source, int depth) {
    auto result = std::make_shared<Table>();
    mergeRoot(result, source, depth, true);
    return result;
}

Table& copy_into(Table& destination, const Table& source, int depth, bool overwrite) {
    // A source that contains itself makes the destination point at itself, which needs no ownership.
    mergeRoot(TablePtr(TablePtr(), &destination), source, depth, overwrite);
    return destination;
}

// Tables count as duplicates only when they are the same table, not when their contents match.
Table copy_unique(const Table& source) {
    Table result;
    source.forEach([&](const Value&, const Value& value) { insert_if_unique(result, value); });
    return result;
}

Value push_back(Table& list, const Value& item) {
    // The item may refer into this very list, whose storage can move on a push.
    Value kept = item;
    list.push(kept);
    return kept;
}

Value push_front(Table& list, const Value& item) {
    std::vector<Value> items = list.list();
    items.insert(items.begin(), item);
    replaceList(list, items);
    // The item may refer to a slot that was just overwritten, so the vector's copy is returned.
    return items.front();
}

Value pop_back(Table& list) {
    if (iempty(list)) return {};
    Value item = list.list().back();
    // The list size is also the last item's key, as keys count from 1.
    list.set(list.list().size(), {});
    return item;
}

Value pop_front(Table& list) {
    Value item = list.at(1);
    // The first match is the front item, so later duplicates stay: 3, 5, 3 becomes 5, 3.
    remove_item(list, item);
    return item;
}

bool insert_if_unique(Table& list, const Value& item) {
    if (contains(list, item)) return false;
    list.push(item);
    return true;
}

void append_table(Table& destination, const Table& source) {
    // The length is fixed beforehand, so appending a table to itself stops after its original
    // items.
    for (std::size_t i = 0, length = source.list().size(); i < length; ++i) destination.push(source.list()[i]);
}

std::size_t remove_item(Table& list, const Value& item, bool all) {
    std::vector<Value> kept;
    std::size_t removed = 0;
    for (const Value& each : list.list()) {
        // Removing 2 from 2, 7, 2 leaves 7, 2; with all set it leaves 7.
        if (each == item && (all || removed == 0)) {
            ++removed;
        } else {
            kept.push_back(each);
        }
    }
    replaceList(list, kept);
    return removed;
}

std::size_t count(const Table& table) {
    return table.list().size() + table.fields().size();
}

// Named fields don't count: a table that has nothing else is still empty here.
bool iempty(const Table& table) {
    return table.list().empty();
}

bool is_array(const Value& value) {
    return value.isTable() && value.table().fields().empty();
}

bool contains(const Table& table, const Value& wanted, Search search) {
    std::set<const Table*> visited;
    return find(table, wanted, search, visited);
}

Value index_of(const Table& table, const Value& wanted) {
    Value found;
    table.forEach([&](const Value& key, const Value& value) {
        // The walk runs on after a match, so this check is what keeps the first key.
        if (found.isAbsent() && value == wanted) found = key;
    });
    return found;
}

std::optional<std::pair<double, Value>> max_index(const Table& table) {
    std::optional<std::pair<double, Value>> largest;
    table.forEach([&](const Value& key, const Value& value) {
        // Negative and fractional keys take part; without a number key the result stays empty.
        if (key.isNumber() && (!largest || key.number() > largest->first)) largest.emplace(key.number(), value);
    });
    return largest;
}

void randomize(Random& random, Table& list) {
    std::vector<Value> items = list.list();
    random.shuffle(items);
    replaceList(list, items);
}

std::size_t randomIndex(Random& random, std::size_t count) {
    return random.index(count) + 1;
}

Value randomValue(Random& random, const Table& list) {
    // An empty list draws index 1, which holds nothing.
    return list.at(randomIndex(random, list.list().size()));
}

Value randomKey(Random& random, const Table& table) {
    Table keys;
    table.forEach([&](const Value& key, const Value&) { keys.push(key); });
    return randomValue(random, keys);
}

}  // namespace cw::table
