#pragma once

#include <ostream>

#include "core/Fault.h"
#include "core/Serializer.h"
#include "core/TableReader.h"

namespace cw {

/// The value that a piece of table text stands for, such as `{1, 2, x = 3}`.
inline Value valueOf(std::string_view text) {
    Table scope;
    return readTableText("return " + std::string(text), "test", scope);
}

/// The message of the `Fault` that the action throws; empty when it throws none.
std::string faultOf(auto action) {
    try {
        action();
        return "";
    } catch (const Fault& fault) {
        return fault.what();
    }
}

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << table::tostring(value);
}

}  // namespace cw
