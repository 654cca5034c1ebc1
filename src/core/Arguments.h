#pragma once

#include <algorithm>
#include <vector>

#include "core/Table.h"

namespace cw {

/// The argument at a place counted from 0; absent when the caller gave fewer.
inline const Value& argumentAt(Arguments arguments, std::size_t i) {
    return i < arguments.size() ? arguments[i] : Value::absent();
}

/// A list's items as arguments, padded with absent values to 4 or else to 10.
inline std::vector<Value> unpack10(const Table& list) {
    std::vector<Value> values = list.list();
    values.resize(values.size() <= 4 ? 4 : std::max<std::size_t>(values.size(), 10));
    return values;
}

}  // namespace cw
