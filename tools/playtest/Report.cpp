/*
 * Prints each result as one JSON object on a line of its own and remembers whether one had faults.
 */
#include "playtest/Report.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/Table.h"

namespace cw::playtest {
namespace {

using Json = nlohmann::ordered_json;

// Just below 2^53, about 9.007e15, so each whole double under it is exact and fits an int64.
constexpr double largestExactWholeNumber = 9e15;

Json toJson(const Value& value);

Json toJson(const Table& table) {
    Json json = table.fields().empty() ? Json::array() : Json::object();
    table.forEach([&](const Value& key, const Value& item) {
        (json.is_array() ? json.emplace_back() : json[key.toString()]) = toJson(item);
    });
    return json;
}

Json toJson(const Value& value) {
    if (value.isAbsent()) return nullptr;
    if (value.isBoolean()) return value.isTrue();
    if (value.isTable()) return toJson(value.table());
    if (!value.isNumber()) return value.toString();

    const double number = value.number();
    // 3.0 prints as 3 and 2.5 as 2.5; infinity and NaN fail a test here and stay doubles, which
    // the library dumps as null.
    const bool isWhole = number == std::floor(number) && std::abs(number) < largestExactWholeNumber;
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

}  // namespace

void Report::print(const Line& line) {
    Json json{{"id", line.id}};
    for (const auto& [key, value] : line.fields) json[key] = toJson(value);
    json["faults"] = line.faults;
    // Replaces invalid UTF-8, which would otherwise make dump() throw.
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    sawFault |= !line.faults.empty();
}

}  // namespace cw::playtest
