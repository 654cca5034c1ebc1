#include "core/Table.h"

#include <cmath>

#include "core/Fault.h"

namespace cw {

bool Table::KeyOrder::operator()(const Value& a, std::string_view b) const {
    return a.isString() ? a.string() < b : a.kind() < Value::Kind::String;
}

bool Table::KeyOrder::operator()(std::string_view a, const Value& b) const {
    return b.isString() ? a < b.string() : Value::Kind::String < b.kind();
}

Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table::Table(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) set(entry.key, entry.value);
}

Table Table::listOf(std::vector<Value> items) {
    Table result;
    for (std::size_t i = 0; i < items.size(); ++i) result.set(i + 1, std::move(items[i]));
    return result;
}

const Value& Table::operator[](std::string_view key) const {
    const auto found = keyed.find(key);
    return found == keyed.end() ? Value::absent() : found->second;
}

std::size_t Table::listPosition(const Value& key) const {
    if (!key.isNumber()) return 0;
    const double number = key.number();
    const bool isPosition = number >= 1 && number <= items.size() + 1 && number == std::floor(number);
    return isPosition ? static_cast<std::size_t>(number) : 0;
}

const Value& Table::at(const Value& key) const {
    if (const std::size_t position = listPosition(key)) {
        return position <= items.size() ? items[position - 1] : Value::absent();
    }
    const auto found = keyed.find(key);
    return found != keyed.end() && found->first == key ? found->second : Value::absent();
}

void Table::set(const Value& key, Value value) {
    require(!key.isAbsent() && key == key, "A table key cannot be nil or NaN");
    const std::size_t position = listPosition(key);
    if (position == 0) {
        if (value.isAbsent()) {
            keyed.erase(key);
        } else {
            keyed.insert_or_assign(key, std::move(value));
        }
    } else if (value.isAbsent()) {
        cutListAt(position);
    } else if (position <= items.size()) {
        items[position - 1] = std::move(value);
    } else {
        append(std::move(value));
    }
}

void Table::append(Value item) {
    items.push_back(std::move(item));
    // The new item may have closed the gap to keys that were stored out of order.
    while (auto next = keyed.extract(Value(items.size() + 1))) items.push_back(std::move(next.mapped()));
}

void Table::cutListAt(std::size_t position) {
    for (std::size_t i = position; i < items.size(); ++i) keyed.emplace(i + 1, std::move(items[i]));
    items.resize(position - 1);
}

void Table::setDefault(const Value& key, Value value) {
    if (at(key).isAbsent()) set(key, std::move(value));
}

Table& Table::ensureTable(const Value& key) {
    if (!at(key).isTable()) set(key, Table());
    return at(key).table();
}

}  // namespace cw
