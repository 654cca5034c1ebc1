/*
 * Converts between `Value` and JSON text. Writing recurses through `JsonWriter`, whose `open` set
 * both detects cycles and gives the indentation; reading lets nlohmann parse the text and then
 * rebuilds the tree as tables in `fromJson`. Problems with the data in either direction surface as
 * a `Fault`.
 */
#include "core/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/Fault.h"
#include "core/Lexer.h"
#include "core/TableOps.h"

namespace cw {
namespace {

using nlohmann::json;

std::string jsonString(const std::string& text) {
    // With `replace`, bytes that are not valid UTF-8 become the replacement character; by default
    // `dump` would throw.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

class JsonWriter {
public:
    explicit JsonWriter(bool addWhitespace) : spaced(addWhitespace) {}

    std::string write(const Value& value) {
        if (value.isAbsent()) return "null";
        if (value.isString()) return jsonString(value.string());
        if (value.isNumber() || value.isBoolean()) return value.toString();
        require(value.isTable(), fmt::format("Cannot serialize a value of type '{}'", value.kindName()));
        return writeTable(value.table(), table::is_array(value));
    }

private:
    std::string writeTable(const Table& table, bool isArray) {
        // A table that is already open contains itself, and following it would never end.
        require(open.insert(&table).second, "Trying to save a recursive table into JSON. Impossibru!");
        std::string items;
        table.forEach([&](const Value& key, const Value& item) {
            if (!items.empty()) items += spaced ? ", " : ",";
            items += lineBreak() + (isArray ? "" : writeKey(key));
            items += write(item);
        });
        // Lets one table appear twice side by side. It also has to precede the closing bracket,
        // which is thereby indented one tab less than the items.
        open.erase(&table);
        return (isArray ? "[" : "{") + items + lineBreak() + (isArray ? "]" : "}");
    }

    std::string writeKey(const Value& key) const {
        require(key.isString(),
                fmt::format("Cannot serialize a key of type '{}' key: '{}", key.kindName(), key.toString()));
        return jsonString(key.string()) + (spaced ? ": " : ":");
    }

    std::string lineBreak() const { return spaced ? "\n" + std::string(open.size(), '\t') : ""; }

    bool spaced;
    /// The tables from the root down to the one being written.
    std::set<const Table*> open;
};

Value fromJson(const json& node, int depth) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_null()) return {};
    // Checked for containers only, the outermost at depth 0, to bound this recursion.
    require(depth < Lexer::maxDepth, "JSON is nested too deeply");
    Table table;
    std::size_t position = 0;
    for (auto item = node.begin(); item != node.end(); ++item) {
        // Array items are keyed from 1, and a null still uses up its number: in `[1, null, 3]` the
        // 3 lands at key 3.
        table.set(node.is_array() ? Value(++position) : Value(item.key()), fromJson(*item, depth + 1));
    }
    return table;
}

}  // namespace

std::optional<std::string> serializeToJSON(const Value& value, bool addWhitespace) {
    if (value.isCallable() || value.isObject()) return {};
    return JsonWriter(addWhitespace).write(value);
}

Value parseJSON(std::string_view text) {
    try {
        return fromJson(json::parse(text), 0);
    } catch (const json::exception& failure) {
        // A `Fault` from `fromJson` is not a `json::exception` and passes unchanged.
        throw Fault(failure.what());
    }
}

}  // namespace cw
