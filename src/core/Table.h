#pragma once

#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "core/Value.h"

namespace cw {

/// The dynamic map that data and descriptions arrive in. A missing key reads as absent, and storing absent removes a
/// key. The run of keys 1..n is the list part. Copying a table shares the tables nested in it.
///
/// For typed reads, `fieldOf<T>(table, key)`, see Convert.h.
class Table {
public:
    struct KeyOrder {
        using is_transparent = void;
        bool operator()(const Value& a, const Value& b) const { return a < b; }
        bool operator()(const Value& a, std::string_view b) const;
        bool operator()(std::string_view a, const Value& b) const;
    };
    using Fields = std::map<Value, Value, KeyOrder>;
    struct Entry {
        std::string_view key;
        Value value;
    };

    Table();
    /// A record: `Table{{"class", "Label"}, {"x", 20}}`.
    Table(std::initializer_list<Entry> entries);
    static Table listOf(std::vector<Value> items);

    Table(const Table&);
    Table(Table&&) noexcept;
    Table& operator=(const Table&);
    Table& operator=(Table&&) noexcept;
    ~Table();

    const Value& operator[](std::string_view key) const;
    /// By a key of any kind; list items count from 1 here, as they do in data.
    const Value& at(const Value& key) const;
    bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }

    /// Throws a `Fault` for a key that is absent or not a number (NaN).
    void set(const Value& key, Value value);
    /// Sets a key only when it is absent.
    void setDefault(const Value& key, Value value);
    void push(Value item) { set(items.size() + 1, std::move(item)); }
    /// The table under the key, made first when the key holds none.
    Table& ensureTable(const Value& key);

    const std::vector<Value>& list() const { return items; }
    /// Everything outside the list part, in key order.
    const Fields& fields() const { return keyed; }
    bool empty() const { return items.empty() && keyed.empty(); }

    /// Calls `visit(key, value)` for the list part and then for the other fields.
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t i = 0; i < items.size(); ++i) visit(Value(i + 1), items[i]);
        for (const auto& [key, value] : keyed) visit(key, value);
    }

private:
    /// The key as a position from 1 up to one past the list's end; 0 for any other key.
    std::size_t listPosition(const Value& key) const;
    void append(Value item);
    void cutListAt(std::size_t position);

    std::vector<Value> items;
    Fields keyed;
};

}  // namespace cw
